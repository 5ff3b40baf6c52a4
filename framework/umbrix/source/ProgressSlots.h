/*
 * Defines the state that the calls of Umbrix and the daemon's clicks share, and the search for a
 * free slot in it. Bars and texts share one row of slots and buttons have another, so a bar and a
 * button may both be number 0.
 */
#pragma once

#include "HandlerList.h"
#include "ProgressMessages.h"

#include <umbrix/ProgressCallbackHandlers.h>

#include <QPoint>

#include <array>
#include <bitset>
#include <functional>
#include <mutex>
#include <optional>

namespace VqTolm::Progress {

constexpr int slotCount = 10;
constexpr int noSlot = -1;

enum class Content { Bar, Text };

struct Button
{
    std::function<void()> action;
    // Borrowed: the text must last as long as the button.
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

State& state();

bool isSlot(int slot);
void sendBusyState();

// Takes the lowest free slot: with 0 and 2 taken it returns 1 and sends, say, "create:1;title".
// The command is sent under the lock, so that commands leave in the order in which slots change.
// When all are taken, nothing is sent.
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

void release(int slot, Content content, const char* verb, Log log);
int placeButton(const QString& label, Button button);
void click(int slot);

} // namespace VqTolm::Progress
