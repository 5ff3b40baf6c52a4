/*
 * Turns attribute texts into an MD5 digest and the digest into hex and back. The stream passes
 * each attribute to the algorithm, and final moves the result into a container of 16 bytes.
 */
#include "footprint/Checksum.h"

#include "footprint/CDfpErrorHandler.h"
#include "xml/Markup.h"

#include <common/Text.h>

#include <algorithm>

namespace VqTarvik {

bool CMD5ChecksumContainer::setValue(const void* bytes, std::size_t length)
{
    if (length > m_value.size()) {
        CDfpErrorHandler::getInstance().report(CDfpError::invalidKeyLength, "Invalid key length for MD5.");
        return false;
    }
    std::copy_n(static_cast<const std::uint8_t*>(bytes), length, m_value.begin());
    return true;
}

bool CMD5ChecksumContainer::fromHex(const std::string& text)
{
    m_value.fill(0);
    std::string digits = text;
    // Pads or cuts to 32 digits, so the loop can always read two at a time: "ab" gives a first
    // byte of 0xab and 15 zero bytes.
    digits.resize(2 * m_value.size(), '0');
    const char* pair = digits.data();
    for (std::uint8_t& byte : m_value) {
        const auto value = VqTolm::wholeNumber<std::uint8_t>({pair, 2}, 16);
        // Bytes converted before the bad pair stay set and the rest are 0.
        if (!value)
            return false;
        byte = *value;
        pair += 2;
    }
    return true;
}

void CMD5ChecksumContainer::toHex(std::string& out) const
{
    out.clear();
    for (const std::uint8_t byte : m_value)
        out += VqTolm::formatText("%02x", byte);
}

void CMD5Checksum::final(CChecksumContainerIF& container)
{
    const QByteArray digest = m_hash.result();
    container.setValue(digest.constData(), static_cast<std::size_t>(digest.size()));
    // Leaves the algorithm ready for another text.
    m_hash.reset();
}

void CChecksumStream::writeRaw(const std::string& text, bool firstLine)
{
    if (!firstLine)
        return;
    const std::string key = "checksum=\"";
    const std::size_t start = findOutsideQuotes(text, key);
    const std::size_t end = start == text.npos ? text.npos : text.find('"', start + key.size());
    // Passes on the attribute from its name to the closing quote, the form CConnectedDevice::write
    // uses too, so a device held as text and one held as an element count alike.
    if (end != text.npos)
        writeAttribute(text.substr(start, end + 1 - start));
}

} // namespace VqTarvik
