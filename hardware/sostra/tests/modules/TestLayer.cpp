#include "TestModules.h"

#include <hal/IHwRepository.h>

using namespace VqTolm;
using Testing::noteCall;

namespace {

class Repository : public IHwRepository, IHwAfterLoadObject
{
public:
    explicit Repository(std::uint32_t family) : m_family(family) {}

    int initIfc(HwEHalState state) override { return note(QString("init %1").arg(state)); }
    std::uint32_t exitIfc() override { return note("exit"); }
    std::uint32_t initServiceExt(IHwRepository** repository) override
    {
        *repository = this;
        return note("initService");
    }
    int exitServiceExt() override { return note("exitService"); }
    std::uint32_t getDeviceFamily() override { return m_family; }
    IHwAfterLoadObject* getAfterLoadObject() override { return this; }
    void notifyLoaded() override { note("loaded"); }

    bool isSimulation() override { return false; }
    void getHwPathCounts(std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t*) override {}
    HwInterruptController* getInterruptController() override { return nullptr; }
    IHwDiagnose* getHwDiagnose() override { return nullptr; }
    double getMaxFrequency() override { return 0; }
    double getMinFrequency() override { return 0; }
    int reservedSlot96() override { return 0; }

private:
    static int note(const QString& call)
    {
        noteCall(call);
        return 0;
    }

    std::uint32_t m_family;
};

} // namespace

IHwRepository* CreateModuleInterfaceInstance(std::int32_t model)
{
    noteCall(QString("create %1").arg(model));
    const QVariant family = qApp->property(Testing::familyProperty(model).constData());
    if (!family.isValid())
        return nullptr;
#ifdef WITHOUT_DESTROY
    static Repository repository(family.toUInt());
    return &repository;
#else
    return new Repository(family.toUInt());
#endif
}

#ifndef WITHOUT_DESTROY
void DestroyModuleInterfaceInstance(IHwRepository* repository)
{
    noteCall("destroy");
    delete repository;
}
#endif
