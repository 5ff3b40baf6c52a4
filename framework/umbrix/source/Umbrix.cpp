/*
 * Turns the calls of a program into commands for the progress daemon and brings the daemon's
 * events back to the installed handlers. Bars, texts and buttons take their slots even without a
 * daemon, and only the commands are lost then. Busy flags and the paint offset, by contrast,
 * change only while connected. Calls that change the shared state hold its mutex until their
 * command is sent.
 */
#include <umbrix/Umbrix.h>

#include "DaemonConnection.h"
#include "ProgressMessages.h"
#include "ProgressSlots.h"
#include "WindowConfiguration.h"

#include <taliq/TAVProperties.h>
#include <umbrix/ProgressCallbackHandlers.h>

#include <QPointer>

namespace VqTolm {

using namespace Progress;

// Returns the slot for the later calls, or -1 when bars and texts together fill the row. That -1
// may be passed on: updates and removal ignore it.
int Umbrix::createProgressBar(const QString& title, bool)
{
    return occupy(state().progress, Content::Bar, "create", title, Log::Yes);
}

void Umbrix::updateProgressBar(int slot, int percent, bool)
{
    if (isSlot(slot))
        sendProgress(slotCommand("update", slot) + ';' + QString::number(percent), Log::No);
}

void Umbrix::removeProgressBar(int slot, bool)
{
    release(slot, Content::Bar, "remove", Log::Yes);
}

int Umbrix::createProgressText(const QString& text, bool)
{
    return occupy(state().progress, Content::Text, "addText", text, Log::No);
}

void Umbrix::updateProgressText(int slot, const QString& text, bool)
{
    if (isSlot(slot))
        sendProgress(slotCommand("updateText", slot) + ';' + text, Log::No);
}

void Umbrix::removeProgressText(int slot, bool)
{
    release(slot, Content::Text, "delText", Log::No);
}

// The guarded pointer turns null when the receiver is destroyed, so a later click on the button
// does nothing.
int Umbrix::addButton(const QString& label, QObject* receiver, void (QObject::*action)(), bool)
{
    return placeButton(label, {[target = QPointer<QObject>(receiver), action] {
                           if (target && action)
                               (target.data()->*action)();
                       }});
}

// A null function makes an empty action, which a click skips.
int Umbrix::addButton(const QString& label, void (*function)(), bool)
{
    return placeButton(label, {function});
}

// Without an action of its own, the button reports `command` and `value` to the installed button
// handlers. Only the pointer to `command` is kept.
int Umbrix::addButton(const QString& label, const char* command, int value, bool)
{
    return placeButton(label, {nullptr, command, value});
}

int Umbrix::addButton(const QString& label, const char* command, bool flag)
{
    return addButton(label, command, 0, flag);
}

void Umbrix::removeButton(int slot, bool)
{
    if (!isSlot(slot))
        return;
    const std::lock_guard lock(state().mutex);
    state().buttons[slot].reset();
    sendProgress(slotCommand("delButt", slot), Log::Yes);
}

// The daemon hears only of the first slot to become busy and the last to become idle. With 3 on, 5
// on, 3 off, 5 off, "busyOn" goes out at the first step and "busyOff" at the last.
void Umbrix::busyIndicatorShown(int slot, bool shown)
{
    if (!connected() || !isSlot(slot))
        return;
    const std::lock_guard lock(state().mutex);
    const bool wasBusy = state().busy.any();
    state().busy[slot] = shown;
    if (state().busy.any() != wasBusy)
        sendBusyState();
}

void Umbrix::setupBusyIndicator(int a, int b, int c, int d, const QString& picture)
{
    if (!connected())
        return;
    // Read at the first call that finds a connection; later changes of the property have no
    // effect.
    static const int bottomMargin = TAVProperties::getIntegerProperty("ProgressBar", "busyProgressBottomMargin", 22);
    const QString geometry = QString::asprintf("%d|%d|%d|%d|%d|", a, b, c, d, bottomMargin);
    const std::lock_guard lock(state().mutex);
    send(configurationMessage("busyIndicator", geometry + (picture.isEmpty() ? "empty" : picture)), Log::Yes);
    // Repeats the present busy state after the new geometry, under the same lock, so that no
    // change of a flag comes between the two.
    sendBusyState();
}

void Umbrix::setupButtonIcons(const QString& first, const QString& second)
{
    if (!connected())
        return;
    const QString message = configurationMessage("buttonIcons", first + '|' + second);
    // A connected daemon gets this message twice, first by a call that does not reconnect and then
    // by the usual way.
    DaemonConnection::instance().sendWithoutReconnecting(message);
    send(message, Log::Yes);
}

void Umbrix::setupPaintOffset(int x, int y)
{
    if (!connected())
        return;
    // Past the check above, so without a daemon the earlier offset stays in force.
    const std::lock_guard lock(state().mutex);
    state().paintOffset = {x, y};
    send(configurationMessage("paintOffset", QString::asprintf("%d|%d", x, y)), Log::Yes);
}

QPoint Umbrix::getPaintOffset()
{
    const std::lock_guard lock(state().mutex);
    return state().paintOffset;
}

void Umbrix::raiseProgressWindow()
{
    sendProgress("activate", Log::No);
}

// Starts the delivery of events, in the thread that calls this. The sinks capture nothing and
// reach the handlers through the static state, so handlers may be installed before or after.
void Umbrix::thisIsGuiThread()
{
    using Handler = IProgressBarCallbackHandler;
    DaemonEventSinks sinks;
    sinks.windowShown = [](bool shown) { state().progressHandlers.call(&Handler::windowShown, shown); };
    sinks.totalProgress = [](int value, int total) {
        state().progressHandlers.call(&Handler::totalProgress, value, total);
    };
    sinks.clicked = click;
    DaemonConnection::instance().startListening(std::move(sinks));
}

// The handler is borrowed and must be removed before it is destroyed. A null or repeated one is
// ignored.
void Umbrix::installProgressCallbackHandler(IProgressBarCallbackHandler* handler)
{
    state().progressHandlers.install(handler);
}

// Waits while another thread is calling the handlers, so the caller must not hold a lock that a
// handler needs.
void Umbrix::removeProgressCallbackHandler(IProgressBarCallbackHandler* handler)
{
    state().progressHandlers.remove(handler);
}

void Umbrix::installProgressButtonCallbackHandler(IProgressButtonCallbackHandler* handler)
{
    state().buttonHandlers.install(handler);
}

void Umbrix::removeProgressButtonCallbackHandler(IProgressButtonCallbackHandler* handler)
{
    state().buttonHandlers.remove(handler);
}

} // namespace VqTolm
