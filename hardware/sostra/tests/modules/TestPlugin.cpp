#include "TestModules.h"

#include <sostra/IClass.h>
#include <sostra/IExportInterface.h>

using namespace VqTolm;
using Testing::noteCall;

namespace {

class Object : public IClass
{
public:
    explicit Object(int classId) : m_classId(classId) {}

    int getVersion() override { return 1; }
    int getClassId() override { return m_classId; }

private:
    int m_classId;
};

class Exports : public IExportInterface
{
public:
    /// The first pass-through argument may point to another class id for the object.
    IClass* createObject(int classId, CLoaderInterface*, void* otherId, void*, void*, void*) override
    {
        return new Object(otherId ? *static_cast<int*>(otherId) : classId);
    }

    int deleteObject(IClass* object) override
    {
        noteCall(QString("delete %1").arg(object->getClassId()));
        delete object;
        return 0;
    }
};

} // namespace

extern "C" IExportInterface* CreateExportInterfaceInstance()
{
    noteCall("start");
    return qApp->property(Testing::pluginExportsNothing).toBool() ? nullptr : new Exports;
}

extern "C" void DeleteExportInterfaceInstance(IExportInterface* exports)
{
    noteCall("end");
    delete exports;
    if (qApp->property(Testing::pluginThrowsAtEnd).toBool())
        throw "still busy";
}
