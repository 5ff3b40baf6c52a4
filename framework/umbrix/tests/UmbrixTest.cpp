/*
 * Drives the public calls of Umbrix against a virtual daemon and compares the messages it receives
 * and the events it sends back. The fixture sets up properties, clock, daemon and saver so that
 * each test starts with free slots and ends without leaving traces. `received()` reads the
 * commands up to a marker, and `listen()` opens the way for events, which a `Recorder` notes as
 * text. Time spent waiting for a connection is measured on the manual clock.
 */
#include <umbrix/Umbrix.h>

#include <bench/VirtualDaemon.h>
#include <fennox/Log.h>
#include <taliq/TAVProperties.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/Files.h>
#include <testing/ManualClock.h>
#include <testing/Printing.h>
#include <testing/Wait.h>
#include <umbrix/CBarGraphObjPool.h>
#include <umbrix/ProgressCallbackHandlers.h>
#include <umbrix/UmbrixTestSaver.h>

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QPointer>
#include <gtest/gtest.h>

#include <thread>

using namespace VqTolm;
using namespace std::chrono_literals;
using Testing::waitUntil;

namespace {

// Notes each call of a handler as a short text, such as "stop5" or "40 of 100", and is installed
// for as long as it lives. It must be made in the thread that is to run the events, as each call
// is checked against it.
class Recorder : public IProgressBarCallbackHandler, public IProgressButtonCallbackHandler
{
public:
    // The members are ready before this body runs, so an event may arrive as soon as the handler
    // is installed.
    Recorder()
    {
        Umbrix::installProgressCallbackHandler(this);
        Umbrix::installProgressButtonCallbackHandler(this);
    }

    // After both removals no other thread is in a handler, and only then do the members go.
    ~Recorder() override
    {
        Umbrix::removeProgressCallbackHandler(this);
        Umbrix::removeProgressButtonCallbackHandler(this);
    }

    void windowShown(bool shown) override { note(shown ? "shown" : "hidden"); }
    void totalProgress(int value, int total) override { note(QString("%1 of %2").arg(value).arg(total)); }
    void clicked(const char* command, int value) override { note(command + QString::number(value)); }

    QStringList calls;

private:
    void note(const QString& call)
    {
        // With all calls in one thread, the test can read `calls` without a lock.
        EXPECT_EQ(std::this_thread::get_id(), m_guiThread);
        calls << call;
    }

    std::thread::id m_guiThread = std::this_thread::get_id();
};

// The order of the members matters, as they are destroyed from the last to the first. The saver
// goes before the daemon, and the properties are put back at the very end.
class UmbrixTest : public testing::Test
{
protected:
    /// What has been sent since the last call, without the tags and joined by blanks. Once the daemon has missed a
    /// marker, the test fails without waiting again.
    QString received()
    {
        const QString marker = "updateText:9;marker";
        // Updating a text takes no slot, so the marker leaves the bookkeeping alone. As messages
        // arrive in order, everything sent earlier is there once the marker is last.
        Umbrix::updateProgressText(9, "marker");
        daemonAnswers = daemonAnswers && waitUntil([&] { return daemon.messages().endsWith(marker); });
        EXPECT_TRUE(daemonAnswers) << "The daemon did not receive " << qPrintable(marker);
        QStringList messages = daemon.takeMessages();
        messages.removeAll(marker);
        return messages.join(' ');
    }

    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void listen()
    {
        Umbrix::thisIsGuiThread();
        ASSERT_TRUE(waitUntil([&] { return daemon.hasEventConnection(); })) << "The client did not connect for events";
    }

    const TaliqTestSaver properties;
    Testing::ManualClock clock;
    Bench::VirtualDaemon daemon;
    // Destroyed before the daemon, so that the client closes its connections first.
    const UmbrixTestSaver progress;
    bool daemonAnswers = true;
};

// Linux lists one directory per thread here. The count also includes "." and "..", so it is only
// good for comparing with another count.
int threadCount()
{
    return static_cast<int>(QDir("/proc/self/task").count());
}

} // namespace

// The slots must work without a daemon. One bar and nine texts fill the row, the next bar gets -1,
// and the first button still gets 0 because buttons have a row of their own.
TEST(UmbrixWithoutDaemon, KeepsItsSlotsAndNeverWaits)
{
    const UmbrixTestSaver progress;
    const Testing::ManualClock clock;
    EXPECT_EQ(Umbrix::createProgressBar("bar"), 0);
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_EQ(Umbrix::createProgressText("text"), slot);
    EXPECT_EQ(Umbrix::createProgressBar("one too many"), -1);
    EXPECT_EQ(Umbrix::addButton("buttons have their own", "command", false), 0);

    // Slot 1 holds a text, so removing it as a bar frees nothing. Slot 4 is then the only free
    // one.
    Umbrix::removeProgressBar(1);
    Umbrix::removeProgressText(4);
    EXPECT_EQ(Umbrix::createProgressBar("a text is not removed as a bar"), 4);

    Umbrix::setupPaintOffset(1, 2);
    // The offset is not stored without a connection.
    EXPECT_EQ(Umbrix::getPaintOffset(), QPoint());
    EXPECT_EQ(clock.slept(), 0s);

    // The failed search for a daemon is remembered, so one that appears later is not even looked
    // up.
    const Bench::VirtualDaemon lateDaemon;
    Umbrix::raiseProgressWindow();
    EXPECT_EQ(lateDaemon.lookups(), 0);
}

// The first message opens the connection, so the whole window configuration must come before the
// bar is created.
TEST_F(UmbrixTest, SendsTheConfigurationAndThenAWeightedBar)
{
    TAVProperties::setStringProperty("Fonts", "UseFont0", "fonts/../a.ttf");
    TAVProperties::setIntegerProperty("ProgressBar", "ProgressLabelFontSize", 14);
    int steps = 0;
    const auto step = [&steps] { ++steps; };

    Umbrix::executeWithProgressBar(QString::fromUtf8("Prüfen"), {{1, step}, {1, step}, {2, step}});

    // Three of the four fonts keep their defaults; only the label has the size 14 set above.
    const QString font = QFont("Arial", 10, 50).toString() + '|';
    const QStringList expected{
        "screenGeometry=800,600",
        "usingFont=" + QDir::cleanPath(TAVProperties::getDataRoPath() + "/a.ttf"),
        "windowFonts=" + font.repeated(3) + QFont("Arial", 14, 50).toString(),
        "windowIcon=" + TAVProperties::getPicturesPath("mainIcon.bmp"),
        "windowTitle=MainStartup",
        "windowModal=On",
        "windowStyle=4|4|242|#0098e8|#bec4c9|#0098e8|#bec4c9|#bec4c9|#7c8388",
        "windowControls=defaultStyle|-1|#e9e7e3|#6f7579|#404040|#d4d0c8|#000084",
        QString::fromUtf8("create:0;Prüfen update:0;0 update:0;25 update:0;50 update:0;100 remove:0")};
    EXPECT_EQ(received(), expected.join(' '));
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(daemon.bytes().startsWith("<configuration>screenGeometry=800,600</configuration><configuration>"));
    // The umlaut travels as one Latin-1 byte. The literal is split because "fe" would otherwise be
    // read as part of the hexadecimal escape.
    EXPECT_TRUE(daemon.bytes().contains("<progress>create:0;Pr\xFC"
                                        "fen</progress><progress>update:0;0</progress>"));
}

TEST_F(UmbrixTest, RemovesTheBarWhateverTheStepsDo)
{
    // Opens the connection and discards the configuration, so that later calls show only what the
    // test sends.
    received();
    const Umbrix::Step idle = [] {};

    Umbrix::executeWithProgressBar("equal", {idle, idle, idle});
    // Three equal steps give 33.3 and 66.6 percent, cut to 33 and 66.
    EXPECT_EQ(received(), "create:0;equal update:0;0 update:0;33 update:0;66 update:0;100 remove:0");

    Umbrix::executeWithProgressBar("weightless", {{0u, idle}, {0u, idle}});
    EXPECT_EQ(received(), "create:0;weightless update:0;0 update:0;0 update:0;0 remove:0");

    // Calling an empty step throws. The first of the two was done, so the bar stands at 50 and is
    // still removed.
    EXPECT_THROW(Umbrix::executeWithProgressBar("broken", {idle, Umbrix::Step()}), std::bad_function_call);
    EXPECT_EQ(received(), "create:0;broken update:0;0 update:0;50 remove:0");

    Umbrix::executeWithProgressBar("empty", std::vector<Umbrix::Step>());
    EXPECT_EQ(received(), "");
}

// Checks the text of each command, and that slots outside 0 to 9 send nothing.
TEST_F(UmbrixTest, SendsTextsButtonsAndWindowSettings)
{
    received();

    Umbrix::updateProgressBar(-1, 50);
    Umbrix::updateProgressBar(10, 50);
    Umbrix::updateProgressText(Umbrix::createProgressText("a"), "b");
    Umbrix::removeProgressText(0);
    Umbrix::removeButton(Umbrix::addButton("Stop", "stop", false));
    Umbrix::raiseProgressWindow();
    EXPECT_EQ(received(), "addText:0;a updateText:0;b delText:0 addButt:0;Stop delButt:0 activate");

    Umbrix::busyIndicatorShown(3, true);
    Umbrix::busyIndicatorShown(5, true);
    // Slot 5 is still busy, so neither this call nor the one before sends anything.
    Umbrix::busyIndicatorShown(3, false);
    Umbrix::setupBusyIndicator(1, 2, 3, 4, "");
    // The last busy slot goes idle, which sends the final "busyOff".
    Umbrix::busyIndicatorShown(5, false);
    EXPECT_EQ(received(), "busyOn busyIndicator=1|2|3|4|22|empty busyOn busyOff");

    Umbrix::setupButtonIcons("a", "b");
    Umbrix::setupPaintOffset(-3, 7);
    // The icons are expected twice, as setupButtonIcons() sends them in two ways.
    EXPECT_EQ(received(), "buttonIcons=a|b buttonIcons=a|b paintOffset=-3|7");
    EXPECT_EQ(Umbrix::getPaintOffset(), QPoint(-3, 7));
}

// Feeds whole, split and malformed events and expects each valid one to be noted once, in order.
TEST_F(UmbrixTest, RunsEachEventOnceInTheGuiThread)
{
    Recorder recorder;
    // A second installation must be ignored, or each event would be noted twice.
    Umbrix::installProgressButtonCallbackHandler(&recorder);
    ASSERT_EQ(Umbrix::addButton("Stop", "stop", 5, false), 0);
    ASSERT_NO_FATAL_FAILURE(listen());

    // The event breaks off inside "clicked"; its rest follows only after the first event has been
    // handled.
    daemon.sendEventBytes("<event>isShown</event><event>clic");
    ASSERT_TRUE(waitUntil([&] { return !recorder.calls.isEmpty(); }));
    // Nothing may come of the empty slot 1, the slot 10 beyond the row, the stray closing tag or
    // the progress without a total. "isActivated" counts as shown.
    daemon.sendEventBytes("ked:0</event><event>clicked:1</event><event>clicked:10</event>stray</event>"
                          "<event>totalProgress=7</event><event>totalProgress=40|100</event>"
                          "<event>isActivated</event><event>isHidden</event>");

    // "isHidden" was sent last, so everything before it has been handled by now.
    ASSERT_TRUE(waitUntil([&] { return recorder.calls.contains("hidden"); }));
    EXPECT_EQ(recorder.calls.join(','), "shown,stop5,40 of 100,shown,hidden");
}

TEST_F(UmbrixTest, DropsAnEventLongerThanItsBoundAndReadsTheNext)
{
    constexpr int bound = 64 * 1024;
    // Pads the body with 'x' until the event, tags included, has `size` bytes. Without a size
    // there is no padding.
    const auto event = [](const QByteArray& body, int size = 0) {
        const QByteArray opening = "<event>", closing = "</event>";
        const int padding = std::max(0, size - opening.size() - body.size() - closing.size());
        return opening + body + QByteArray(padding, 'x') + closing;
    };
    const auto drops = [] { return Testing::readFile(logFolder() + "/System.log").count("event longer than"); };
    // The log may hold lines from earlier tests, so only the difference counts.
    const int dropsBefore = drops();
    Recorder recorder;
    ASSERT_NO_FATAL_FAILURE(listen());

    // At exactly 65536 bytes the event is read, with one byte more it is dropped, and the short
    // one behind it is read again.
    daemon.sendEventBytes(event("isHidden", bound) + event("isShown", bound + 1) + event("totalProgress=1|2"));
    ASSERT_TRUE(waitUntil([&] { return recorder.calls.contains("1 of 2"); }));
    EXPECT_EQ(recorder.calls.join(','), "hidden,1 of 2");

    // Nothing of the flood is kept past the bound, so the event behind it is not taken for a part of it.
    daemon.sendEventBytes("<event>isHidden" + QByteArray(1 << 20, '<'));
    daemon.sendEventBytes(event("isShown") + event("totalProgress=3|4"));
    ASSERT_TRUE(waitUntil([&] { return recorder.calls.contains("3 of 4"); }));
    EXPECT_EQ(recorder.calls.join(','), "hidden,1 of 2,shown,3 of 4");
    // One drop for the event that is a byte too long and one for the flood, however many pieces it
    // came in.
    EXPECT_EQ(drops() - dropsBefore, 2);
}

// An action may delete its receiver or remove its own button. The latter takes the state's mutex,
// so click() must have released it by then.
TEST_F(UmbrixTest, RunsButtonActionsThatMayChangeTheButtons)
{
    // Static, since the lambda must capture nothing to convert to a function pointer.
    static bool removedItself = false;
    const QPointer<QObject> receiver = new QObject;
    Umbrix::addButton("Delete", receiver, &QObject::deleteLater, false);
    Umbrix::addButton(
        "Once",
        [] {
            // "Delete" took slot 0, so this button is in slot 1.
            Umbrix::removeButton(1);
            removedItself = true;
        },
        false);
    ASSERT_NO_FATAL_FAILURE(listen());

    daemon.sendEventBytes("<event>clicked:0</event>");
    ASSERT_TRUE(waitUntil([&] {
        // deleteLater() only posts an event; this call carries it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return receiver.isNull();
    }));
    // Button 0 is still in place but its receiver is gone. The click on it must do nothing and not
    // hold up the next one.
    daemon.sendEventBytes("<event>clicked:0</event><event>clicked:1</event>");
    EXPECT_TRUE(waitUntil([] { return removedItself; }));
}

// The reading thread must end by itself once the daemon closes the connection, which shows as a
// lower thread count.
TEST_F(UmbrixTest, EndsItsThreadWhenTheDaemonClosesTheEventConnection)
{
    ASSERT_NO_FATAL_FAILURE(listen());
    const int threadsWhileListening = threadCount();
    daemon.closeEventConnection();
    EXPECT_TRUE(waitUntil([&] { return threadCount() < threadsWhileListening; }));
}

TEST_F(UmbrixTest, FallsSilentWhenTheDaemonShutsDown)
{
    Recorder recorder;
    ASSERT_NO_FATAL_FAILURE(listen());
    daemon.sendEventBytes("<event>shutDown</event><event>isHidden</event>");
    // "isHidden" follows "shutDown" in the stream, so once it is noted the shutdown has been read
    // too.
    ASSERT_TRUE(waitUntil([&] { return !recorder.calls.isEmpty(); }));

    // Slots are still handed out after the shutdown, but the offset below is no longer stored.
    EXPECT_EQ(Umbrix::createProgressBar("unseen"), 0);
    Umbrix::setupPaintOffset(1, 2);
    EXPECT_EQ(Umbrix::getPaintOffset(), QPoint());
}

// After a reset the next message reconnects and arrives alone, without the configuration. Once a
// reconnection has failed, no further one is tried.
TEST_F(UmbrixTest, ReconnectsWithoutRepeatingTheConfigurationAndGivesUpForGood)
{
    received();
    daemon.resetCommandConnection();
    Umbrix::raiseProgressWindow();
    EXPECT_EQ(received(), "activate");

    daemon.refuseConnections();
    daemon.resetCommandConnection();
    const auto before = clock.slept();
    Umbrix::raiseProgressWindow();
    Umbrix::raiseProgressWindow();
    // Two seconds for both calls together: the first waits in vain and the second does not wait.
    EXPECT_EQ(clock.slept() - before, 2s);
}

// The first bar costs one lookup and two seconds of waiting; the second costs neither, yet both
// get their slots.
TEST_F(UmbrixTest, TriesADaemonThatRefusesOnlyOnce)
{
    daemon.refuseConnections();
    EXPECT_EQ(Umbrix::createProgressBar("first"), 0);
    EXPECT_EQ(Umbrix::createProgressBar("second"), 1);
    EXPECT_EQ(clock.slept(), 2s);
    EXPECT_EQ(daemon.lookups(), 1);
}

// Values reach only the object registered for their index, as events that carry index and value.
TEST(BarGraphPool, PostsValuesToTheRegisteredObject)
{
    struct Graph : QObject
    {
        void customEvent(QEvent* event) override
        {
            const auto* value = static_cast<CBarGraphEvent*>(event);
            values.emplace_back(value->getId(), value->getVal());
        }

        std::vector<std::pair<unsigned, double>> values;
    } graph;

    EXPECT_EQ(CBarGraphObjPool::getBarGraphId("IdBarGraph"), -1);
    CBarGraphObjPool::setBarGraph(CBarGraphObjPool::getBarGraphId("IdBarGraphRfPowSensMeasRespTimeProgress"), &graph);
    CBarGraphObjPool::setBarGraph(3, &graph);
    // Of these only 2 may deliver, although 3 was given an object too. It comes last, so that a
    // value delivered for another index would show up beside it.
    for (const int index : {-1, 0, 3, 2})
        CBarGraphObjPool::setBarGraphVal(index, 0.5);

    ASSERT_TRUE(waitUntil([&] { return !graph.values.empty(); }));
    EXPECT_EQ(graph.values, (decltype(graph.values){{2, 0.5}}));
}

// Makes changes inside a block with its own saver, then checks that a second daemon meets a client
// that knows nothing of the first.
TEST(UmbrixTestSaver, PutsBackTheSlotsAndWhatTheClientLearntOfTheDaemon)
{
    const TaliqTestSaver properties;
    const Testing::ManualClock clock;
    // Undoes what this test itself does after the block.
    const UmbrixTestSaver outer;
    {
        const Bench::VirtualDaemon daemon;
        // Declared after the daemon, so it closes the connection and restores the state while that
        // daemon still exists.
        const UmbrixTestSaver saver;
        EXPECT_EQ(Umbrix::createProgressBar("during"), 0);
        Umbrix::setupPaintOffset(1, 2);
        ASSERT_TRUE(waitUntil([&] { return daemon.messages().contains("paintOffset=1|2"); }));
    }
    const Bench::VirtualDaemon daemon;
    EXPECT_EQ(Umbrix::createProgressBar("after"), 0);
    EXPECT_EQ(Umbrix::getPaintOffset(), QPoint());
    ASSERT_TRUE(waitUntil([&] { return daemon.messages().contains("create:0;after"); }));
    // The new lookup and the configuration at the front show that the client searched and
    // connected afresh.
    EXPECT_EQ(daemon.lookups(), 1);
    EXPECT_EQ(daemon.messages().value(0), "screenGeometry=800,600");
}
