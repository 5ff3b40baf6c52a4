#pragma once

#include "scpi/ScpiCommand.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace VqTolm {

/// The thread that talks to SCPI clients, one after the other. Nobody else ever waits for a client.
class ScpiReader
{
public:
    /// Both are called in the reader's thread.
    struct Handlers
    {
        std::function<void()> clientAccepted;
        std::function<QByteArray(const ScpiCommand&)> execute; ///< Returns the bytes to send back.
    };

    explicit ScpiReader(Handlers handlers);
    /// Waits for a running handler.
    ~ScpiReader();

    /// Takes over an accepted connection, which replaces the present client. What that one has sent is carried out
    /// first: all of it if it has hung up, otherwise as much as fits into half a second.
    void serve(int descriptor);

private:
    struct Client;

    void run();
    void readScpiCommands(Client& client);
    bool handle(Client& client, const ScpiCommand& command);

    const Handlers m_handlers;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Client>> m_clients; ///< The first is being served.
    bool m_readerRunning = true;
    std::thread m_thread;
};

} // namespace VqTolm
