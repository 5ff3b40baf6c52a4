#include <galdo/CGaldo.h>
#include <taliq/TAVUtility.h>
#include <testing/Printing.h>

#include <gtest/gtest.h>

using namespace VqTolm;

namespace {

struct Module : TAVPlugInDllModuleInterface
{
    Module(int moduleId, const char* moduleName, bool isUsable, int kind = 0)
        : id(moduleId), name(moduleName), valid(isUsable), description{{}, kind}
    {}

    const char* getName() const override { return name; }
    int getModuleId() const override { return id; }
    const TAVModuleRecord* getModuleRecord() const override { return description.moduleKind ? &record : nullptr; }
    bool isValid() const override { return valid; }

    int id;
    const char* name;
    bool valid;
    TAVModuleDescription description;
    TAVModuleRecord record{&description};
};

struct Host : CGaldo, TAVPlatformInterface
{
    Host()
    {
        m_modules = {nullptr, &tooHighForBase, &baseband, &rf, &base};
        m_databaseModule = &rf;
        m_platform = this;
    }

    const char* getVersionText() override { return "5.2 (Release)"; }
    void getDeviceText(std::string&, int) override {}
    void defineDeviceText(int, int, const char*) override {}
    void reportError(int, const char*) override {}

    Module tooHighForBase{2000, nullptr, true, 16};
    Module baseband{999, "BasebandPlugin", true};
    Module rf{1001, "RfGuiPlugIn", true};
    Module base{1005, "Base", false, 16};
};

TEST(CGaldo, FindsValidModulesByIdNameAndService)
{
    Host host;
    CGaldo::insertSrvMdlId({1500, "Level", 1001, "RfGuiPlugIn"});
    CGaldo::insertSrvMdlId({1501, "Start", 1005, "Base"});
    const std::tuple<int, const char*, Module*> cases[] = {
        {1001, nullptr, &host.rf}, {1500, nullptr, &host.rf},   {0, "Level", &host.rf},
        {999, nullptr, nullptr},   {1000, nullptr, &host.base}, {1001, "BasebandPlugin", &host.baseband},
        {1005, nullptr, nullptr},  {1501, nullptr, nullptr},    {0, "Start", nullptr}};
    for (const auto& [id, name, module] : cases)
        EXPECT_EQ(CGaldo::getLoadableInterface(id, name), module) << id;
    EXPECT_EQ(CGaldo::getLoadableInterface(1001, QString()), nullptr);
    EXPECT_STREQ(CGaldo::getModuleName(2), "RfGuiPlugIn");
    EXPECT_STREQ(CGaldo::getModuleName(1000), "Base");
    EXPECT_EQ(CGaldo::getModuleName(7), nullptr);

    CGaldo::removeSrvMdlId(1500);
    EXPECT_EQ(CGaldo::getLoadableInterface(1500, nullptr), &host.rf);
    CGaldo::removeSrvMdlId(1001);
    EXPECT_EQ(CGaldo::getLoadableInterface(1500, nullptr), nullptr);
}

TEST(CGaldo, GettersKeepTheirFirstAnswer)
{
    EXPECT_EQ(CGaldo::getBasebandLoadableInterface(), nullptr);
    EXPECT_EQ(CGaldo::getModuleName(2), nullptr);
    {
        Host host;
        EXPECT_EQ(CGaldo::getBasebandLoadableInterface(), nullptr);
        EXPECT_EQ(CGaldo::getRfLoadableInterface(), &host.rf);

        TAVUtility::setPravelFamily(0x4);
        EXPECT_EQ(CGaldo::getBaseLoadableInterface(0), &host.base);
        TAVUtility::setPravelFamily(0x1);
        EXPECT_EQ(CGaldo::getBaseLoadableInterface(0x6), &host.base);
        EXPECT_EQ(CGaldo::getBaseLoadableInterface(0x1), nullptr);
        CGaldo::setTerminating();
        EXPECT_EQ(CGaldo::getBaseLoadableInterface(0), nullptr);
    }
    EXPECT_EQ(CGaldo::getAnchorInterface(), nullptr);
}

TEST(CGaldo, ReportsThePlatformVersionWithoutItsBuildType)
{
    QString version, date, platform;
    Host().getVersionInfo(version, date, platform, nullptr, nullptr);
    EXPECT_EQ(version, "unknown");
    EXPECT_EQ(platform, "5.2");
}

TEST(CGaldo, StartupIsCompleteWithExactlyItsThreeBitsOrAll)
{
    for (const auto& [bits, complete] : {std::pair{1, false}, {2, false}, {4, true}, {8, false}, {-1, true}}) {
        CGaldo::setStartupComplete(bits);
        EXPECT_EQ(CGaldo::getStartupComplete(), complete) << bits;
    }
}

TEST(CGaldo, KnowsTheFamiliesAndTheirKin)
{
    EXPECT_STREQ(CGaldo::getPravelFamilyStringS(0x6, false), "hob");
    EXPECT_STREQ(CGaldo::getPravelFamilyStringS(0x4000000, true), "UNKNOWN");
    EXPECT_STREQ(CGaldo::getPravelFamilyStringS(~0u, true), "ALL");
    EXPECT_EQ(CGaldo::getPravelFamilyStringS(0x8000000, true), nullptr);

    const std::tuple<unsigned, IdEDevFunc, int> cases[] = {{0x8000, IdDevFuncAll, 0x2508769},
                                                           {0x1, IdDevFuncModAnalog, 0x8149},
                                                           {0x1, IdDevFuncQesh, 0x8000},
                                                           {0x20, IdDevFuncFading, 0x8029},
                                                           {0x2, IdDevFuncAll, 0x2603482},
                                                           {0x100000, IdDevFuncAll, 0x270B7EB},
                                                           {0x4, IdDevFuncAll, 0x4},
                                                           {0x10000, IdDevFuncPlenta, 0x10000},
                                                           {0x800, IdDevFuncAll, 0},
                                                           {0x3, IdDevFuncAll, 0},
                                                           {0x1, IdDevFuncNone, 0}};
    for (const auto& [family, function, kin] : cases) {
        TAVUtility::setPravelFamily(family);
        EXPECT_EQ(CGaldo::getPravelDeviceFamily(function), kin) << family << ' ' << function;
    }
}

} // namespace
