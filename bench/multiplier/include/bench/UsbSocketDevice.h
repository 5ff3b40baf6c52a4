#pragma once

#include <common/Bytes.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace VqTolm::Bench {

/// The device's end of a virtual USB socket. It serves one host at a time.
class UsbSocketDevice
{
public:
    /// Called on the device's thread for each transfer from the host.
    using Receiver = std::function<void(std::uint8_t endpoint, const Bytes& data)>;

    UsbSocketDevice(std::string path, Receiver receiver);
    ~UsbSocketDevice();

    const std::string& path() const { return m_path; }

    /// Throws std::system_error when the socket cannot be made.
    void plug();
    /// The receiver may call this too.
    void unplug();
    bool isPlugged() const;
    bool hasHost() const;

    /// Without a host the transfer is lost.
    void send(std::uint8_t endpoint, const Bytes& data);

private:
    void run();
    void serveHost(int host);

    const std::string m_path;
    const Receiver m_receiver;
    mutable std::mutex m_mutex;
    bool m_plugged = false;
    int m_listener = -1; ///< The thread closes both descriptors; others only shut them down.
    int m_host = -1;
    std::thread m_thread;
};

} // namespace VqTolm::Bench
