#pragma once

#include <platform/ProgressDaemon.h>

#include <QStringList>
#include <QTcpServer>

#include <atomic>

namespace VqTolm::Bench {

/// Accepts and reads while the events of the thread that made it are running.
class VirtualDaemon : public Platform::ProgressDaemonLookup
{
public:
    VirtualDaemon();

    std::optional<Ports> find(const std::string& instrument) override;
    int lookups() const { return m_lookups; }

    /// Everything that has arrived on command connections.
    QByteArray bytes() const { return m_bytes; }
    /// The bodies of the complete messages that have not been taken yet.
    QStringList messages() const { return m_messages; }
    QStringList takeMessages() { return std::exchange(m_messages, {}); }

    bool hasEventConnection() const { return m_eventSocket != nullptr; }
    /// One write, which need not be a whole event.
    void sendEventBytes(const QByteArray& bytes);

    void closeEventConnection();
    /// The client's next send fails.
    void resetCommandConnection();
    /// The lookup still gives the ports.
    void refuseConnections();

private:
    void receive(const QByteArray& bytes);

    Ports m_ports;
    std::atomic<int> m_lookups{0};
    QByteArray m_bytes;
    int m_parsedBytes = 0;
    QStringList m_messages;
    QTcpServer m_commandServer;
    QTcpServer m_eventServer;
    QTcpSocket* m_commandSocket = nullptr; ///< Each socket is its server's child.
    QTcpSocket* m_eventSocket = nullptr;
    Platform::Replacement<Platform::ProgressDaemonLookup> m_replacement{Platform::progressDaemonLookup(), *this};
};

} // namespace VqTolm::Bench
