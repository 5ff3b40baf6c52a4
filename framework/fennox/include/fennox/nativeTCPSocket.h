#pragma once

#include <platform/TcpClient.h>

#include <QByteArray>
#include <QString>

#include <atomic>

namespace VqTolm {

/// A TCP client for threads that have no event loop.
class nativeTCPSocket
{
public:
    enum State : int { None, Connected, Failed, Pending };

    /// Takes a dotted IPv4 address. True only when connected.
    bool connect(const char* address, int port);
    bool connect(const QString& address, int port) { return connect(address.toLatin1().constData(), port); }
    /// Wakes a thread that waits on the socket; join it before close().
    void shutdown() { m_client.shutdown(); }
    void close();
    State state() const { return m_state; }

    /// The number of bytes; 0 at the end of the connection, -2 when it would block, -1 for another failure.
    int receive(char* buffer, int length);
    /// The number of bytes, or -1 when the connection is gone.
    int send(const QByteArray& data);
    /// A negative time waits without limit.
    bool waitReadable(int milliseconds) const { return m_client.waitReadable(milliseconds) && bytesAvailable() >= 0; }
    /// -1 without a connection.
    int bytesAvailable() const { return m_client.bytesAvailable(); }

private:
    Platform::TcpClient m_client;
    std::atomic<State> m_state{None};
};

} // namespace VqTolm
