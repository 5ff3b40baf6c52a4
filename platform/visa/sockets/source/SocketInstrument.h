#pragma once

#include <platform/TcpClient.h>
#include <platform/Visa.h>

#include <string>
#include <string_view>

namespace VqTolm::Platform::Visa {

/// An instrument that takes SCPI lines on a raw TCP socket.
class SocketInstrument
{
public:
    /// `resource` is "TCPIP::host::INSTR". The port is VANTOR_VISA_PORT, or else 5025.
    Status open(const std::string& resource, std::uint32_t timeoutMs);
    void setTimeout(AttributeValue milliseconds);

    /// Ends the message with one line feed.
    Status write(std::string_view message);
    /// Delivers one line with its line feed, or as much of it as fits.
    Status read(std::uint8_t* buffer, std::size_t size, std::uint32_t& received);

private:
    static constexpr int defaultTimeoutMs = 2000;

    TcpClient m_connection;
    std::string m_unread;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace VqTolm::Platform::Visa
