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
    static DaemonConnection& instance();

    /// Connects on the first call. A daemon that was absent, unreachable or shut down once is not tried again.
    bool open();
    /// After a failure it connects again and repeats the message, once.
    void send(const QString& message);
    void sendWithoutReconnecting(const QString& message);

    /// Events reach the sinks in the calling thread until the application object is destroyed.
    void startListening(DaemonEventSinks sinks);

private:
    friend class UmbrixTestSaver;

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
