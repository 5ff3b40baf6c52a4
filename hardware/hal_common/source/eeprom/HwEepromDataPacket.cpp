/*
 * Gives a packet its number and an empty byte store, orders packets by number alone whatever bytes
 * they hold, and adds up byte sizes in a form std::accumulate can use.
 */
#include <hal_common/eeprom/HwEepromDataPacket.h>

namespace VqTolm {

HwEepromDataPacket::HwEepromDataPacket(unsigned capacity, unsigned packetNumber) : m_packetNumber(packetNumber)
{
    m_bytes.reserve(capacity);
}

bool operator<(const HwEepromDataPacket& a, const HwEepromDataPacket& b)
{
    return a.packetNumber() < b.packetNumber();
}

std::uint32_t addPacketSize(std::uint32_t sum, const HwEepromDataPacket& packet)
{
    return sum + static_cast<std::uint32_t>(packet.bytes().size());
}

} // namespace VqTolm
