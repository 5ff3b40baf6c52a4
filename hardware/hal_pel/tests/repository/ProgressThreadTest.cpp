/*
 * Checks that a progress thread shows a dialog when no progress bar is free, and that it returns
 * its bar once its time is up. Both tests share the program-wide pool of bars, so each must give
 * back what it takes.
 */
#include "support/HalFixture.h"

#include <hal_common/repository/CProgressThread.h>
#include <testing/ManualClock.h>
#include <testing/Wait.h>
#include <umbrix/Umbrix.h>

#include <QApplication>
#include <QProgressDialog>
#include <QScopeGuard>

namespace VqTolm {
namespace {

using namespace Testing;
using ProgressThread = HalFixture;

QProgressDialog* findDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
            return dialog;
    }
    return nullptr;
}

TEST_F(ProgressThread, WithoutABarADialogOfTheGuiThreadAdvancesUntilTheStop)
{
    std::vector<int> taken;
    // Takes bars until a negative slot says that none is left, which forces the thread to use a
    // dialog.
    for (int slot = Umbrix::createProgressBar("Taken"); slot >= 0; slot = Umbrix::createProgressBar("Taken"))
        taken.push_back(slot);
    // Runs even when the ASSERT below leaves the test early.
    const auto giveBack = qScopeGuard([&] {
        for (const int slot : taken)
            Umbrix::removeProgressBar(slot);
    });
    CProgressThread thread("Configuring PCI FPGA", 1000, 0.01);
    thread.start();

    ASSERT_TRUE(waitUntil([] { return findDialog() && findDialog()->value() > 0; }));
    EXPECT_EQ(findDialog()->thread(), qApp->thread());
    EXPECT_EQ(findDialog()->labelText(), "Configuring PCI FPGA");
    // 1000 divided by the step 0.01.
    EXPECT_EQ(findDialog()->maximum(), 100000);

    thread.stop();
    EXPECT_TRUE(waitUntil([&] { return !thread.running() && !findDialog(); }));
}

TEST_F(ProgressThread, GivesItsBarBackWhenTheDurationIsOver)
{
    const ManualClock clock;
    CProgressThread thread("Waiting", 2, 0.25);
    thread.start();
    thread.wait();
    // Lets work queued for the GUI thread finish before the dialog is looked for.
    QCoreApplication::processEvents();

    EXPECT_EQ(clock.slept(), std::chrono::seconds(2));
    EXPECT_EQ(findDialog(), nullptr);
    // Slot 0 is free again only if the thread returned it.
    const int next = Umbrix::createProgressBar("Next");
    EXPECT_EQ(next, 0);
    Umbrix::removeProgressBar(next);
}

} // namespace
} // namespace VqTolm
