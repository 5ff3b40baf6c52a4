#include "CLoaderInterfaceImp.h"

#include <sostra/IExportInterface.h>

namespace VqTolm {

IClass* CLoaderInterfaceImp::createObject(int classId, int version, void* a, void* b, void* c, void* d)
{
    if (classId == 0 || !isIndexOf(m_providers, classId))
        return nullptr;
    if (!m_providers[classId])
        m_loader.findProviders(classId, m_name, m_providers);
    if (!m_providers[classId]) {
        m_loader.report(QString("CLoader: class ID %1 not found.").arg(classId));
        return nullptr;
    }

    IClass* object = m_providers[classId]->createObject(classId, this, a, b, c, d);
    if (!object)
        return nullptr;
    if (object->getVersion() != version) {
        m_loader.report(QString::asprintf("CLoader: version missmatch for class ID %d, requested: %d, provided: %d",
                                          classId, version, object->getVersion()));
    } else if (object->getClassId() != classId) {
        m_loader.report(QString::asprintf("CLoader: missmatch of class ID, requested: %d, provided: %d", classId,
                                          object->getClassId()));
    } else {
        return object;
    }
    releaseObject(object);
    return nullptr;
}

IClass* CLoaderInterfaceImp::createObjectChecked(int classId, int version, void* a, void* b, void* c, void* d)
{
    IClass* object = createObject(classId, version, a, b, c, d);
    if (!object)
        m_loader.report(QString("CLoader: requested object for class ID %1 not created.").arg(classId));
    return object;
}

int CLoaderInterfaceImp::releaseObject(IClass* object)
{
    if (!object)
        return NoObject;
    if (object->m_bPermanent)
        return Released;
    const int classId = object->getClassId();
    if (isIndexOf(m_providers, classId) && m_providers[classId])
        return m_providers[classId]->deleteObject(object) == 0 ? Released : RefusedByProvider;
    delete object;
    return DeletedWithoutProvider;
}

int CLoaderInterfaceImp::releaseUnlessPermanent(IClass* object)
{
    return releaseObject(object);
}

int CLoaderInterfaceImp::registerObject(IClass* object)
{
    IClass** registration = registrationOf(object);
    if (!registration || *registration)
        return 1;
    *registration = object;
    return 0;
}

int CLoaderInterfaceImp::unregisterObject(IClass* object)
{
    IClass** registration = registrationOf(object);
    if (!registration || !*registration)
        return 1;
    *registration = nullptr;
    return 0;
}

IClass* CLoaderInterfaceImp::getObject(int classId)
{
    if (classId == 0 || !isIndexOf(m_objects, classId))
        return nullptr;
    return m_objects[classId] ? m_objects[classId] : m_loader.m_classTable[classId];
}

IClass* CLoaderInterfaceImp::getObject(int classId, int version)
{
    IClass* object = getObject(classId);
    return object && object->getVersion() == version ? object : nullptr;
}

CLoaderInterface* CLoaderInterfaceImp::getLoaderInterface(const char* name)
{
    return m_loader.getLoaderInterface(name);
}

void CLoaderInterfaceImp::releaseLoaderInterface(CLoaderInterface* loaderInterface)
{
    m_loader.releaseLoaderInterface(loaderInterface);
}

IClass** CLoaderInterfaceImp::registrationOf(IClass* object)
{
    const int classId = object ? object->getClassId() : -1;
    if (!isIndexOf(m_objects, classId))
        return nullptr;
    if (m_name.isEmpty())
        return &m_loader.m_classTable[classId];
    return classId > 0 ? &m_objects[classId] : nullptr;
}

} // namespace VqTolm
