/*
 * Stands in for a USB bus with a device that listens on a Unix socket. A message carries one
 * transfer, with the endpoint in its first byte. The bus keeps a single connection and shares it
 * with the devices it opens; losing or making it is what counts as removal or arrival. A thread in
 * the connection sorts incoming messages into queues per endpoint, where reads wait for them,
 * while writes go straight to the socket.
 */
#include "SocketBus.h"

#include "UsbEventQueue.h"

#include <common/Bytes.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <thread>

namespace VqTolm::Platform {

namespace {

using namespace std::chrono_literals;

constexpr auto searchInterval = 200ms;
// Also bounds how long a blocked write takes to notice a cancel.
constexpr auto writeRetryInterval = 5ms;
constexpr std::size_t largestMessage = 1 + 4096;
constexpr std::size_t queueLimit = 1024; ///< Transfers kept per endpoint; a device that floods us loses the rest.

/// One stay of the device. Both IN endpoints share the socket, so a thread sorts what arrives by endpoint.
class Connection
{
public:
    /// Null when no device listens there.
    static std::shared_ptr<Connection> to(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure is zeroed and its last byte left alone, so the path stays terminated;
        // isSocketPath() tells which paths fit uncut.
        path.copy(address.sun_path, sizeof address.sun_path - 1);

        const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            return nullptr;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            return nullptr;
        }
        return std::make_shared<Connection>(socket);
    }

    // The thread starts here and uses the mutex, queues and flag at once, so m_receiver must
    // remain the last member.
    explicit Connection(int socket) : m_socket(socket), m_receiver(&Connection::receive, this) {}

    // The shutdown makes the receiver's poll() return and see the end. Closing waits for the join,
    // since the thread uses the descriptor until then.
    ~Connection()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        m_receiver.join();
        ::close(m_socket);
    }

    /// Asks the socket, because the receiving thread may not have run since the device went.
    bool isAlive() const
    {
        pollfd state{m_socket, POLLRDHUP, 0};
        // An error or a hang-up is reported without being asked for, so any event at all means the
        // device is gone.
        return ::poll(&state, 1, 0) <= 0;
    }

    UsbTransfer read(std::uint8_t endpoint, void* buffer, std::size_t size, UsbDevice::TimeLimit limit,
                     const std::atomic<bool>& cancelled)
    {
        std::unique_lock lock(m_mutex);
        // Creates the queue on first use. The reference survives the wait, because a map does not
        // move its entries when others are added.
        std::deque<Bytes>& queue = m_received[endpoint];
        const auto ready = [&] { return cancelled || m_ended || !queue.empty(); };
        if (!limit)
            m_changed.wait(lock, ready);
        else if (*limit > 0ms) // Even a wait for no time costs a trip through the scheduler.
            m_changed.wait_for(lock, *limit, ready);

        if (cancelled)
            return {UsbTransfer::cancelled};
        // Messages that came before the device went are still handed out; deviceGone follows once
        // the queue is empty.
        if (queue.empty())
            return {m_ended ? UsbTransfer::deviceGone : UsbTransfer::timedOut};
        // One read takes one message: with a 16-byte buffer, a 64-byte message yields 16 bytes and
        // the other 48 are dropped.
        size = std::min(size, queue.front().size());
        std::copy_n(queue.front().begin(), size, static_cast<std::uint8_t*>(buffer));
        queue.pop_front();
        return {UsbTransfer::done, size};
    }

    UsbTransfer write(std::uint8_t endpoint, const void* data, std::size_t size, UsbDevice::TimeLimit limit,
                      const std::atomic<bool>& cancelled)
    {
        // Fills the message with the endpoint and then overwrites all but the first byte: data 07
        // 08 for endpoint 01 is sent as 01 07 08.
        Bytes message(1 + size, endpoint);
        std::copy_n(static_cast<const std::uint8_t*>(data), size, message.begin() + 1);

        const auto start = std::chrono::steady_clock::now();
        while (!cancelled) {
            // This socket type takes a message whole or not at all, so a retry can send it again
            // from the start.
            if (::send(m_socket, message.data(), message.size(), MSG_NOSIGNAL) >= 0)
                return {UsbTransfer::done, size};
            if (errno != EAGAIN && errno != EINTR)
                return {isAlive() ? UsbTransfer::failed : UsbTransfer::deviceGone};
            // Tested after an attempt, so a limit of zero still tries once.
            if (limit && std::chrono::steady_clock::now() - start >= *limit)
                return {UsbTransfer::timedOut};
            std::this_thread::sleep_for(writeRetryInterval);
        }
        return {UsbTransfer::cancelled};
    }

    /// Makes the waiting reads look at their cancellation flags.
    void wakeReaders()
    {
        // The cancel flag is set without this mutex. Taking it here keeps the notification from
        // falling between a reader's test of the flag and its sleep, where it would be lost.
        const std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }

private:
    void receive()
    {
        Bytes message(largestMessage);
        for (;;) {
            // Waits without the lock, so reads can go on meanwhile.
            pollfd state{m_socket, POLLIN | POLLRDHUP, 0};
            ::poll(&state, 1, -1);
            const ssize_t size = ::recv(m_socket, message.data(), message.size(), 0);
            const std::lock_guard lock(m_mutex);
            if (size > 0) {
                // A message of just the endpoint byte is queued as an empty transfer, which a read
                // reports as done with size 0. When the queue is full, the newest message is
                // dropped.
                if (std::deque<Bytes>& queue = m_received[message.front()]; queue.size() < queueLimit)
                    queue.emplace_back(message.begin() + 1, message.begin() + size);
            } else {
                // An empty message reads like the end of the connection.
                m_ended = !isAlive();
            }
            m_changed.notify_all();
            if (m_ended)
                return;
        }
    }

    const int m_socket;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::uint8_t, std::deque<Bytes>> m_received;
    bool m_ended = false;
    std::thread m_receiver;
};

class SocketDevice : public UsbDevice
{
public:
    explicit SocketDevice(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

    bool isPresent() override { return m_connection->isAlive(); }

    bool configure(std::uint8_t configurationIndex, std::uint8_t interface, std::uint8_t alternateSetting) override
    {
        // The simulated device has a single configuration with one interface and no alternate
        // settings.
        return configurationIndex == 0 && interface == 0 && alternateSetting == 0;
    }

    void unconfigure() override {}

    bool hasEndpoint(std::uint8_t endpoint) override
    {
        // The high bit marks the direction: 0x01 goes to the device, 0x82 and 0x83 come from it.
        return endpoint == 0x01 || endpoint == 0x82 || endpoint == 0x83;
    }

    UsbTransfer read(std::uint8_t endpoint, void* buffer, std::size_t size, TimeLimit limit) override
    {
        return m_connection->read(endpoint, buffer, size, limit, m_cancelled);
    }

    UsbTransfer write(std::uint8_t endpoint, const void* data, std::size_t size, TimeLimit limit) override
    {
        return m_connection->write(endpoint, data, size, limit, m_cancelled);
    }

    void cancel() override
    {
        // Set before the wake-up, so that woken readers see it.
        m_cancelled = true;
        m_connection->wakeReaders();
    }

private:
    const std::shared_ptr<Connection> m_connection;
    // Kept per device because several opened devices may share a connection, and cancelling one
    // must not stop the others.
    std::atomic<bool> m_cancelled{false};
};

class SocketBus : public UsbBus
{
public:
    explicit SocketBus(std::string path) : m_path(std::move(path)) {}

    Opened open(std::size_t index) override
    {
        std::shared_ptr<Connection> connection = search();
        if (!connection || index != 0)
            return {};
        return {std::make_unique<SocketDevice>(std::move(connection)), true};
    }

    std::optional<UsbEvent> waitForEvent() override
    {
        while (!m_events.stopped()) {
            // Looks for changes before each wait, so a device that appears or goes is noticed
            // after roughly one interval.
            search();
            if (const auto event = m_events.take(searchInterval))
                return event;
        }
        return std::nullopt;
    }

    void stopWaiting() override { m_events.stop(); }

private:
    /// Every connection begins and ends here, whoever asks, so each gets its two events in their order.
    std::shared_ptr<Connection> search()
    {
        // Keeps two callers from both connecting or both reporting the same removal.
        const std::lock_guard lock(m_mutex);
        if (m_connection && !m_connection->isAlive()) {
            // Drops the bus's share alone; devices already opened keep the dead connection and
            // must be opened anew. If the device is back already, the same call goes on to connect
            // and queues the arrival after the removal.
            m_connection.reset();
            m_events.push(UsbEvent::removal);
        }
        if (!m_connection) {
            m_connection = Connection::to(m_path);
            if (m_connection)
                m_events.push(UsbEvent::arrival);
        }
        return m_connection;
    }

    const std::string m_path;
    std::mutex m_mutex;
    std::shared_ptr<Connection> m_connection;
    UsbEventQueue m_events;
};

} // namespace

bool isSocketPath(const std::string& path)
{
    // Strictly less leaves room for the terminating zero: with the 108 bytes of Linux, 107
    // characters fit.
    return !path.empty() && path.size() < sizeof(sockaddr_un::sun_path);
}

std::unique_ptr<UsbBus> openSocketBus(const std::string& path)
{
    // Nothing is connected yet; the first open() or waitForEvent() does that.
    return std::make_unique<SocketBus>(path);
}

} // namespace VqTolm::Platform
