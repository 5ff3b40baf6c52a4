#include <bench/UsbSocketDevice.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace VqTolm::Bench {

namespace {

constexpr std::size_t largestMessage = 1 + 65536 + 4;

thread_local const UsbSocketDevice* deviceOfThisThread = nullptr;

int listenAt(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::system_error(ENAMETOOLONG, std::generic_category(), path);
    path.copy(address.sun_path, path.size());

    // A device that was killed leaves its socket behind. Any other kind of file is not ours to remove.
    struct stat status
    {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
        ::unlink(path.c_str());

    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 1) != 0) {
        const int error = errno;
        if (listener >= 0)
            ::close(listener);
        throw std::system_error(error, std::generic_category(), path);
    }
    return listener;
}

} // namespace

UsbSocketDevice::UsbSocketDevice(std::string path, Receiver receiver)
    : m_path(std::move(path)), m_receiver(std::move(receiver))
{}

UsbSocketDevice::~UsbSocketDevice()
{
    unplug();
}

void UsbSocketDevice::plug()
{
    if (isPlugged())
        return;
    if (m_thread.joinable())
        m_thread.join();

    const std::lock_guard lock(m_mutex);
    m_listener = listenAt(m_path);
    m_plugged = true;
    m_thread = std::thread(&UsbSocketDevice::run, this);
}

void UsbSocketDevice::unplug()
{
    {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(m_plugged, false)) {
            // The listener goes first, or the host would find the device again at once.
            ::unlink(m_path.c_str());
            ::shutdown(m_listener, SHUT_RDWR);
            if (m_host >= 0)
                ::shutdown(m_host, SHUT_RDWR);
        }
    }
    if (deviceOfThisThread != this && m_thread.joinable())
        m_thread.join();
}

bool UsbSocketDevice::isPlugged() const
{
    const std::lock_guard lock(m_mutex);
    return m_plugged;
}

bool UsbSocketDevice::hasHost() const
{
    const std::lock_guard lock(m_mutex);
    return m_plugged && m_host >= 0;
}

void UsbSocketDevice::send(std::uint8_t endpoint, const Bytes& data)
{
    Bytes message = data;
    message.insert(message.begin(), endpoint);

    // Like a full endpoint buffer, a full socket loses the transfer rather than stopping the device.
    const std::lock_guard lock(m_mutex);
    if (m_host >= 0)
        ::send(m_host, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void UsbSocketDevice::run()
{
    deviceOfThisThread = this;
    while (isPlugged()) {
        const int host = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (host >= 0)
            serveHost(host);
    }
    const std::lock_guard lock(m_mutex);
    ::close(std::exchange(m_listener, -1));
}

void UsbSocketDevice::serveHost(int host)
{
    {
        const std::lock_guard lock(m_mutex);
        m_host = host;
    }
    Bytes message(largestMessage);
    while (isPlugged()) {
        const ssize_t size = ::recv(host, message.data(), message.size(), 0);
        if (size > 0)
            m_receiver(message.front(), Bytes(message.begin() + 1, message.begin() + size));
        else if (size == 0 || errno != EINTR)
            break;
    }
    const std::lock_guard lock(m_mutex);
    ::close(std::exchange(m_host, -1));
}

} // namespace VqTolm::Bench
