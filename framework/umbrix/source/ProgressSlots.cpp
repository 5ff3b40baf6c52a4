/*
 * Holds the shared state and the steps on it that need care with its mutex: freeing a slot,
 * placing a button and running a click.
 */
#include "ProgressSlots.h"

namespace VqTolm::Progress {

State& state()
{
    static State state;
    return state;
}

bool isSlot(int slot)
{
    return slot >= 0 && slot < slotCount;
}

// The caller holds the state's mutex, which is not recursive.
void sendBusyState()
{
    sendProgress(state().busy.any() ? "busyOn" : "busyOff", Log::Yes);
}

void release(int slot, Content content, const char* verb, Log log)
{
    if (!isSlot(slot))
        return;
    const std::lock_guard lock(state().mutex);
    // A slot that is empty or holds the other content stays as it is, but the command below is
    // sent all the same.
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
    // Handlers and action run unlocked, since a button that removes itself takes this mutex again.
    // An empty slot gave a button with neither, so nothing runs.
    lock.unlock();

    if (button.command)
        state().buttonHandlers.call(&IProgressButtonCallbackHandler::clicked, button.command, button.value);
    if (button.action)
        button.action();
}

} // namespace VqTolm::Progress
