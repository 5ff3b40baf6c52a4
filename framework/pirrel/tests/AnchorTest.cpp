/*
 * Checks what the manager sends to the GUI and to the remote platform once an anchor connects it
 * to them. The fixture is itself the anchor and hands out two recording fakes: Gui turns posted
 * events into strings, and Remote logs reported errors and supplies device texts. Tests drive the
 * manager through Pirrel() and compare the recorded strings, in which the order of events counts.
 */
#include "PirrelFixture.h"

#include <anchor/TAVAnchorInterface.h>
#include <pirrel/CPirrelEvent.h>
#include <taliq/TAVUtility.h>

#include <QCoreApplication>

#include <functional>
#include <map>
#include <thread>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

struct Gui : QObject, TAVGuiModuleInterface
{
    const char* getName() const override { return "Gui"; }
    int getModuleId() const override { return 7; }
    QObject* getErrorReceiver() override { return this; }

    // The cast is unchecked, so nothing but CPirrelEvent may be posted to this receiver as a
    // custom event.
    void customEvent(QEvent* received) override
    {
        const auto& event = static_cast<CPirrelEvent&>(*received);
        if (event.type() == CPirrelEvent::removeEntry)
            events += QString("remove %1 %2").arg(event.inHistory ? "history" : "active").arg(event.index);
        else
            events += QString("show %1 %2|%3|%4").arg(event.index).arg(event.levelWord, event.text, event.helpText);
    }

    QStringList takeEvents()
    {
        // The tests run no event loop, so posted events have to be delivered by hand before the
        // list is taken and emptied.
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(events, {});
    }

    QStringList events;
};

struct Remote : TAVPlatformInterface
{
    const char* getVersionText() override { return ""; }
    void getDeviceText(std::string& text, int number) override { text = texts[number]; }
    void defineDeviceText(int first, int, const char* text) override { texts[first] = text; }
    void reportError(int number, const char* message) override
    {
        reports += QString("%1 %2").arg(number).arg(message);
        // The hook is cleared before it runs, so a report that it causes itself does not start it
        // again.
        if (onReport)
            std::exchange(onReport, nullptr)();
    }

    // Numbers without an entry read as an empty text, which getDeviceText adds to the map.
    std::map<int, std::string> texts{{-221, "Settings conflict"}};
    QStringList reports;
    std::function<void()> onReport;
};

class Anchor : public PirrelFixture, public TAVAnchorInterface
{
protected:
    Anchor()
    {
        m_guiModule = &gui;
        m_platform = &remote;
    }

    // The global pointer must not outlive the fixture that it points to.
    ~Anchor() override { TAVUtility::setAnchorInterface(nullptr); }

    const char* getPravelFamilyStringUpperCase() override { return ""; }
    void getVersionInfo(QString&, QString&, QString&, QString*, QString*) override {}

    Gui gui;
    Remote remote;
};

TEST_F(Anchor, ALateAnchorLearnsOnceWhatHasBeenAnnounced)
{
    Pirrel().initialize();
    Pirrel().signal(conflict, "once");
    Pirrel().set(conflict, "lasting");
    Pirrel().flush();

    TAVUtility::setAnchorInterface(this);
    Pirrel().setTavAnchorInterface(this);
    // The index counts within one list: the startup record and the one-shot error are 0 and 1 in
    // the history, while the lasting error is 0 among the active ones.
    EXPECT_EQ(gui.takeEvents(),
              QStringList({"show 0 Info|=== Software startup... ===|", "show 1 Err|Conflict - once|Resolve it",
                           "show 0 Err|Conflict - lasting|Resolve it"}));
    // Setting the same anchor again must not repeat the two reports.
    Pirrel().setTavAnchorInterface(this);
    EXPECT_EQ(remote.reports, QStringList({"-221 Conflict, once", "-221 Conflict, lasting"}));
    EXPECT_EQ(Pirrel().getErrorGlobalNext(), "-221,\"Settings conflict;Conflict, once\"");
}

TEST_F(Anchor, TheGuiFollowsBothLists)
{
    Pirrel().initialize();
    Pirrel().setTavAnchorInterface(this);
    gui.takeEvents();

    Pirrel().signal(note);
    Pirrel().signal(note);
    Pirrel().set(note, "on");
    Pirrel().flush();
    Pirrel().unset(note);
    Pirrel().flush();
    Pirrel().postGuiMessage(1, "ignored");
    Pirrel().postGuiMessage(-1, "Hello");
    // The repeated signal arrives with the largest int as its index and takes no place in the
    // history, so the error that is unset later moves to history index 2. The message with code 1
    // leaves no event.
    EXPECT_EQ(gui.takeEvents(),
              QStringList({"show 1 Info|Note|", "show 2147483647 Info|Note|", "show 0 Info|Note - on|",
                           "remove active 0", "show 2 Info|Note - on|", "show 0 |Hello|"}));
    Pirrel().destroyAllAnnouncements();
    // Three entries are left in the history, and each removal takes the front one, hence index 0
    // three times.
    EXPECT_EQ(gui.takeEvents(), QStringList({"remove history 0", "remove history 0", "remove history 0"}));
}

TEST_F(Anchor, InformationsBecomeInfoTextsUnlessTheyArePassedOn)
{
    EXPECT_EQ(Pirrel().getNextInfoText(), "90,\"Info;=== Instrument startup... ===\"");
    EXPECT_EQ(Pirrel().getNextInfoText(), "0, \"No info\"");

    TAVUtility::setAnchorInterface(this);
    Pirrel().initialize();
    for (int number = 1; number <= 22; ++number)
        Pirrel().signal(note, QString("\"%1").arg(number));
    // The queue holds 21 texts, so the 22nd note has pushed out number 1. The quote within the
    // parameter comes back doubled.
    EXPECT_EQ(Pirrel().getNextInfoText(), "90,\"Info;Note, \"\"2\"");

    Pirrel().setPassInfoToScpi(true);
    Pirrel().signal(note);
    Pirrel().signalScpiError(-113, "Undefined header", "");
    // The notes signalled before passing was switched on are not reported, and neither is the
    // error raised through signalScpiError.
    EXPECT_EQ(remote.reports, QStringList("90 Note"));
}

TEST_F(Anchor, ThePlatformMayCallBackFromAnotherThread)
{
    TAVUtility::setAnchorInterface(this);
    Pirrel().initialize();
    // The report waits for a second thread that calls the manager, so the test would hang if the
    // manager held its lock while reporting.
    remote.onReport = [] {
        std::thread([] {
            Pirrel().unset(conflict, TavPathA);
            Pirrel().flush();
        }).join();
    };
    Pirrel().set(conflict, TavPathA, "A");
    Pirrel().set(conflict, TavPathB, "B");
    Pirrel().flush();
    EXPECT_EQ(remote.reports.size(), 2);
    // Path A was unset during the first report, which must neither stop the report for B nor
    // remove B from the active errors.
    EXPECT_EQ(activeErrors(), "-221,\"Settings conflict;Conflict, B\"");
}

} // namespace
