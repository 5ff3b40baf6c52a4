/*
 * Checks how the error manager registers definitions, tracks lasting errors, batches reports and
 * absorbs them, and how it behaves with several threads or no log. The fixture registers two
 * errors but does not call initialize(), so a test that needs a log opens it itself. A set or
 * unset error shows in getErrorState() at once, but in the active list only after flush().
 */
#include "PirrelFixture.h"

#include <fennox/Debug.h>

#include <thread>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

using Registry = PirrelFixture;

TEST_F(Registry, FirstDefinitionWinsAndTheEndRowEndsTheTable)
{
    const CPirrel::SErrorDefinition errors[] = {
        {conflict, 1, 0, 0, "Again"}, {5, 1, 0, 0, nullptr, nullptr, nullptr}, {-1, 0, 0, 0, ""}, {6, 1, 0, 0, "Late"}};
    QString trace;
    Debug::setOutputReceiver(Debug::utilitiesModule, [&](const QString& line) { trace += line; });
    // Code 100 keeps the fixture's text, and row 5 counts although its texts are null. The row
    // with code -1 ends the table, so 6 stays unknown.
    Pirrel().registerErrors(errors, 4);
    Pirrel().signal(6);
    // The receiver refers to the local trace, so it has to be removed before the test returns.
    Debug::setOutputReceiver(Debug::utilitiesModule, nullptr);
    EXPECT_TRUE(trace.contains("Duplicate error code 100") && trace.contains("Unknown error code 6"));
    EXPECT_EQ(Pirrel().getErrorText(conflict), "Conflict");
    EXPECT_TRUE(Pirrel().errorAlreadyRegistered(5, 0));
    EXPECT_FALSE(Pirrel().errorAlreadyRegistered(6, 0));
    EXPECT_EQ(Pirrel().getErrorText(6), "");
}

TEST_F(Registry, ATableIsRegisteredOnceByItsFirstCode)
{
    const CPirrel::SErrorDefinition known[] = {{conflict, 1, 0, 0, "Again"}, {7, 1, 0, 0, "Seven"}, {-1, 0, 0, 0, ""}};
    const CPirrel::SErrorDefinition unknown[] = {{8, 1, 0, 0, "Eight"}, {-1, 0, 0, 0, ""}};
    QString trace;
    Debug::setOutputReceiver(Debug::utilitiesModule, [&](const QString& line) { trace += line; });
    // The first code, 100, is known, so the whole table is skipped: 7 stays unregistered and no
    // duplicate is traced.
    Pirrel().registerErrorsOnce(known, 2);
    Pirrel().registerErrorsOnce(unknown, 1);
    Pirrel().registerErrorsOnce(unknown, 1);
    Debug::setOutputReceiver(Debug::utilitiesModule, nullptr);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(Pirrel().errorAlreadyRegistered(7, 0));
    EXPECT_EQ(Pirrel().getErrorText(8), "Eight");
}

TEST_F(Registry, WithoutALogChangesStayPendingUpToOneForEachDefinition)
{
    Pirrel().set(conflict, 9);
    Pirrel().set(conflict, -1);
    Pirrel().set(conflict, "first");
    Pirrel().set(conflict, TavPathB, "on B");
    // Two definitions leave room for two pending changes, and "first" and "on B" have taken it;
    // the paths 9 and -1 used none. The note, and later the unset and "second", therefore never
    // reach the active list.
    Pirrel().set(note);
    Pirrel().signal(conflict);
    Pirrel().flush();
    EXPECT_TRUE(Pirrel().getErrorState(conflict));
    EXPECT_FALSE(Pirrel().getErrorState(note));
    Pirrel().unset(conflict);
    EXPECT_FALSE(Pirrel().getErrorState(conflict));
    Pirrel().set(conflict, "second");
    EXPECT_FALSE(Pirrel().registerDeviceDependentErrors());
    EXPECT_EQ(activeErrors(), noError);

    Pirrel().initialize();
    Pirrel().flush();
    EXPECT_EQ(activeErrors(), conflictText("first") + ", " + conflictText("on B"));
    EXPECT_FALSE(Pirrel().getErrorState(conflict));
    EXPECT_TRUE(drainQueue().isEmpty());
}

TEST_F(Registry, ALastingErrorIsAnnouncedOnceAndEndsInTheHistory)
{
    Pirrel().initialize();
    // The second round sets an error that already stands, so it is not announced again and the
    // text stays "a".
    for (const char* text : {"a", "b"}) {
        Pirrel().set(true, conflict, TavPathD, text);
        Pirrel().flush();
    }
    EXPECT_EQ(activeErrors(), conflictText("a"));

    Pirrel().set(false, conflict, TavPathD);
    Pirrel().flushWithoutFileFlush();
    EXPECT_EQ(activeErrors(), noError);
    EXPECT_EQ(history(), QStringList(conflictText("a")));

    for (int round = 0; round < 2; ++round) {
        Pirrel().set(conflict, "c");
        Pirrel().flush();
        // Once the cache is invalidated, the manager no longer knows that the error stands, so the
        // same set is announced a second time.
        Pirrel().invalidateCache();
    }
    EXPECT_EQ(activeErrors(), conflictText("c") + ", " + conflictText("c"));
}

TEST_F(Registry, BatchesNestAndReplayInOrder)
{
    Pirrel().initialize();
    Pirrel().openQueue();
    Pirrel().openQueue();
    Pirrel().signal(conflict, "1");
    Pirrel().set(conflict, "lasting");
    Pirrel().flush();
    Pirrel().signal(conflict, "2");
    // This closes only the inner batch, so nothing is reported yet.
    Pirrel().closeQueue();
    EXPECT_TRUE(drainQueue().isEmpty());
    EXPECT_EQ(activeErrors(), noError);

    // The outer close replays everything in order, including the flush() made inside the batch.
    // That is why "lasting" becomes active without another one.
    Pirrel().closeQueue();
    EXPECT_EQ(drainQueue(), QStringList({conflictText("1"), conflictText("2")}));
    EXPECT_EQ(activeErrors(), conflictText("lasting"));
}

TEST_F(Registry, AbsorbedErrorsCanOnlyBeUnset)
{
    Pirrel().initialize();
    Pirrel().set(conflict, "old");
    Pirrel().flush();
    Pirrel().setAbsorbError(conflict, true);
    Pirrel().signal(conflict);
    Pirrel().set(conflict, TavPathA);
    // An absorbed error can still be unset, which is how "old" leaves the active list.
    Pirrel().unset(conflict);
    Pirrel().flush();
    EXPECT_EQ(activeErrors(), noError);
    EXPECT_TRUE(drainQueue().isEmpty());

    Pirrel().setAbsorbError(conflict, false);
    Pirrel().set(conflict, "discarded");
    Pirrel().flush();
    // Absorbing everything also discards what is already there: "old" and "discarded" vanish from
    // the history. "new" can be announced later because the error no longer counts as standing.
    Pirrel().setAbsorbErrors(true);
    Pirrel().signal(conflict);
    Pirrel().signalScpiError(-100, "", "");
    EXPECT_EQ(history(), QStringList(noError));

    Pirrel().setAbsorbErrors(false);
    Pirrel().set(conflict, "new");
    Pirrel().flush();
    EXPECT_EQ(activeErrors(), conflictText("new"));
}

TEST_F(Registry, ThreadsMayReportAndAbsorbAtOnce)
{
    // With no manager left, the threads also compete to create it in their first call of Pirrel().
    CPirrel::deleteInstance();
    std::vector<std::thread> threads;
    for (int code = 200; code < 204; ++code) {
        threads.emplace_back([code] {
            const CPirrel::SErrorDefinition errors[] = {{code, 1, -300, 0, "Own"}, {-1, 0, 0, 0, ""}};
            Pirrel().registerErrors(errors, 1);
            for (int round = 0; round < 2000; ++round) {
                const bool absorb = round % 2 == 0;
                // The odd rounds leave the error set, so it is cleared first. The even rounds then
                // absorb the set and must see false, the odd ones true. Each thread has a code of
                // its own, so no other thread can change its result.
                Pirrel().unset(code);
                Pirrel().setAbsorbError(code, absorb);
                Pirrel().set(code);
                ASSERT_NE(Pirrel().getErrorState(code), absorb);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

// Does without the fixture, whose constructor would already have registered errors. The folder is
// declared outside the inner block so that the log can be checked after both savers have gone.
TEST(ErrorManager, ASaverMadeBeforeTheFirstUseLeavesNoManager)
{
    const TemporaryFolder folder;
    {
        const TaliqTestSaver properties;
        const PirrelTestSaver saver;
        const CPirrel::SErrorDefinition errors[] = {{conflict, 1, -221, 0, "Conflict"}, {-1, 0, 0, 0, nullptr}};
        Pirrel().registerErrors(errors, 1);
        Pirrel().setMultiPath();
        Pirrel().set(conflict, TavPathC);
        TAVProperties::setAppRwPath(folder.path("logs"));
        Pirrel().initialize();
    }
    EXPECT_TRUE(QFile::exists(folder.path("logs/PvErrors.txt"))) << "the saver leaves files alone";
    // This call creates a new manager, which must know nothing of the registration made inside the
    // block.
    EXPECT_FALSE(Pirrel().errorAlreadyRegistered(conflict, 0));
    EXPECT_FALSE(Pirrel().registerDeviceDependentErrors()) << "a fresh manager has no log";
    EXPECT_STREQ(CPirrel::pathToString(TavPathC, "*"), "");
    CPirrel::deleteInstance(); // the one that the checks made
}

} // namespace
