#pragma once

#include <cstddef>

namespace VqTolm::Platform {

/// One TCP connection without an event loop. One thread may send while another receives.
class TcpClient
{
public:
    enum class Connection { Made, Pending, Failed };

    /// Results of receive() and send() that are no byte counts.
    static constexpr int failed = -1;
    static constexpr int wouldBlock = -2;

    TcpClient() = default;
    /// Takes over a connection that a server has accepted.
    explicit TcpClient(int descriptor);
    ~TcpClient() { close(); }

    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    Connection connect(const char* dottedAddress, int port);
    /// Looks the name up, and gives each of its addresses that much time to accept.
    bool connectToHost(const char* host, int port, int milliseconds);
    /// A send() that cannot go on for this long ends with `wouldBlock`. With 0 it waits without limit.
    void setSendTimeout(int milliseconds);

    /// Ends the connection and wakes a thread that waits on it. That thread must have returned before close().
    void shutdown();
    void close();

    /// The number of bytes; 0 when the peer has closed or reset the connection.
    int receive(void* buffer, std::size_t size);
    /// Sends all bytes and returns their number.
    int send(const void* data, std::size_t size);

    /// Also true at the end of the connection. A negative time waits without limit.
    bool waitReadable(int milliseconds) const;
    /// The bytes that have arrived and not been received; `failed` without a connection.
    int bytesAvailable() const;
    /// Whether the peer has sent its last byte, even if not all have been received yet.
    bool peerHasFinished() const;

private:
    int m_descriptor = -1;
};

} // namespace VqTolm::Platform
