#pragma once

#include <common/Bytes.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace VqTolm {

class CUsbIo;

/// Pairs each request to the multiplier with its reply, for any number of threads.
///
/// A reply does not say which request it answers, so the channel counts the replies that are still owed. While any
/// is, it cannot tell a late reply from a lost one. It then first sends a harmless request whose reply can be
/// recognised, and drops everything that comes before that reply.
class OrvChannel
{
public:
    /// For a request to go out, and again for its reply. It leaves time for a firmware block to be programmed.
    static constexpr std::chrono::milliseconds timeLimit{2000};

    explicit OrvChannel(CUsbIo& device) : m_device(device) {}

    /// Sends a request whose reply nobody wants. False when it did not go out.
    bool send(const Bytes& request);
    /// The bytes that arrived in reply; nothing when the request did not go out or no reply came in time.
    std::optional<Bytes> exchange(const Bytes& request);

    /// A transfer of its own, for callers that pair requests and replies themselves. A reply that a posted request is
    /// due stays owed until receive() takes it, so that no exchange takes it for its own.
    bool post(const Bytes& request);
    /// The next reply, whatever it answers; nothing when none came in time.
    std::optional<Bytes> receive(std::size_t size);

    /// Forgets a device that has been closed. Waits for a running exchange, so that none spans two devices.
    void reset();

private:
    bool write(const Bytes& request, bool answered);
    std::optional<Bytes> read(std::chrono::milliseconds limit, std::size_t size);
    void dropWaitingReplies();
    bool getBackInStep();

    CUsbIo& m_device;
    std::mutex m_mutex;
    unsigned m_owedReplies = 0;
    unsigned m_markerCount = 0;
    bool m_silent = false; ///< Nothing has come since an attempt to get back in step failed.
};

} // namespace VqTolm
