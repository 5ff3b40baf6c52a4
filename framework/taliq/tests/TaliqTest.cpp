/*
 * Tests the property files and folders, the utility layer, the ini reader and writer, and the XML
 * writer. The Properties fixture points the process-wide store at a temporary root, and a test
 * that needs ini files writes them below it before its first lookup. Setting the root again makes
 * the store read its files anew, which stands for a restart.
 */
#include <fennox/Debug.h>
#include <fennox/FennoxTestSaver.h>
#include <taliq/CXmlWriter.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>
#include <taliq/TaliqTestSaver.h>

#include <testing/Files.h>

#include "IniFile.h"

#include <QColor>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

using Testing::readFile;
using Testing::writeFile;

// The saver is declared first, so it copies the store before the constructor body changes the
// root, and it is destroyed last. Each test thus hands the next one the store as it found it.
class Properties : public testing::Test
{
protected:
    Properties() { TAVProperties::setRootDir(root.path()); }

    /// As the next start of the program would.
    void readAgain() { TAVProperties::setRootDir(root.path()); }

    const TaliqTestSaver before;
    Testing::TemporaryFolder root;
};

TEST_F(Properties, FilesStackInNameOrderAndValuesAreLiteral)
{
    // Both files in bin/rc set "later", and so does the user folder's file below. The user's value
    // wins, being read last. This file also has CR LF ends, a commented key and a section name
    // with a backslash.
    writeFile(root.path("bin/rc/b.ini"), "[S]\r\nlater = b\r\n; gone=1\r\n[Simulation\\Pel22Base]\r\nlist=a;b,c=d\r\n");
    writeFile(root.path("bin/rc/a.ini"), "[S]\nlater=a\nhex=0xFFFFFFFF\noctal=010\nword=ten\non=On\ncolour=#102030\n");
    writeFile(TAVProperties::getUserRwPath() + "/rc/b.ini", "[S]\nlater=user\n");

    EXPECT_EQ(TAVProperties::getStringProperty("S", "later"), "user");
    EXPECT_EQ(TAVProperties::getStringProperty("Simulation\\Pel22Base", "list"), "a;b,c=d");
    // 0xFFFFFFFF is 4294967295, the largest value accepted, and its bits make -1 as an int.
    EXPECT_EQ(TAVProperties::getIntegerProperty("S", "hex", 0), -1);
    EXPECT_EQ(TAVProperties::getIntegerProperty("S", "octal", 0), 8);
    EXPECT_EQ(TAVProperties::getIntegerProperty("S", "word", 5), 5);
    EXPECT_TRUE(TAVProperties::getBoolProperty("S", "on", false));
    // "ten" is present but is no word for true, so the default of true does not count.
    EXPECT_FALSE(TAVProperties::getBoolProperty("S", "word", true));
    EXPECT_EQ(TAVProperties::getColorProperty("S", "colour", Qt::red).rgb(), 0xFF102030);
    // Starts as true, so that the check below proves that the call has written to it.
    bool found = true;
    EXPECT_EQ(TAVProperties::getStringProperty("S", "; gone", "default", 0, &found), "default");
    EXPECT_FALSE(found);
}

TEST_F(Properties, WritesGoToTheRuntimeFileOnlyAndOutliveTheRun)
{
    // By name zzz.ini sorts after zz-runtime.ini, yet the stored value has to win over the shipped
    // one.
    writeFile(root.path("bin/rc/zzz.ini"), "[S]\nkey=shipped\nother=1\n");
    // Outer spaces, quotes and an empty text are the cases that a plain key=value line could lose
    // on the way through the file.
    for (const QString value : {"new", " padded ", "\"quoted\"", ""}) {
        TAVProperties::setStringProperty("S", "key", value, 0x11);
        readAgain();
        EXPECT_EQ(TAVProperties::getStringProperty("S", "key", "?", 2), value);
    }
    // The line break has to turn into a space. Kept as it is, it would add a second line that sets
    // "other" to 2.
    TAVProperties::setStringProperty("S", "key", "x\nother=2");
    EXPECT_EQ(readFile(TAVProperties::getAppRwPath() + "/rc/zz-runtime.ini"), "[S]\nkey=x other=2\n");
    EXPECT_EQ(readFile(root.path("bin/rc/zzz.ini")), "[S]\nkey=shipped\nother=1\n");
}

TEST_F(Properties, StartUpValuesCountOnlyBeforeTheFirstAccess)
{
    TAVProperties::setRequiredMemoryMb("64");
    TAVProperties::setPreferedMasterKey("early");
    // This lookup is the first access, so the 128 and "late" that follow come too late, and
    // reading the files again does not let them in either.
    EXPECT_EQ(TAVProperties::getIntegerProperty("StartupProcess", "RequiredMemoryMB", 0), 64);
    TAVProperties::setRequiredMemoryMb("128");
    TAVProperties::setPreferedMasterKey("late");
    readAgain();
    EXPECT_EQ(TAVProperties::getIntegerProperty("StartupProcess", "RequiredMemoryMB", 0), 64);
    EXPECT_EQ(TAVProperties::getMasterKey(), "early");
}

TEST_F(Properties, ASaverPutsBackValuesAndFoldersAndLeavesTheRuntimeFile)
{
    writeFile(root.path("bin/rc/a.ini"), "[S]\nkey=shipped\n");
    TAVProperties::setStringProperty("S", "key", "before");
    const QString appFolder = TAVProperties::getAppRwPath();
    {
        const TaliqTestSaver saver;
        TAVProperties::setStringProperty("S", "key", "during");
        TAVProperties::setStringProperty("S", "added", "1");
        // Comes after the two writes, so these went to the runtime file of the original
        // instrument, the one that is read again at the end.
        TAVProperties::setInstrumentName("Elsewhere");
    }
    EXPECT_EQ(TAVProperties::getAppRwPath(), appFolder);
    // The value in memory is back to "before", although the runtime file already holds "during".
    // The next reading brings that out.
    EXPECT_EQ(TAVProperties::getStringProperty("S", "key"), "before");
    EXPECT_EQ(TAVProperties::getStringProperty("S", "added", "absent"), "absent");
    readAgain();
    EXPECT_EQ(TAVProperties::getStringProperty("S", "key"), "during") << "the file keeps what was stored";
    EXPECT_EQ(TAVProperties::getStringProperty("S", "added"), "1");
}

TEST_F(Properties, FoldersFollowRootAndInstrument)
{
    TAVProperties::setInstrumentName("ORV");
    // The configuration files lie below bin, whereas the pictures lie directly below the root.
    EXPECT_EQ(TAVProperties::getConfigFilesPath(), root.path("bin/ConfigFiles/"));
    EXPECT_EQ(TAVProperties::getPicturesPath("a.png"), root.path("pictures/a.png"));
    // The system folder was not set, so this is its default, which contains the instrument name.
    EXPECT_EQ(TAVProperties::getSystemRwPath(), qEnvironmentVariable("XDG_DATA_HOME") + "/Vantor/ORV/system");
}

TEST_F(Properties, TheTraceReadsThemWhileTheUtilityLayerIsInUse)
{
    const FennoxTestSaver trace;
    writeFile(root.path("bin/rc/a.ini"), "[Fennox]\nnoWindowOutput=1\nKernelLevel=3\nKernelClasses=4\n");
    // The count has to stay at 0 here, or the initUtility below would not be the first use and
    // would not connect Debug to the properties.
    TAVUtility::exitUtility(); // one too many
    TAVUtility::initUtility();
    EXPECT_FALSE(Debug::isActive(Debug::kernelModule, 0, 0));
    Debug::setDisplayFlags(-11);
    // Level 3 and class 4 are the values from a.ini, which shows that Debug has read them through
    // the interface.
    EXPECT_TRUE(Debug::isActive(Debug::kernelModule, 3, 4));
    TAVUtility::exitUtility();
}

TEST_F(Properties, VersionInfo)
{
    QString version, date, servicePack, patch;
    TAVUtility::getVersionInfo(version, date, &servicePack, &patch);
    // Neither file exists yet, so the placeholders remain and the last two texts are empty. This
    // also needs a current folder without a VersionInfo.txt, as that is looked at first.
    EXPECT_EQ(version + '|' + date + '|' + servicePack + '|' + patch, "unknown|--.--.----; --:--:--||");

    writeFile(root.path("bin/VersionInfo.txt"), "2.1SP1SP2\r\nmore\n");
    writeFile(root.path("bin/PatchVersionInfo.txt"), "7\n");
    TAVUtility::getVersionInfo(version, date, &servicePack, &patch);
    EXPECT_EQ(version + '|' + servicePack + '|' + patch, "2.1SP1|SP2|7");
    // The date is when the file was written just now, so no more than its beginning can be
    // checked.
    EXPECT_TRUE(date.startsWith("20"));
}

TEST(IniFile, ReadsLinesEndedByLfCrLfOrCrAloneAndWritesThemBack)
{
    // The bars stand for line ends and give eight lines, one of them empty. The first starts with
    // a UTF-8 byte order mark, which must not hide the section.
    const QList<QByteArray> lines =
        QByteArray("\xEF\xBB\xBF[Simulation]|SimulationMode = 1|; SimulationMode=0||[Fennox]|noWindowOutput=1|"
                   "list=a;b,c=d|padded=\" x \"")
            .split('|');
    const IniValues expected{{{"Simulation", "SimulationMode"}, "1"},
                             {{"Fennox", "noWindowOutput"}, "1"},
                             {{"Fennox", "list"}, "a;b,c=d"},
                             {{"Fennox", "padded"}, " x "}};
    const struct
    {
        const char* name;
        std::vector<QByteArray> ends; ///< Taken in turn, line by line.
    } cases[] = {{"LF", {"\n"}}, {"CR LF", {"\r\n"}}, {"CR", {"\r"}}, {"mixed", {"\r", "\n", "\r\n", "\n\r"}}};

    const Testing::TemporaryFolder folder;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray text;
        for (int line = 0; line < lines.size(); ++line)
            text += lines[line] + test.ends[line % test.ends.size()];
        const QString path = folder.path(QString(test.name) + ".ini");
        writeFile(path, text);
        IniValues values;
        readIniFile(path, values);
        EXPECT_EQ(values, expected);

        // Stops the test on failure, since the old file would still read as expected and make the
        // second half meaningless.
        ASSERT_TRUE(writeIniFile(path, values));
        IniValues again;
        readIniFile(path, again);
        EXPECT_EQ(again, expected);
    }
}

TEST(XmlWriter, IndentsAndEscapes)
{
    QString text;
    {
        CXmlWriter writer(&text);
        writer.setIndentSize(2);
        writer.setAutoNewLine(true);
        CAttrMap attributes;
        attributes.insert("z", "\"'");
        attributes.insert("a", "1");
        writer.writeOpenTag("Outer");
        writer.writeTaggedString("Inner", "<&>", attributes);
        writer.writeCloseTag("Outer");
        writer.writeRaw("<!---->");
    }
    // The attributes come out in the order of insertion, z before a, not sorted. The raw text is
    // not escaped but still gets its new line.
    EXPECT_EQ(text, "<Outer>\n  <Inner z=\"&quot;&apos;\" a=\"1\">&lt;&amp;&gt;</Inner>\n</Outer>\n<!---->\n");
}

} // namespace
} // namespace VqTolm
