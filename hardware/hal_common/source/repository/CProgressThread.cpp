/*
 * Shows progress for a task of known duration by counting time steps, not by measuring the task.
 * run() uses an Umbrix progress bar if it gets one, otherwise a Qt dialog if the application is a
 * QApplication, and otherwise only sleeps through the steps.
 */
#include <hal_common/repository/CProgressThread.h>

#include <common/Numbers.h>
#include <umbrix/Umbrix.h>

#include <QApplication>
#include <QProgressDialog>

#include <memory>
#include <optional>

namespace VqTolm {

namespace {

constexpr int stackSize = 0x100000;

/// Drives a progress dialog from any thread. The dialog itself is only ever touched by the GUI thread.
class RemoteProgressDialog
{
public:
    RemoteProgressDialog(const QString& text, int steps)
    {
        post([text, steps](Dialog& dialog) { dialog = std::make_unique<QProgressDialog>(text, QString(), 0, steps); });
    }

    ~RemoteProgressDialog()
    {
        post([](Dialog& dialog) { dialog.reset(); });
    }

    void setValue(int value)
    {
        post([value](Dialog& dialog) { dialog->setValue(value); });
    }

private:
    using Dialog = std::unique_ptr<QProgressDialog>;

    template <typename Action>
    void post(Action action)
    {
        // Each queued call owns a share of the dialog holder, so it can still run after this
        // object is gone. The calls run in posting order: create, set values, reset.
        const auto call = [dialog = m_dialog, action] { action(*dialog); };
        QMetaObject::invokeMethod(QCoreApplication::instance(), call, Qt::QueuedConnection);
    }

    const std::shared_ptr<Dialog> m_dialog = std::make_shared<Dialog>();
};

} // namespace

CProgressThread::CProgressThread(const char* text, unsigned duration, double step)
    : CBaseThread("ProgressThread", stackSize), m_text(QString::fromLatin1(text)), m_duration(duration), m_step(step)
{}

CProgressThread::~CProgressThread()
{
    // The thread must have ended before the members are destroyed, because run() still reads
    // m_text and m_step.
    stop();
    wait();
}

void CProgressThread::run()
{
    // A duration of 10 with a step of 0.5 gives 20 rounds of 500000 microseconds each; at i = 5
    // the bar shows 25.
    const int steps = toInteger<int>(m_duration / m_step);
    const int bar = Umbrix::createProgressBar(m_text, false);
    std::optional<RemoteProgressDialog> dialog;
    if (bar < 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        dialog.emplace(m_text, steps);

    for (int i = 0; i < steps && !isStopping(); ++i) {
        if (dialog)
            dialog->setValue(i);
        else if (bar >= 0)
            Umbrix::updateProgressBar(bar, static_cast<int>(100LL * i / steps), false);
        usleep(toInteger<unsigned>(m_step * 1e6));
    }

    Umbrix::updateProgressBar(bar, 100, false);
    if (bar >= 0)
        Umbrix::removeProgressBar(bar, false);
}

} // namespace VqTolm
