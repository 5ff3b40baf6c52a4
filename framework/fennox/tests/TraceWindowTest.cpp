/*
 * Drives the trace window as a user would, with clicks, keys, menus and dialogs, and checks the
 * shown text, the written files and the hooks called. Menus and modal dialogs run their own event
 * loops, so an answer is booked on a timer before the action that opens them. The fixture starts
 * the utility, traces one line, waits for the window and empties it, so the tests begin with a
 * blank view. Traced lines arrive later than the call that sends them, and a test waits for the
 * last one before it compares the whole text. One test does without the fixture, because it
 * expects no window.
 */
#include "window/DebugWindow.h"
#include "window/ParameterBox.h"
#include "window/QProtocolWidget.h"
#include "window/SettingsDialog.h"
#include "window/TimeTable.h"

#include <fennox/FennoxTestSaver.h>
#include <fennox/IHookInterface.h>
#include <fennox/IKeyInterface.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/Files.h>
#include <testing/ManualClock.h>
#include <testing/Wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace VqTolm {
namespace {

// Hidden windows are found too, so a caller that needs a visible one must check that itself. Null
// when there is none of this type.
template <typename Window>
Window* findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget))
            return window;
    }
    return nullptr;
}

/// Answers the menu or modal dialog that `find` gives once it is open. It looks until the limit or until the test ends,
/// so that one that never opens fails its own test and is not taken for one of the next. Whatever is still open when
/// the limit has passed, and what the answer leaves open, is closed with a failure: nobody else would answer it, and
/// the test would wait in its event loop for ever.
void answerNext(const std::function<QWidget*()>& find, const QString& what, const std::function<void(QWidget&)>& answer,
                const QDeadlineTimer& limit)
{
    constexpr std::chrono::milliseconds lookAgain(5);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The lambda outlives this call and therefore holds copies. It runs in whichever event loop is
    // active, also in that of the menu or dialog it waits for.
    QTimer::singleShot(lookAgain, [=] {
        if (testing::UnitTest::GetInstance()->current_test_info() != test)
            return;
        // The answer may delete the widget; the QPointer is then null and the check for an open
        // one is skipped.
        if (const QPointer<QWidget> widget = find()) {
            answer(*widget);
            if (widget && widget->isVisible()) {
                ADD_FAILURE() << qPrintable(what) << " stayed open after its answer";
                widget->close();
            }
        } else if (limit.hasExpired()) {
            ADD_FAILURE() << "No " << qPrintable(what) << " opened";
            for (QWidget* open : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (open)
                    open->close();
            }
        } else {
            // The limit is handed on unchanged, so it runs from the first call and not from the
            // latest look.
            answerNext(find, what, answer, limit);
        }
    });
}

constexpr std::chrono::seconds answerLimit(30);

/// Fills in and accepts the dialog that is opened next.
void inNextDialog(const std::function<void(QDialog&)>& action)
{
    // Another kind of modal widget gives null here and is passed over, which also makes the
    // static_cast below valid.
    answerNext([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }, "dialog",
               [action](QWidget& widget) {
                   auto& dialog = static_cast<QDialog&>(widget);
                   action(dialog);
                   dialog.accept();
               },
               QDeadlineTimer(answerLimit));
}

// The dialog must contain a line edit; the first one found gets the text.
void typeInNextDialog(const QString& text)
{
    inNextDialog([text](QDialog& dialog) { dialog.findChild<QLineEdit*>()->setText(text); });
}

class TraceWindow : public testing::Test, public IHookInterface
{
protected:
    void SetUp() override
    {
        // The dialogs that Qt draws itself consist of widgets, so findChild can reach their line
        // edits; those of the platform do not.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        TAVUtility::initUtility();
        trace("first");
        // The assignment inside the condition is intended: it keeps the window once it is found.
        // If none appears, the assertion leaves SetUp before the null pointer is used, and the
        // test body is skipped.
        ASSERT_TRUE(Testing::waitUntil([&] { return (window = findWindow<DebugWindow>()); }));
        view = &window->view();
        view->clear();
    }

    void TearDown() override
    {
        // Comes before the shutdown, so that nothing the shutdown sets off is reported to this
        // object. It also runs for tests that have installed no hook.
        Debug::removeHook(this);
        TAVUtility::exitUtility();
    }
    // The calls are strung together without a separator, so one comparison covers their order,
    // number and parameters.
    void hook(const char* key, const char* parameters) override { hooks += QString("%1(%2)").arg(key, parameters); }

    // Level 0 is shown as "Critical" in front of the text, which is why the expected texts begin
    // with that word.
    static void trace(const QString& text) { Debug::println(Debug::kernelModule, 0, text); }

    bool shows(const QString& text) const
    {
        return Testing::waitUntil([&] { return view->getText().contains(text); });
    }

    /// `next` prepares for what the entry opens.
    void choose(
        const char* button, const QString& entry, const std::function<void()>& next = [] {})
    {
        // Booked before the click at the end, because the click may not return until the menu has
        // closed.
        answerNext([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                   QString("menu of the button %1").arg(button),
                   [=](QWidget& widget) {
                       auto& menu = static_cast<QMenu&>(widget);
                       const QList<QAction*> actions = menu.actions();
                       const auto chosen = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
                           return action->text() == entry && action->isEnabled();
                       });
                       // The menu is closed here, since nothing else would end its event loop.
                       if (chosen == actions.end()) {
                           ADD_FAILURE() << "The menu of the button " << button << " offers no " << qPrintable(entry);
                           menu.close();
                           return;
                       }
                       menu.setActiveAction(*chosen);
                       // The key below may open a modal dialog at once, so the answer to that
                       // dialog has to be booked before it.
                       next();
                       QTest::keyClick(&menu, Qt::Key_Return);
                   },
                   QDeadlineTimer(answerLimit));
        window->findChild<QPushButton*>(button)->click();
    }

    // Members are destroyed in reverse order, so the folder still exists while the two savers
    // below end.
    Testing::TemporaryFolder folder;
    // The window that a test opens closes with it.
    const TaliqTestSaver properties;
    const FennoxTestSaver traceState;
    DebugWindow* window = nullptr;
    QProtocolWidget* view = nullptr;
    QString hooks;
};

TEST_F(TraceWindow, ShowsLinesOfOtherThreadsInOrderAndSavesThem)
{
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    QStringList expected;
    // The main thread stands in join and handles no events meanwhile, so tracing must not wait for
    // the window. The join also makes `expected` complete before it is read.
    std::thread([&] {
        for (int line = 0; line < 1234; ++line) {
            trace(QString::number(line));
            expected << "Critical " + QString::number(line);
        }
    }).join();
    ASSERT_TRUE(shows("1233"));
    EXPECT_EQ(window->findChild<QPushButton*>("clearlog")->toolTip(), "1234 lines inside log");

    choose("settings", "Save to File...", [&] { typeInNextDialog(folder.path("saved.log")); });
    EXPECT_EQ(Testing::readFile(folder.path("saved.log")), expected.join("\r\n").toLatin1());

    window->outputOff();
    EXPECT_FALSE(Debug::isActive(Debug::kernelModule, 0, 0));
    // This switches the output on again. The next line is appended to the old ones, so
    // Debug::clear has left the view alone; after setDisplayFlags(-13) it empties it.
    window->outputOff(true);
    Debug::clear();
    trace("kept");
    ASSERT_TRUE(shows("1233\nCritical kept"));
    Debug::setDisplayFlags(-13);
    Debug::clear();
    trace("alone");
    ASSERT_TRUE(shows("alone"));
    EXPECT_EQ(view->getText(), "Critical alone");
}

TEST_F(TraceWindow, FindsMarksAndCopies)
{
    view->appendText("needle\n" + QString("hay\n").repeated(500) + "pin needle\n");
    // One needle line, 500 hay lines and one pin line make 502; the last line break begins an
    // empty one, number 503.
    EXPECT_EQ(view->buffer().lineCount(), 503);

    typeInNextDialog("needle");
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
    EXPECT_GT(view->verticalScrollBar()->value(), 490);

    // Only the first line of the file counts: if "hay" became a pattern, the copy below would hold
    // all 500 hay lines. The empty entry between the bars is dropped, as the file saved later
    // shows.
    Testing::writeFile(folder.path("in.dbgfilt"), "pin||needle\r\nhay\n");
    typeInNextDialog(folder.path("in.dbgfilt"));
    QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    typeInNextDialog("1");
    QTest::keyClick(view, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(view, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // With a context of 1, the first match brings the hay after it, and the last one brings the
    // hay before it and the empty line behind it, hence the line break at the end.
    EXPECT_EQ(QApplication::clipboard()->text(), "needle\nhay\nhay\npin needle\n");
    typeInNextDialog(folder.path("out"));
    view->executeCommand(QProtocolWidget::SaveMarkers);
    EXPECT_EQ(Testing::readFile(folder.path("out.dbgfilt")), "pin|needle\n");

    // The found line is gone after this.
    view->clear();
    // Searching, selecting and copying must cope with an empty view although a text to find is
    // still known.
    for (const int command : {QProtocolWidget::FindPrevious, QProtocolWidget::SelectAll, QProtocolWidget::Copy})
        view->executeCommand(command);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, {30, 30});
    // Renders the view at once, so the empty buffer is painted as well.
    view->grab();
    EXPECT_EQ(view->getText(), "");
}

TEST_F(TraceWindow, TheSelectionFollowsWhatIsPainted)
{
    // Makes the text wider than the view, so that it can be scrolled sideways.
    const QString longLine(2000, 'x');
    view->appendText("\x1B[31m0123456789\n" + longLine);
    view->executeCommand(QProtocolWidget::ShowLineNumbers);
    view->horizontalScrollBar()->setValue(1);
    // A point just inside the character that follows `characters`, in the first line. "2 " is the
    // width of the line numbers, and one scroll step moves the text by the point size. With 7
    // pixels for each character and 9 points, "012" gives 14 + 21 - 9 + 1 = 27.
    const auto before = [&](const char* characters) {
        const QFontMetrics metrics = view->fontMetrics();
        return QPoint(
            metrics.horizontalAdvance("2 ") + metrics.horizontalAdvance(characters) - view->font().pointSize() + 1, 2);
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, before("012"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, before("0123456"));
    // The first click lies before character 3 and the second before character 7, so 3 to 6 are
    // selected. The colour sequence takes no part in the counting.
    EXPECT_EQ(view->getText(), "3456");
    view->executeCommand(QProtocolWidget::SelectAll);
    EXPECT_EQ(view->getText(), "0123456789\n" + longLine);
}

TEST_F(TraceWindow, SettingsComeBackFromAFileAndAsDefaults)
{
    const char* classes[] = {"Callback", "<state, changes:>", "other"};
    Debug::setMessageClassDescriptions(Debug::kernelModule, 3, classes);
    Debug::installHook("FennoxEnabledClassesChangedHook", this);
    // This dialog is not modal: no answer is booked for it, and the test keeps using it to the
    // end.
    choose("settings", "Configure Messages...");
    auto* dialog = findWindow<SettingsDialog>();
    ASSERT_TRUE(dialog);

    auto* modules = dialog->findChild<QListWidget*>("moduleList");
    // Picks the second module, Kernel; the class list and the level below then apply to it.
    QTest::mouseClick(modules->viewport(), Qt::LeftButton, {}, modules->visualItemRect(modules->item(1)).center());
    for (const int row : {0, 1})
        dialog->findChild<QListWidget*>("classesList")->item(row)->setCheckState(Qt::Checked);
    EXPECT_EQ(hooks, QString("FennoxEnabledClassesChangedHook(2)").repeated(2));
    QTest::keyClick(dialog->findChild<QComboBox*>("messageLevel"), Qt::Key_Down);
    dialog->findChild<QCheckBox*>("moduleCheck")->click();
    // Booked first, because setFilter opens a modal dialog and returns after it has been answered.
    inNextDialog([](QDialog& filter) {
        filter.findChild<QListWidget*>()->findItems("Kernel|Error", Qt::MatchExactly).at(0)->setCheckState(Qt::Checked);
        filter.findChild<QLineEdit*>()->setText("w[ao]nted");
    });
    dialog->setFilter();

    typeInNextDialog(folder.path("trace"));
    dialog->saveSettings();
    // A comma separates the classes in the file, so the one inside a class name is left out.
    // Loading must still find the class by the shortened name.
    EXPECT_EQ(Testing::readFile(folder.path("trace.dbgcfg")),
              "Fennox;0;\nKernel;1;Callback,<state changes:>,\nUtilities;0;\n");
    const QString outputFile = folder.path("\u03A9.log");
    Debug::setOutputFileName(outputFile);
    choose("settings", "Make Default");

    // Silences the module, so that lines appear again only if the settings really come back.
    const auto forgetModule = [] {
        Debug::setClippingLevel(Debug::kernelModule, -1);
        Debug::enableClasses(Debug::kernelModule, "none");
    };
    // Only the last line may pass: it has level 1, shown as Error, and fits the pattern. The first
    // has level 0, the second level 2, and the third has level 0 and does not fit. Lines arrive in
    // order, so any line wrongly let through is already in the view when the last one is.
    const auto expectSettings = [&] {
        view->clear();
        trace("wanted at another level");
        Debug::println(Debug::kernelModule, 2, "wanted in another class", 1);
        Debug::println(Debug::kernelModule, 0, "refused by the pattern", 1);
        Debug::println(Debug::kernelModule, 1, "wanted", 1);
        ASSERT_TRUE(shows("wanted"));
        EXPECT_EQ(view->getText(), "Kernel <state, changes:> Error wanted");
    };

    forgetModule();
    typeInNextDialog(folder.path("trace.dbgcfg"));
    dialog->loadSettings();
    expectSettings();

    // The second way back: everything is reset between shutdown and start, so what expectSettings
    // sees can only come from the stored defaults.
    TAVUtility::exitUtility();
    forgetModule();
    Debug::setDisplayFlags(-10);
    Debug::setLevelFilter({});
    Debug::setOutputFilter({});
    Debug::setOutputFileName({});
    TAVProperties::setAppRwPath({}); // reads the files again
    TAVUtility::initUtility();
    expectSettings();
    EXPECT_EQ(Debug::getOutputFileName(), outputFile);
    // A new window takes over the stored position and size.
    EXPECT_EQ(DebugWindow().geometry(), window->geometry());
}

TEST_F(TraceWindow, RunsHooksWithCompletedParametersAndOffersKeysToTheHandler)
{
    struct Keys : IKeyInterface
    {
        bool keyEvent(int key, int) override { return key == Qt::Key_Escape && consumes; }
        void windowShown(QWidget*, bool isShown) override { shown = isShown; }
        void windowActivated(QWidget*, bool) override {}
        bool consumes = true;
        bool shown = false;
    } keys;
    Debug::installHook("FennoxWindowClosedHook", this);
    Debug::installHook("Calibrate", this);
    Debug::setKeyboardHandler(&keys);
    // A handler set while the window is already open is still told that it is shown.
    ASSERT_TRUE(Testing::waitUntil([&] { return keys.shown; }));

    auto* input = window->findChild<QLineEdit*>();
    input->setText("abcdef");
    // Hands the typed text to Calibrate as its parameters and remembers it: the single letter
    // typed next is completed to "abcdef". The added part is selected, so one Backspace removes
    // it.
    window->hook();
    input->clear();
    QTest::keyClick(input, 'a');
    ASSERT_TRUE(Testing::waitUntil([&] { return input->selectedText() == "bcdef"; }));
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_EQ(input->text(), "a");

    QTest::keyPress(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // A key the handler does not consume reaches the window, where Escape closes it, tells the
    // handler and calls the hook for closing.
    keys.consumes = false;
    QTest::keyPress(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible() || keys.shown);
    EXPECT_EQ(hooks, "Calibrate(abcdef)FennoxWindowClosedHook()");
    // `keys` ends with this function, before TearDown runs, so the handler must be taken back
    // here.
    Debug::setKeyboardHandler(nullptr);
}

TEST_F(TraceWindow, ReportsLeaksAndMethodTimesOfTheChosenSources)
{
    choose("analyze", "Enable Analysis Tools");
    choose("analyze", "Tracking Memory Leaks");
    choose("analyze", "Tracking Method Execution");
    {
        // The clock stands still unless it is advanced, so the measured times are exact. It is
        // replaced in this block alone.
        Testing::ManualClock clock;
        for (const auto& [method, microseconds] : {std::pair{"fast", 10}, {"slow", 50}, {"slow", 40}}) {
            // The timer ends with the loop body, after the advance, and so measures just that
            // step. The backslash in the path checks that this file and "dir/mine.cpp" below count
            // as one source.
            const MethodTimer timer("dir\\mine.cpp", method);
            clock.advance(std::chrono::microseconds(microseconds));
        }
    }
    // Only the addresses matter; nothing is allocated. Block 1 is untracked again and block 2
    // belongs to a source that is not chosen, so one leak remains.
    const int blocks[3] = {};
    trackAllocation(&blocks[0], 4, "dir/mine.cpp", 7);
    trackAllocation(&blocks[1], 5, "dir/mine.cpp", 8);
    trackAllocation(&blocks[2], 6, "other.cpp", 9);
    untrackAllocation(&blocks[1]);

    choose("analyze", "Select Sources...", [] {
        inNextDialog([](QDialog& dialog) {
            // An empty text is contained in every other, so this gives all rows.
            for (QListWidgetItem* row : dialog.findChild<QListWidget*>()->findItems({}, Qt::MatchContains))
                row->setCheckState(row->text() == "mine.cpp" ? Qt::Checked : Qt::Unchecked);
        });
    });
    EXPECT_EQ(TAVProperties::getStringProperty("Fennox", "LeakAnalysisSources"), "mine.cpp;");
    choose("analyze", "Dump Results...");
    ASSERT_TRUE(shows("<#Fennox#>  dir/mine.cpp(7): leak of 4 bytes"));
    EXPECT_EQ(view->getText().count("leak"), 1);

    auto* table = findWindow<TimeTable>();
    ASSERT_TRUE(table && table->isVisible());
    const auto rowText = [model = table->model()](int row) {
        QStringList cells;
        for (const int column : {0, 1, 2, 3, 4, 5, 7})
            cells << model->index(row, column).data().toString();
        return cells.join(' ');
    };
    // Column 3 is a share in percent: slow took 50 + 40 of the 100 microseconds, hence 90, with a
    // mean of 45 over 2 calls. Fast took the remaining 10.
    EXPECT_EQ(rowText(0), "true slow 2 90 45 0 100");
    EXPECT_EQ(rowText(1), "true fast 1 10 10 0 100");

    table->model()->setData(table->model()->index(0, TimeTable::Selected), false);
    choose("analyze", "Dump Results...");
    // Without slow, the 10 microseconds of fast are the whole, so its share rises to 100 while its
    // mean stays 10. The method left out moves to the end with zeros.
    EXPECT_EQ(rowText(0), "true fast 1 100 10 0 100");
    EXPECT_EQ(rowText(1), "false slow 0 0 0 0 0");
}

TEST(SuppressedTraceWindow, StaysClosedEvenForLinesFromBeforeTheSettingsWereRead)
{
    const TaliqTestSaver properties;
    const FennoxTestSaver traceState;
    Debug::initDebug();
    Debug::println(Debug::kernelModule, 0, "early");
    TAVProperties::setIntegerProperty("Fennox", "noWindowOutput", 1);
    TAVUtility::initUtility();
    // Runs whatever has been queued; otherwise the check could pass merely because a window had
    // not been opened yet.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(findWindow<DebugWindow>());
    TAVUtility::exitUtility();
}

} // namespace
} // namespace VqTolm
