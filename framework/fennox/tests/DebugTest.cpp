#include <fennox/Analyzer.h>
#include <fennox/Debug.h>
#include <fennox/FennoxTestSaver.h>
#include <fennox/Log.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>
#include <taliq/TaliqTestSaver.h>

#include <testing/Files.h>
#include <testing/RecordingDesktop.h>
#include <testing/TraceRecorder.h>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

using Button = Platform::MessageBox::Button;

/// Lets a test begin with the trace and the properties of a program that has just started, and leave them so.
struct FreshTrace
{
    const TaliqTestSaver properties;
    const FennoxTestSaver trace;
};

moduleId createTestModule()
{
    const char* levels[] = {"fatal", "error", "info", nullptr};
    const char* classes[] = {"<Init:>", "Callback", "state, changes"};
    const moduleId module = Debug::createModule("Test", "T");
    Debug::setMessageLevelDescriptions(module, -1, levels);
    Debug::setMessageClassDescriptions(module, 3, classes);
    return module;
}

TEST(Debug, WritesByModuleLevelAndClass)
{
    const FreshTrace fresh;
    const moduleId module = createTestModule();
    EXPECT_EQ(module, 12u);
    EXPECT_FALSE(Debug::isActive(module, 0, 0)) << "there is no output yet";

    Testing::TraceRecorder trace;
    Debug::setClippingLevel(module, 99);
    EXPECT_EQ(Debug::getClippingLevel(module), 2);
    Debug::setClippingLevel(module, 1);
    Debug::enableMessageClassType(module, 1);
    Debug::setDisplayFlags(-9);
    Debug::setDisplayFlags(14);

    Debug::println(module, 0, "level 0 needs no class", 0, 0, "", 0);
    Debug::println(module, 0, "class is off", 1);
    Debug::println(module, 1, "above the clipping level", 2);
    Debug::println(module, 1, "one\ntwo\n", 1, 0, "a.cpp", 7);
    Debug::println(99, 0, "no such module", 0);
    EXPECT_EQ(trace.text(), "Test <Init:> fatal level 0 needs no class\n"
                            "Test Callback error a.cpp(7): one\n"
                            "Test Callback error a.cpp(7): two\n");
}

TEST(Debug, EnablesClassesByTheirDescriptions)
{
    const FreshTrace fresh;
    const moduleId module = createTestModule();
    const std::pair<const char*, const char*> cases[] = {
        {"Callback,", "010"}, {"<Init:>,state changes,", "101"}, {"x, ALL", "111"}, {"all,none", "000"}, {"st", "001"},
    };
    for (const auto& [text, expected] : cases) {
        Debug::enableClasses(module, text);
        std::string enabled;
        for (const int number : {0, 1, 2})
            enabled += Debug::getModuleTable()[module].isEnabled(number) ? '1' : '0';
        EXPECT_EQ(enabled, expected) << text;
    }
}

TEST(Debug, SwitchesAllClassesAlsoThoseWithoutDescription)
{
    const FreshTrace fresh;
    const moduleId module = createTestModule();
    constexpr int undescribed = 20;
    Debug::enableMessageClassType(module, undescribed);
    const auto enabled = [&](int number) { return Debug::getModuleTable()[module].isEnabled(number); };

    Debug::enableMessageClassType(module, Debug::noClasses);
    EXPECT_FALSE(enabled(undescribed) || enabled(0));
    Debug::enableMessageClassType(module, Debug::allClasses);
    EXPECT_TRUE(enabled(undescribed) && enabled(2));
    Debug::disableMessageClassType(module, Debug::allClasses);
    EXPECT_FALSE(enabled(undescribed) || enabled(1));
}

TEST(Debug, KeepsItsFileWithinTheLimit)
{
    const FreshTrace fresh;
    const Testing::TemporaryFolder folder;
    Debug::setOutputFileName(folder.path("new/trace.log"));
    Debug::setMaxOutputFileSize(30);
    Debug::setDisplayFlags(-1);
    for (const char* text : {"a", "b", "c", "d", "e"})
        Debug::println(Debug::kernelModule, 0, text);
    EXPECT_EQ(Testing::readFile(folder.path("new/trace.log.old")), "Critical c\nCritical d\n");
    EXPECT_EQ(Testing::readFile(folder.path("new/trace.log")), "Critical e\n");
}

TEST(Debug, ASaverPutsBackTheTraceAndLeavesItsFiles)
{
    const FennoxTestSaver outer;
    const Testing::TemporaryFolder folder;
    const QString file = folder.path("trace.log");
    Testing::writeFile(file, "kept\n");
    Debug::setOutputFileName(file);
    Debug::setDisplayFlags(-1);
    const std::size_t moduleCount = Debug::getModuleTable().size();
    {
        const FennoxTestSaver saver;
        Debug::setMaxOutputFileSize(12);
        Debug::println(Debug::kernelModule, 0, "during");
        Debug::println(Debug::kernelModule, 0, "rotated");
        Debug::createModule("Passing", "P");
        Debug::setClippingLevel(Debug::kernelModule, 3);
        Debug::enableClasses(Debug::kernelModule, "all");
        Debug::setOutputReceiver(Debug::allModules, [](const QString&) {});
        Debug::setLevelFilter("Kernel|Error");
        Debug::setOutputFilter("x");
        Debug::setDisplayFlags(-2);
        Debug::setDisplayFlags(-9);
        Debug::initDebug();
        ASSERT_TRUE(QFile::exists(file + ".old"));
    }
    EXPECT_EQ(Debug::getModuleTable().size(), moduleCount);
    EXPECT_EQ(Debug::getClippingLevel(Debug::kernelModule), 0);
    EXPECT_FALSE(Debug::isActive(Debug::kernelModule, 1, 0));
    EXPECT_EQ(Debug::getLevelFilter(), "");
    EXPECT_EQ(Debug::getOutputFilter(), "");
    EXPECT_EQ(Debug::getMaxOutputFileSize(), -1);
    EXPECT_TRUE(QFile::exists(file + ".old"));

    // The receiver is gone, and the file goes on from the bytes it has.
    const QByteArray before = Testing::readFile(file);
    Debug::println(Debug::kernelModule, 0, "after");
    EXPECT_EQ(Testing::readFile(file), before + "Critical after\n");
}

TEST(Debug, ASaverPutsBackTheAnalyzerAndTheLogHistory)
{
    struct Leaks : IAnalysisOutputInterface
    {
        void analysisMessage(const char*, int, const char* text) override { messages << text; }
        void beginTimeReport(int entryCount, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                             std::int64_t) override
        {
            methods = entryCount;
        }
        void addTimeReportEntry(int, const char*, unsigned int, int, std::int64_t, std::int64_t, std::int64_t) override
        {}
        void endTimeReport() override {}
        QStringList messages;
        int methods = 0;
    } leaks;
    const QStringList history = getLogHistory();
    const bool tracksMemory = getMemTrackState();
    const bool tracksTime = getTimeTrackState();
    const int block = 0;
    {
        const FennoxTestSaver saver;
        analyzingToolsEnabled(1);
        analyzingToolsOnStartup(1);
        memTrackingEnabled(1);
        timeTrackingEnabled(1);
        trackAllocation(&block, 4, "mine.cpp", 7);
        {
            const MethodTimer timer("mine.cpp", "timed");
        }
        installanalysisMessageHandler(&leaks);
        logHistory(nullptr, 0, "during");
    }
    EXPECT_EQ(getLogHistory(), history);
    EXPECT_EQ(analyzingToolsEnabled(-1), 1) << "the low-level settings file keeps what was stored";
    EXPECT_EQ(analyzingToolsOnStartup(-1), 1);
    EXPECT_EQ(getMemTrackState(), tracksMemory);
    EXPECT_EQ(getTimeTrackState(), tracksTime);
    dumpLeaks(nullptr);
    dumpTimes(nullptr, nullptr);
    EXPECT_TRUE(leaks.messages.isEmpty()) << "the handler is gone";

    const FennoxTestSaver outer;
    installanalysisMessageHandler(&leaks);
    dumpLeaks("mine.cpp;");
    dumpTimes("mine.cpp;", nullptr);
    EXPECT_EQ(leaks.messages, QStringList()) << "what was gathered is gone";
    EXPECT_EQ(leaks.methods, 0);
}

TEST(Debug, MessageBoxAnswers)
{
    const FreshTrace fresh;
    EXPECT_EQ(Debug::debugMessageBox("title", "<p>nobody sees this</p>"), -1);

    Testing::RecordingDesktop desktop;
    desktop.answerWith(Button::Cancel);
    EXPECT_EQ(Debug::debugMessageBox("title", "text", true, 3, 1, 2, 0), 2);
    EXPECT_EQ(desktop.boxes().at(0).buttons, (QVector<Button>{Button::Ok, Button::Cancel}));

    TAVUtility::initUtility();
    TAVProperties::setIntegerProperty("Fennox", "enableMessageBoxes", 0);
    EXPECT_EQ(Debug::debugMessageBox("title", "text"), 0);
    EXPECT_EQ(desktop.boxes().size(), 1u);
    TAVUtility::exitUtility();
}

TEST(Log, AnAssertionIsLoggedWithItsHistoryAndTheOperatorDecides)
{
    const FreshTrace fresh;
    Testing::RecordingDesktop desktop;
    logHistory(nullptr, 0, "what went before\n");
    desktop.answerWith(Button::Ignore);
    driAssert("x > 0", "why", "a.cpp", 3);
    EXPECT_FALSE(desktop.exitCode());
    const QByteArray log = Testing::readFile(logFolder() + "/System.log");
    EXPECT_TRUE(log.contains("a.cpp(3): Assertion failed: x > 0\nwhy") && log.contains("what went before"));

    desktop.answerWith(Button::Abort);
    driAssert("x > 0", "", nullptr, 0);
    EXPECT_TRUE(desktop.exitCode());

    Debug::setDisplayFlags(-3);
    EXPECT_THROW(driAssert("x > 0", "", nullptr, 0), AssertionFailure);
}

} // namespace
} // namespace VqTolm
