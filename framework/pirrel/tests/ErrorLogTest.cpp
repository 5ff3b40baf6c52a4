/*
 * Drives the error manager through Pirrel() and compares its views of the same reports: the SCPI
 * queue, the history, the list of lasting errors and the log file on disk. A signalled conflict
 * reaches queue, history and file at once, while a set one waits for the next flush(). A second
 * initialize() stands for a restart: it reads the history back from the file and leaves the queue
 * empty.
 */
#include "PirrelFixture.h"

#include <testing/ManualClock.h>

#include <QDir>
#include <QFile>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

class ErrorLog : public PirrelFixture
{
protected:
    ErrorLog()
    {
        // The time has to be set before initialize(), which stamps its start record with it.
        clock.setLocalTime(2024, 3, 7, 14, 5, 9);
        Pirrel().initialize();
    }

    static void signalMany(int count)
    {
        for (int number = 1; number <= count; ++number)
            Pirrel().signal(conflict, QString::number(number));
    }

    QByteArray logFile() const { return readFile(folder.path("logs/PvErrors.txt")); }
    QString backupPath() const { return folder.path("logs/PvErrorsBak.txt"); }

    ManualClock clock;
};

TEST_F(ErrorLog, AFullQueueKeepsTheOldestAndTheFileKeepsAll)
{
    signalMany(31);
    // The queue has 30 places: of 31 signals, 1 to 29 stay and the last place reports the
    // overflow. Texts 30 and 31 are found in the history only.
    for (int number = 1; number <= 29; ++number)
        EXPECT_EQ(Pirrel().getErrorGlobalNext(), conflictText(QString::number(number)));
    EXPECT_EQ(Pirrel().getErrorGlobalNext(), "-350,\"Queue overflow\"");
    EXPECT_EQ(Pirrel().getErrorGlobalNext(), noError);

    const QStringList before = history();
    EXPECT_EQ(before.size(), 31);
    Pirrel().initialize();
    EXPECT_EQ(history(), before);
    EXPECT_TRUE(drainQueue().isEmpty());
}

TEST_F(ErrorLog, RepeatsInformationsAndUnknownCodesStayOutOfTheQueue)
{
    Pirrel().signal(conflict, "x");
    Pirrel().signal(conflict, "x");
    Pirrel().signal(note);
    Pirrel().set(4711);
    EXPECT_EQ(drainQueue(), QStringList(conflictText("x")));
    EXPECT_EQ(history(), QStringList({conflictText("x"), "0,\";(Unknown error code)\""}));
    Pirrel().setPassInfoToScpi(true);
    // The setting changes what the list shows, not what was recorded. The start record now takes
    // index 0 and the conflict index 1, so the earlier note appears at 2.
    EXPECT_EQ(history().value(2), "90,\";Note\"");
}

TEST_F(ErrorLog, BuildsTheScpiTexts)
{
    const CPirrel::SErrorDefinition errors[] = {
        {40001, 1, -1, 0, "Fixed"}, {102, 1, -2, 0, "Fixed", "", "very chatty"}, {-1, 0, 0, 0, ""}};
    Pirrel().registerErrors(errors, 2);
    Pirrel().signal(40001, "x");
    Pirrel().signal(102);
    Pirrel().signal(conflict, TavPathC);
    Pirrel().signalScpiError(-113, "Undefined header", "SAY \"hi\"");
    // Only the conflict shows its definition's text; the two "Fixed" texts and "Undefined header"
    // are left out. A quote inside a parameter is doubled, as SCPI strings require.
    EXPECT_EQ(drainQueue(), QStringList({"-1,\";x\"", "-2,\"\"", "-221,\";Conflict\"", "-113,\";SAY \"\"hi\"\"\""}));

    EXPECT_STREQ(CPirrel::pathToString(TavPathC, "*"), "");
    Pirrel().setMultiPath();
    Pirrel().signal(conflict, TavPathB, "5\"");
    Pirrel().signal(conflict, 9);
    // With several paths the prefix names the path, and the number 9, which has no letter, gives
    // "*".
    EXPECT_EQ(drainQueue(), QStringList({"-221,\";(B)Conflict, 5\"\"\"", "-221,\";(*)Conflict\""}));
}

TEST_F(ErrorLog, WritesRecordsThatReadBackEqual)
{
    Pirrel().set(conflict, TavPathC, QString::fromLatin1("\"5 \xB5s\"\r\na\\b"));
    Pirrel().flush();
    Pirrel().unset(conflict, TavPathC);
    Pirrel().flush();
    // The year is not stored: 14:05:09 on 7 March becomes 7,3,14,5,9,0. The unset adds no record.
    // The second raw string needs its x delimiter because its text contains a parenthesis followed
    // by a quote, which would end a plain one.
    EXPECT_EQ(logFile(),
              "#code, path, level, scpiErrNo, userValue, day, month, hour, min, sec, ms, text, param, devDep\r\n"
              R"(11,8,3,90,384,7,3,14,5,9,0,"=== Software startup... ===","",)"
              R"x("Software startup... ( 7. 3 /14:05:09 +000 ms)","","Info","")x"
              "\r\n"
              "100,2,1,-221,90,7,3,14,5,9,0,\"Conflict\",\"\\\"5 \xB5s\\\"\\r\\na\\b\","
              "\"Conflict, \\\"5 \xB5s\\\"\\r\\na\\b\",\"Resolve it\",\"\",\"\"\r\n");
    const QStringList before = history();
    Pirrel().initialize();
    EXPECT_EQ(history(), before);
}

TEST_F(ErrorLog, ADamagedRecordCostsOnlyItself)
{
    Pirrel().signal(conflict, "before");
    // A backslash is written as it is, so this parameter's closing quote reads as an escaped one
    // and the record cannot be parsed. The records around it must survive.
    Pirrel().signal(conflict, "C:\\");
    Pirrel().signal(conflict, "after");
    const QByteArray content = logFile();
    writeFile(folder.path("logs/PvErrors.txt"), QByteArray(content).replace("\r\n", "\r\r\n") + "100,8,1\r\n\xFF\n");
    Pirrel().initialize();
    EXPECT_EQ(history(), QStringList({conflictText("before"), conflictText("after")}));
}

TEST_F(ErrorLog, RotatesTheFileAndLimitsTheHistory)
{
    signalMany(200);
    // The file moves once it holds 200 records. The start record and signals 1 to 199 fill the
    // backup, and signal 200 opens a new file below its own header.
    EXPECT_EQ(readFile(backupPath()).count('\n'), 1 + 200);
    EXPECT_EQ(logFile().count('\n'), 1 + 1);
    EXPECT_EQ(history().size(), 200);

    Pirrel().initialize();
    // The history holds 200 records, hidden start records included. The restart adds one of those,
    // which pushes out signal 1.
    EXPECT_EQ(history().first(), conflictText("2"));
    EXPECT_EQ(history().last(), conflictText("200"));

    Pirrel().destroyAllAnnouncements();
    EXPECT_EQ(history(), QStringList(noError));
    EXPECT_FALSE(QFile::exists(backupPath()));
    EXPECT_EQ(logFile().count('\n'), 1);
}

TEST_F(ErrorLog, AFileThatCannotBecomeTheBackupKeepsItsRecords)
{
    // A folder in the backup's place can be neither removed nor replaced.
    ASSERT_TRUE(QDir().mkpath(backupPath() + "/occupied"));
    // 202 signals go past the 200 records at which the file would otherwise be moved.
    signalMany(202);
    EXPECT_EQ(logFile().count('\n'), 1 + 1 + 202); // the header, the start record and every signal
}

TEST_F(ErrorLog, ASaverPutsBackTheManagerAndLeavesItsFiles)
{
    Pirrel().signal(conflict, "before");
    Pirrel().set(conflict, TavPathA, "lasting");
    Pirrel().flush();
    // Without a flush this change is still waiting when the saver is made, so the copy has to
    // carry it too.
    Pirrel().set(conflict, TavPathB, "pending");
    const QByteArray logBefore = logFile();
    const QString other = folder.path("other");
    {
        const PirrelTestSaver saver;
        Pirrel().setMultiPath();
        const CPirrel::SErrorDefinition errors[] = {{4711, 1, -7, 0, "Late"}, {-1, 0, 0, 0, nullptr}};
        Pirrel().registerErrors(errors, 1);
        Pirrel().openQueue();
        Pirrel().setAbsorbErrors(true);
        CPirrel::deleteInstance();
        TAVProperties::setAppRwPath(other);
        Pirrel().initialize();
        Pirrel().signal(conflict, "elsewhere");
        ASSERT_TRUE(QFile::exists(other + "/PvErrors.txt"));
    }
    EXPECT_TRUE(QFile::exists(other + "/PvErrors.txt")) << "the saver leaves files alone";
    EXPECT_EQ(logFile(), logBefore) << "the log that the saver kept aside was neither emptied nor reopened";
    // The prefix is asked for without an instance, so deleting the manager would not be enough to
    // reset it.
    EXPECT_EQ(CPirrel::getScpiPathPrefix(TavPathA), "");
    EXPECT_FALSE(Pirrel().errorAlreadyRegistered(4711, 0));
    EXPECT_EQ(drainQueue(), QStringList(conflictText("before")));
    EXPECT_EQ(activeErrors(), conflictText("lasting"));

    // The log goes on in its own file, and the batch and the absorbing are gone with the copy.
    Pirrel().flush();
    Pirrel().signal(conflict, "after");
    EXPECT_EQ(activeErrors(), conflictText("lasting") + ", " + conflictText("pending"));
    EXPECT_EQ(drainQueue(), QStringList(conflictText("after")));
    EXPECT_TRUE(logFile().endsWith(", after\",\"Resolve it\",\"\",\"\"\r\n"));
}

TEST_F(ErrorLog, WorksWithoutAWritableFolder)
{
    // The log file is a plain file, so no folder can be made below it and the history has to live
    // in memory.
    TAVProperties::setAppRwPath(folder.path("logs/PvErrors.txt/below"));
    Pirrel().initialize();
    signalMany(201);
    EXPECT_EQ(history().last(), conflictText("201"));
}

} // namespace
