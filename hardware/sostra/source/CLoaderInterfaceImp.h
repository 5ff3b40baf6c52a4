#pragma once

#include <sostra/CLoader.h>
#include <sostra/CLoaderInterface.h>

namespace VqTolm {

class CLoaderInterfaceImp : public CLoaderInterface
{
public:
    /// The default interface has the empty name.
    CLoaderInterfaceImp(CLoader& loader, const QString& name) : m_loader(loader), m_name(name) {}

    const QString& name() const { return m_name; }

    IClass* createObject(int classId, int version, void* a, void* b, void* c, void* d) override;
    IClass* createObjectChecked(int classId, int version, void* a, void* b, void* c, void* d) override;
    int releaseObject(IClass* object) override;
    int releaseUnlessPermanent(IClass* object) override;
    int registerObject(IClass* object) override;
    int unregisterObject(IClass* object) override;
    IClass* getObject(int classId) override;
    IClass* getObject(int classId, int version) override;
    CLoaderInterface* getLoaderInterface(const char* name) override;
    void releaseLoaderInterface(CLoaderInterface* loaderInterface) override;

private:
    /// Where this interface registers the object; null when it cannot.
    IClass** registrationOf(IClass* object);

    CLoader& m_loader;
    QString m_name;
    CLoader::ProviderTable m_providers{};
    CLoader::ObjectTable m_objects{};
};

/// Class ids come from plug-ins, so each is checked before it is used as an index.
template <typename Table>
bool isIndexOf(const Table& table, int classId)
{
    return classId >= 0 && static_cast<std::size_t>(classId) < table.size();
}

} // namespace VqTolm
