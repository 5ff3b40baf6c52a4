/*
 * Wraps a TCP socket in blocking calls and maps the system's error codes to a few results.
 * Connecting, either to a numeric address or to a looked-up name, first closes the previous
 * connection; a descriptor of -1 stands for none. Calls that a signal interrupts are mostly
 * repeated, so callers need not handle that case.
 */
#include <platform/TcpClient.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace VqTolm::Platform {

namespace {

void sendWithoutDelay(int descriptor)
{
    // Small messages go out at once instead of waiting for earlier data to be acknowledged.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

TcpClient::TcpClient(int descriptor) : m_descriptor(descriptor)
{
    // The descriptor may arrive in non-blocking mode; clearing that flag makes receive() and
    // send() wait.
    fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
    sendWithoutDelay(m_descriptor);
}

TcpClient::Connection TcpClient::connect(const char* dottedAddress, int port)
{
    close();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // The cast above may wrap a port that is out of range, but such a port returns here before the
    // address is used.
    if (!dottedAddress || port < 0 || port > UINT16_MAX || inet_pton(AF_INET, dottedAddress, &address.sin_addr) != 1)
        return Connection::Failed;

    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sendWithoutDelay(m_descriptor);
    if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return Connection::Made;
    // The kernel goes on connecting after either code, so the descriptor stays open for the caller
    // to wait on.
    if (errno == EINTR || errno == EINPROGRESS)
        return Connection::Pending;
    close();
    return Connection::Failed;
}

bool TcpClient::connectToHost(const char* host, int port, int milliseconds)
{
    close();
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    // The port is passed as digits, so no service name has to be looked up.
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &wanted, &found) != 0)
        return false;
    // Frees the address list on both ways out of the loop below.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        m_descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sendWithoutDelay(m_descriptor);
        // The time limit of sending is also that of connecting.
        setSendTimeout(milliseconds);
        if (TEMP_FAILURE_RETRY(::connect(m_descriptor, address->ai_addr, address->ai_addrlen)) == 0)
            return true;
        close();
    }
    return false;
}

void TcpClient::setSendTimeout(int milliseconds)
{
    // For example, 2500 ms becomes 2 s and 500000 µs.
    const timeval limit{milliseconds / 1000, milliseconds % 1000 * 1000};
    setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

void TcpClient::shutdown()
{
    // The descriptor stays open, so its number cannot go to another file while a thread still uses
    // it.
    if (m_descriptor >= 0)
        ::shutdown(m_descriptor, SHUT_RDWR);
}

void TcpClient::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

int TcpClient::receive(void* buffer, std::size_t size)
{
    const auto count = TEMP_FAILURE_RETRY(recv(m_descriptor, buffer, size, 0));
    if (count >= 0)
        return static_cast<int>(count);
    // A reset counts as the end of the connection, like an orderly close.
    if (errno == ECONNRESET || errno == ECONNABORTED)
        return 0;
    return errno == EAGAIN ? wouldBlock : failed;
}

int TcpClient::send(const void* data, std::size_t size)
{
    // The kernel may take part of the data, so the loop goes on with the rest. A negative result
    // does not tell how many bytes have already gone out.
    for (std::size_t sent = 0; sent < size;) {
        const char* rest = static_cast<const char*>(data) + sent;
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which ends the process by default.
        const auto count = TEMP_FAILURE_RETRY(::send(m_descriptor, rest, size - sent, MSG_NOSIGNAL));
        if (count < 0)
            return errno == EAGAIN ? wouldBlock : failed;
        sent += static_cast<std::size_t>(count);
    }
    return static_cast<int>(size);
}

bool TcpClient::waitReadable(int milliseconds) const
{
    pollfd request{m_descriptor, POLLIN, 0};
    // poll() ignores a negative descriptor and would sleep without end for a negative time, hence
    // the test beforehand.
    return m_descriptor >= 0 && TEMP_FAILURE_RETRY(poll(&request, 1, milliseconds)) > 0;
}

int TcpClient::bytesAvailable() const
{
    int count = 0;
    return ioctl(m_descriptor, FIONREAD, &count) == 0 ? count : failed;
}

bool TcpClient::peerHasFinished() const
{
    pollfd request{m_descriptor, POLLRDHUP, 0};
    return TEMP_FAILURE_RETRY(poll(&request, 1, 0)) > 0;
}

} // namespace VqTolm::Platform
