/*
 * Checks the optional debug window: it stays closed by default, opens after one stored setting and
 * a restart, and goes on logging when the multiplier is plugged in again. The log is read through
 * the clipboard, so copyLog() needs an open window and overwrites what the clipboard held.
 */
#include "Workbench.h"

#include <taliq/TAVProperties.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QtTest/qtestkeyboard.h>

namespace VqTolm::Testing {
namespace {

using Trace = Workbench;

QWidget* traceWindow()
{
    // Searched by title among the top-level windows, as the fixture is not asked for it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Signal Generator Debug Output")
            return window;
    }
    return nullptr;
}

QString copyLog()
{
    auto* log = traceWindow()->findChild<QAbstractScrollArea*>({}, Qt::FindDirectChildrenOnly);
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

TEST_F(Trace, TheWindowIsOffAsShipped)
{
    start(Preset::fixedLevel);
    // Delivers what is still queued, so that a window about to open would not be missed.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(traceWindow());
}

TEST_F(Trace, OneSettingOpensTheWindowWhichFollowsTheUsbThreadAndDoesNotKeepTheProgramAlive)
{
    // The module load list names the instrument, and with it the folder of the stored settings.
    start(Preset::fixedLevel);
    // The setting is a negative one, so 0 turns the window on. It takes effect at the next start.
    TAVProperties::setIntegerProperty("Fennox", "noWindowOutput", 0);
    quit();

    start(Preset::fixedLevel);
    ASSERT_TRUE(waitUntil([] { return traceWindow() != nullptr; }));
    const int connections = copyLog().count("connectUsbOrv()");
    unplug();
    plug();
    // The log held such lines before, so only a higher count proves that the new connection was
    // logged.
    EXPECT_TRUE(waitUntil([&] { return copyLog().count("connectUsbOrv()") > connections; }));
    quit();
}

} // namespace
} // namespace VqTolm::Testing
