#include <fennox/Debug.h>
#include <pirrel/Pirrel.h>
#include <pirrel/PirrelTestSaver.h>
#include <sostra/CMessageZar.h>
#include <testing/Printing.h>

#include <gtest/gtest.h>

#include <set>

using namespace VqTolm;

namespace {

class CMessageZarTest : public testing::Test
{
protected:
    CMessageZarTest()
    {
        CMessageZar::registerErrors();
        Pirrel().initialize();
    }

    // The slots that plug-in codes borrow last as long as the process, so the codes are cleared before the error
    // manager is put back.
    ~CMessageZarTest() override
    {
        for (const int code : m_setCodes)
            report(CMessageZar::ModeClear, code);
    }

    void report(int mode, int code, int level = CMessageZar::LevelCriticalError, int path = TavPathA)
    {
        if (mode == CMessageZar::ModeSet)
            m_setCodes.insert(code);
        sink.message(0, level, mode, code, __FILE__, path << 16 | __LINE__, "code %d", code);
    }

    static QString activeErrors() { return Pirrel().getErrorListForScpi(true); }

    const PirrelTestSaver manager;
    CMessageZar sink;

private:
    std::set<int> m_setCodes;
};

TEST_F(CMessageZarTest, SignalsByLevelOnTheGivenPath)
{
    Pirrel().setMultiPath();
    Pirrel().setPassInfoToScpi(true);
    Pirrel().destroyAllAnnouncements();
    for (const int level : {-1, 0, 2, 3, 5})
        report(CMessageZar::ModeSignal, level, level, TavPathC);
    EXPECT_EQ(Pirrel().getErrorListForScpi(false), "505,\";(C)Baseband error, code 0\"\r\n, "
                                                   "80,\";(C)Baseband warning, code 2\"\r\n, "
                                                   "90,\";(C)Baseband info, code 3\"");
}

TEST_F(CMessageZarTest, LendsItsCodesToLastingPluginErrors)
{
    for (int code = 1; code <= 21; ++code) {
        report(CMessageZar::ModeSet, code);
        report(CMessageZar::ModeSet, code);
    }
    EXPECT_EQ(activeErrors().count("Baseband error, code"), 19);
    EXPECT_TRUE(activeErrors().endsWith("code 19\", 505,\";Too many baseband errors\""));

    report(CMessageZar::ModeClear, 5);
    EXPECT_FALSE(activeErrors().contains("code 5\"") || activeErrors().contains("Too many"));
    report(CMessageZar::ModeSet, 21);
    EXPECT_TRUE(activeErrors().endsWith("code 21\""));

    report(CMessageZar::ModeSet, 65037);
    EXPECT_TRUE(activeErrors().endsWith("DAC synchronization failed!, code 65037\""));
    report(CMessageZar::ModeClear, 65037);
    EXPECT_TRUE(activeErrors().endsWith("code 21\""));
}

TEST_F(CMessageZarTest, NumbersUpToAHundredClasses)
{
    EXPECT_EQ(sink.registerClass("ZAR "), 0);
    EXPECT_EQ(sink.registerClass("Fading"), 1);
    EXPECT_EQ(Debug::getModuleTable().back().classDescriptions, QStringList({"ZAR    ", "Fading "}));
    for (int number = 2; number < 100; ++number)
        EXPECT_EQ(sink.registerClass(std::to_string(number).c_str()), number);
    EXPECT_EQ(sink.registerClass("one too many"), 0);
    EXPECT_EQ(sink.registerClass("42"), 42);
}

} // namespace
