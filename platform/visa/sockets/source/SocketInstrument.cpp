#include "SocketInstrument.h"

#include <common/Text.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <strings.h>

namespace VqTolm::Platform::Visa {

namespace {

constexpr std::uint16_t rawScpiPort = 5025;

std::optional<std::string> hostOf(const std::string& resource)
{
    const std::size_t first = resource.find("::");
    const std::size_t last = first == std::string::npos ? first : resource.find("::", first + 2);
    if (last == std::string::npos || strcasecmp(resource.substr(0, first).c_str(), "TCPIP") != 0 ||
        strcasecmp(resource.c_str() + last, "::INSTR") != 0)
        return std::nullopt;
    return resource.substr(first + 2, last - first - 2);
}

std::optional<std::uint16_t> instrumentPort()
{
    const char* text = std::getenv("VANTOR_VISA_PORT");
    if (!text || !*text)
        return rawScpiPort;

    if (const auto port = wholeNumber<std::uint16_t>(text); port && *port != 0)
        return port;
    std::fprintf(stderr, "VANTOR_VISA_PORT is not a port number: %s\n", text);
    return std::nullopt;
}

int asMilliseconds(AttributeValue value)
{
    return static_cast<int>(std::clamp<AttributeValue>(value, 1, INT_MAX));
}

} // namespace

Status SocketInstrument::open(const std::string& resource, std::uint32_t timeoutMs)
{
    const auto host = hostOf(resource);
    const auto port = instrumentPort();
    const int limitMs = timeoutMs == 0 ? defaultTimeoutMs : asMilliseconds(timeoutMs);
    if (!host || !port || !m_connection.connectToHost(host->c_str(), *port, limitMs))
        return errorResourceNotFound;
    setTimeout(defaultTimeoutMs);
    return success;
}

void SocketInstrument::setTimeout(AttributeValue milliseconds)
{
    m_timeoutMs = asMilliseconds(milliseconds);
    m_connection.setSendTimeout(m_timeoutMs);
}

Status SocketInstrument::write(std::string_view message)
{
    std::string line(message);
    if (line.empty() || line.back() != '\n')
        line += '\n';

    const int sent = m_connection.send(line.data(), line.size());
    if (sent == TcpClient::wouldBlock)
        return errorTimeout;
    return sent < 0 ? errorConnectionLost : success;
}

Status SocketInstrument::read(std::uint8_t* buffer, std::size_t size, std::uint32_t& received)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(m_timeoutMs);

    received = 0;
    std::size_t lineEnd = m_unread.find('\n');
    while (lineEnd == std::string::npos && m_unread.size() < size) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0 || !m_connection.waitReadable(static_cast<int>(left)))
            return errorTimeout;

        char chunk[4096];
        const int count = m_connection.receive(chunk, sizeof chunk);
        if (count <= 0)
            return errorConnectionLost;
        m_unread.append(chunk, static_cast<std::size_t>(count));
        lineEnd = m_unread.find('\n');
    }

    const bool whole = lineEnd < size;
    received = static_cast<std::uint32_t>(whole ? lineEnd + 1 : size);
    std::copy_n(m_unread.begin(), received, buffer);
    m_unread.erase(0, received);
    return whole ? success : successBufferFull;
}

} // namespace VqTolm::Platform::Visa
