/*
 * Lets a test change the progress state and the connection's knowledge of the daemon and have both
 * put back at the end of a scope. The constructor copies the fields under their mutexes and the
 * destructor writes them back, closing a connection that was opened in between. The mutexes of
 * state and connection are held one after the other, not together.
 */
#include <umbrix/UmbrixTestSaver.h>

#include "DaemonConnection.h"
#include "ProgressSlots.h"

namespace VqTolm {

struct UmbrixTestSaver::Copy
{
    // All that the progress state holds but its mutexes.
    Progress::Slots<Progress::Content> progress;
    Progress::Slots<Progress::Button> buttons;
    std::bitset<Progress::slotCount> busy;
    QPoint paintOffset;
    // Borrowed pointers: a handler installed when the copy is made must outlive the saver, or a
    // dead one is put back.
    QList<IProgressBarCallbackHandler*> progressHandlers;
    QList<IProgressButtonCallbackHandler*> buttonHandlers;

    // What the connection has learnt.
    int commandPort = 0;
    int eventPort = 0;
    bool tried = false;
    bool available = false;
    bool shutDown = false;
    // Tells only whether there was a command socket; the destructor decides by it whether to close
    // the present one.
    bool connected = false;
    // If empty, putting it back makes the next window configuration read the looks from the
    // properties again.
    std::optional<WindowLooks> looks;
};

UmbrixTestSaver::UmbrixTestSaver()
{
    auto copy = std::make_unique<Copy>();
    // Returns the list by value, copied before the lock ends. Later installations do not change
    // the copy.
    const auto handlersOf = [](auto& list) {
        const std::lock_guard lock(list.m_mutex);
        return list.m_handlers;
    };
    {
        // The block ends this lock before the connection's mutex is taken below.
        Progress::State& state = Progress::state();
        const std::lock_guard lock(state.mutex);
        copy->progress = state.progress;
        copy->buttons = state.buttons;
        copy->busy = state.busy;
        copy->paintOffset = state.paintOffset;
        copy->progressHandlers = handlersOf(state.progressHandlers);
        copy->buttonHandlers = handlersOf(state.buttonHandlers);
    }
    {
        DaemonConnection& connection = DaemonConnection::instance();
        const std::lock_guard lock(connection.m_mutex);
        copy->commandPort = connection.m_commandPort;
        copy->eventPort = connection.m_eventPort;
        copy->tried = connection.m_tried;
        copy->available = connection.m_available;
        copy->shutDown = connection.m_shutDown;
        copy->connected = connection.m_commandSocket != nullptr;
        copy->looks = connection.m_looks;
    }
    m_copy = std::move(copy);
}

UmbrixTestSaver::~UmbrixTestSaver()
{
    {
        // Sockets cannot be copied: a connection that the copy did not have is closed, and one that it had is kept as
        // it is now.
        DaemonConnection& connection = DaemonConnection::instance();
        // Comes before the fields are written, so that whatever closing changes in them is
        // overwritten by the copy.
        if (!m_copy->connected)
            connection.stopListening();
        const std::lock_guard lock(connection.m_mutex);
        connection.m_commandPort = m_copy->commandPort;
        connection.m_eventPort = m_copy->eventPort;
        connection.m_tried = m_copy->tried;
        connection.m_available = m_copy->available;
        connection.m_shutDown = m_copy->shutDown;
        connection.m_looks = m_copy->looks;
    }
    // Replaces the whole list, so handlers installed since the copy are gone without a call to
    // remove().
    const auto setHandlers = [](auto& list, const auto& handlers) {
        const std::lock_guard lock(list.m_mutex);
        list.m_handlers = handlers;
    };
    // The connection's lock has ended with the block above. Holding it here would reverse the
    // order that `State` demands for the two mutexes.
    Progress::State& state = Progress::state();
    const std::lock_guard lock(state.mutex);
    state.progress = m_copy->progress;
    state.buttons = m_copy->buttons;
    state.busy = m_copy->busy;
    state.paintOffset = m_copy->paintOffset;
    setHandlers(state.progressHandlers, m_copy->progressHandlers);
    setHandlers(state.buttonHandlers, m_copy->buttonHandlers);
}

} // namespace VqTolm
