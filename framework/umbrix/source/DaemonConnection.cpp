/*
 * Runs the two sockets to the progress daemon: commands go out on one, and a thread reads events
 * from the other. open() has to succeed before send() has any effect, and startListening() calls
 * it itself. One mutex guards the sockets, so a thread that sends waits while another connects.
 */
#include "DaemonConnection.h"

#include "WindowConfiguration.h"

#include <fennox/Log.h>
#include <fennox/Wendal.h>
#include <taliq/TAVProperties.h>

#include <QCoreApplication>

namespace VqTolm {

namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr int connectAttempts = 10;
constexpr unsigned int microsecondsBeforeAttempt = 200'000;

} // namespace

DaemonConnection& DaemonConnection::instance()
{
    static DaemonConnection connection;
    return connection;
}

bool DaemonConnection::open()
{
    // Read without the mutex, and set from the listening thread, hence the atomic.
    if (m_shutDown)
        return false;
    const std::lock_guard lock(m_mutex);
    if (!m_tried) {
        m_tried = true;
        m_available = initWendal(m_commandPort, m_eventPort, TAVProperties::getInstrumentName().toLatin1().constData());
    }
    if (m_commandSocket || !m_available)
        return m_available;

    if (!connectCommandSocket()) {
        giveUp();
        return false;
    }
    // The mutex is still held, so no message from another thread can reach the daemon before the
    // window's configuration.
    for (const QString& message : windowConfiguration(m_looks))
        transmit(message);
    m_eventSocket = std::make_unique<nativeTCPSocket>();
    m_eventSocket->connect(loopback, m_eventPort);
    return true;
}

void DaemonConnection::send(const QString& message)
{
    const std::lock_guard lock(m_mutex);
    if (!m_commandSocket || transmit(message))
        return;
    driLog(__FILE__, __LINE__, "++++ connection closed by system; trying to reconnect...\n");
    if (connectCommandSocket() && transmit(message))
        return;
    driLog(__FILE__, __LINE__, "++++ cannot reconnect to daemon after connection close!\n");
    giveUp();
}

void DaemonConnection::sendWithoutReconnecting(const QString& message)
{
    const std::lock_guard lock(m_mutex);
    if (m_commandSocket)
        transmit(message);
}

void DaemonConnection::startListening(DaemonEventSinks sinks)
{
    // Has to come before the lock, because open() takes the same mutex, which is not recursive.
    if (!open())
        return;
    const std::lock_guard lock(m_mutex);
    if (m_listener || !m_eventSocket)
        return;
    sinks.shutDown = [this] { m_shutDown = true; };
    m_listener = std::make_unique<daemonListener>(std::move(sinks));
    m_thread = std::make_unique<CDaemonThread>(*m_eventSocket, *m_listener);
    m_thread->start();
    qAddPostRoutine([] { instance().stopListening(); });
}

bool DaemonConnection::connectCommandSocket()
{
    m_commandSocket = std::make_unique<nativeTCPSocket>();
    // Each attempt waits 0.2 s first, so even a success takes that long, and ten failures take at
    // least 2 s.
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        // A daemon that has just been started needs a moment before it listens.
        CBaseThreadOS::usleep(microsecondsBeforeAttempt);
        if (m_commandSocket->connect(loopback, m_commandPort))
            return true;
    }
    return false;
}

bool DaemonConnection::transmit(const QString& message)
{
    return m_commandSocket->send(message.toLatin1()) > 0;
}

void DaemonConnection::giveUp()
{
    // Without the socket send() does nothing, and with m_available false open() fails at once, as
    // m_tried stays set.
    m_commandSocket.reset();
    m_available = false;
}

void DaemonConnection::stopListening()
{
    const std::lock_guard lock(m_mutex);
    // The thread goes first, since it holds references to the listener and the event socket.
    m_thread.reset();
    m_listener.reset();
    m_eventSocket.reset();
    m_commandSocket.reset();
}

} // namespace VqTolm
