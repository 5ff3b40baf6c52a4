#pragma once

#include <sostra/IClass.h>

namespace VqTolm {

/// Creates the objects of plug-ins by class id, and finds the objects that others have registered.
class CLoaderInterface : public IClass
{
public:
    static constexpr int interfaceVersion = 3;
    static constexpr int interfaceClassId = 2;

    enum ReleaseResult { Released, NoObject, DeletedWithoutProvider, RefusedByProvider };

    int getVersion() override { return interfaceVersion; }
    int getClassId() override { return interfaceClassId; }

    /// Class ids are 1 to 999. The last four arguments go to the plug-in as they are. Null on failure; otherwise the
    /// caller gives the object back with releaseObject().
    virtual IClass* createObject(int classId, int version, void* a, void* b, void* c, void* d) = 0;
    /// Like createObject(), and reports a failure.
    virtual IClass* createObjectChecked(int classId, int version, void* a, void* b, void* c, void* d) = 0;
    /// A ReleaseResult. A permanent object stays and counts as released.
    virtual int releaseObject(IClass* object) = 0;
    virtual int releaseUnlessPermanent(IClass* object) = 0;

    /// For class ids below 30; the object is only referenced. 0 when done, 1 when refused.
    virtual int registerObject(IClass* object) = 0;
    virtual int unregisterObject(IClass* object) = 0;
    virtual IClass* getObject(int classId) = 0;
    virtual IClass* getObject(int classId, int version) = 0;

    /// See CLoader::getLoaderInterface().
    virtual CLoaderInterface* getLoaderInterface(const char* name) = 0;
    virtual void releaseLoaderInterface(CLoaderInterface* loaderInterface) = 0;
};

} // namespace VqTolm
