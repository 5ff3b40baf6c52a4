#pragma once

namespace VqTolm {

class CLoaderInterface;
class IClass;

/// What a plug-in library provides. The library exports, with C linkage:
///
///     IExportInterface* CreateExportInterfaceInstance();
///     void DeleteExportInterfaceInstance(IExportInterface*); // optional
class IExportInterface
{
public:
    virtual ~IExportInterface() = default;

    virtual IClass* createObject(int classId, CLoaderInterface* loader, void* a, void* b, void* c, void* d) = 0;
    /// 0 when the object was deleted.
    virtual int deleteObject(IClass* object) = 0;
};

} // namespace VqTolm
