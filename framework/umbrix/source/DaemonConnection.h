#pragma once

#include "DaemonListener.h"
#include "WindowConfiguration.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace VqTolm {

/// The process's two connections to the progress daemon. Any thread may call.
class DaemonConnection
{
public:
    /// What the connection has learnt, for UmbrixTestSaver.
    struct State
    {
        int commandPort = 0;
        int eventPort = 0;
        bool tried = false;
        bool available = false;
        bool shutDown = false;
        bool connected = false;
        std::optional<WindowLooks> looks;
    };

    static DaemonConnection& instance();

    State state();
    /// Sockets cannot be copied: a connection that the state did not have is closed, and one that it had is kept as
    /// it is now.
    void setState(const State& state);

    /// Connects on the first call. A daemon that was absent, unreachable or shut down once is not tried again.
    bool open();
    /// After a failure it connects again and repeats the message, once.
    void send(const QString& message);
    void sendWithoutReconnecting(const QString& message);

    /// Events reach the sinks in the calling thread until the application object is destroyed.
    void startListening(DaemonEventSinks sinks);

private:
    bool connectCommandSocket();
    bool transmit(const QString& message);
    void giveUp();
    void stopListening();

    std::mutex m_mutex;
    int m_commandPort = 0;
    int m_eventPort = 0;
    bool m_tried = false;
    bool m_available = false;
    std::atomic<bool> m_shutDown{false};
    std::optional<WindowLooks> m_looks;
    std::unique_ptr<nativeTCPSocket> m_commandSocket;
    std::unique_ptr<nativeTCPSocket> m_eventSocket;
    std::unique_ptr<daemonListener> m_listener;
    std::unique_ptr<CDaemonThread> m_thread; ///< last, as it works with the two before it
};

} // namespace VqTolm
