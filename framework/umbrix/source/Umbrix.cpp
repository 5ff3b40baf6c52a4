#include <umbrix/Umbrix.h>

#include "DaemonConnection.h"
#include "HandlerList.h"
#include "WindowConfiguration.h"

#include <fennox/Log.h>
#include <taliq/TAVProperties.h>
#include <umbrix/ProgressCallbackHandlers.h>

#include <QPointer>
#include <QScopeGuard>

#include <array>
#include <bitset>
#include <optional>

namespace VqTolm {

namespace {

constexpr int slotCount = 10;
constexpr int noSlot = -1;

enum class Content { Bar, Text };
enum class Log { No, Yes };

struct Button
{
    std::function<void()> action;
    const char* command = nullptr;
    int value = 0;
};

template <typename T>
using Slots = std::array<std::optional<T>, slotCount>;

struct State
{
    /// Guards all but the handlers. It is taken before the connection's mutex, never after it.
    std::mutex mutex;
    Slots<Content> progress;
    Slots<Button> buttons;
    std::bitset<slotCount> busy;
    QPoint paintOffset;
    HandlerList<IProgressBarCallbackHandler> progressHandlers;
    HandlerList<IProgressButtonCallbackHandler> buttonHandlers;
};

State& state()
{
    static State state;
    return state;
}

bool isSlot(int slot)
{
    return slot >= 0 && slot < slotCount;
}

bool connected()
{
    return DaemonConnection::instance().open();
}

void send(const QString& message, Log log)
{
    if (!connected())
        return;
    DaemonConnection::instance().send(message);
    if (log == Log::Yes)
        driLog(__FILE__, __LINE__, "%s\n", message.toLatin1().constData());
}

void sendProgress(const QString& body, Log log)
{
    send("<progress>" + body + "</progress>", log);
}

void sendBusyState()
{
    sendProgress(state().busy.any() ? "busyOn" : "busyOff", Log::Yes);
}

QString slotCommand(const QString& verb, int slot)
{
    return verb + ':' + QString::number(slot);
}

template <typename T>
int occupy(Slots<T>& places, T content, const char* verb, const QString& text, Log log)
{
    const std::lock_guard lock(state().mutex);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!places[slot]) {
            places[slot] = std::move(content);
            sendProgress(slotCommand(verb, slot) + ';' + text, log);
            return slot;
        }
    }
    return noSlot;
}

void release(int slot, Content content, const char* verb, Log log)
{
    if (!isSlot(slot))
        return;
    const std::lock_guard lock(state().mutex);
    if (state().progress[slot] == content)
        state().progress[slot].reset();
    sendProgress(slotCommand(verb, slot), log);
}

int placeButton(const QString& label, Button button)
{
    return occupy(state().buttons, std::move(button), "addButt", label, Log::Yes);
}

void click(int slot)
{
    if (!isSlot(slot))
        return;
    // A copy, so that handlers and action are free to add and remove buttons.
    std::unique_lock lock(state().mutex);
    const Button button = state().buttons[slot].value_or(Button());
    lock.unlock();

    if (button.command)
        state().buttonHandlers.call(&IProgressButtonCallbackHandler::clicked, button.command, button.value);
    if (button.action)
        button.action();
}

} // namespace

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

int Umbrix::addButton(const QString& label, QObject* receiver, void (QObject::*action)(), bool)
{
    return placeButton(label, {[target = QPointer<QObject>(receiver), action] {
                           if (target && action)
                               (target.data()->*action)();
                       }});
}

int Umbrix::addButton(const QString& label, void (*function)(), bool)
{
    return placeButton(label, {function});
}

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
    static const int bottomMargin = TAVProperties::getIntegerProperty("ProgressBar", "busyProgressBottomMargin", 22);
    const QString geometry = QString::asprintf("%d|%d|%d|%d|%d|", a, b, c, d, bottomMargin);
    const std::lock_guard lock(state().mutex);
    send(configurationMessage("busyIndicator", geometry + (picture.isEmpty() ? "empty" : picture)), Log::Yes);
    sendBusyState();
}

void Umbrix::setupButtonIcons(const QString& first, const QString& second)
{
    if (!connected())
        return;
    const QString message = configurationMessage("buttonIcons", first + '|' + second);
    DaemonConnection::instance().sendWithoutReconnecting(message);
    send(message, Log::Yes);
}

void Umbrix::setupPaintOffset(int x, int y)
{
    if (!connected())
        return;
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

void Umbrix::installProgressCallbackHandler(IProgressBarCallbackHandler* handler)
{
    state().progressHandlers.install(handler);
}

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

void Umbrix::executeWithProgressBar(const QString& title, const std::vector<std::pair<unsigned, Step>>& steps)
{
    if (steps.empty())
        return;
    double total = 0;
    for (const auto& [weight, step] : steps)
        total += weight;

    const int bar = createProgressBar(title);
    const auto removal = qScopeGuard([bar] { removeProgressBar(bar); });
    updateProgressBar(bar, 0);
    double done = 0;
    for (const auto& [weight, step] : steps) {
        step();
        done += weight;
        updateProgressBar(bar, total == 0 ? 0 : static_cast<int>(done * 100 / total));
    }
}

void Umbrix::executeWithProgressBar(const QString& title, const std::vector<Step>& steps)
{
    std::vector<std::pair<unsigned, Step>> weighted;
    for (const Step& step : steps)
        weighted.emplace_back(1, step);
    executeWithProgressBar(title, weighted);
}

} // namespace VqTolm
