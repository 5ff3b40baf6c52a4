#pragma once

#include <common/Bytes.h>

#include <cstdint>

namespace VqTolm {

/// One numbered piece of a datablock stream that a service client is sending.
class HwEepromDataPacket
{
public:
    HwEepromDataPacket(unsigned capacity, unsigned packetNumber);
    HwEepromDataPacket(const HwEepromDataPacket&) = default;
    HwEepromDataPacket& operator=(const HwEepromDataPacket&) = default;
    virtual ~HwEepromDataPacket() = default;

    Bytes& bytes() { return m_bytes; }
    const Bytes& bytes() const { return m_bytes; }
    std::uint32_t packetNumber() const { return m_packetNumber; }

private:
    Bytes m_bytes;
    std::uint32_t m_packetNumber;
};

/// The order in which packets are joined.
bool operator<(const HwEepromDataPacket& a, const HwEepromDataPacket& b);

/// The step with which the length of a whole stream is added up.
std::uint32_t addPacketSize(std::uint32_t sum, const HwEepromDataPacket& packet);

} // namespace VqTolm
