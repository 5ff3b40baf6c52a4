#pragma once

#include <cstdint>

namespace VqTolm {

/// The bytes of one EEPROM or flash, however it is reached. Few chips report a failure, so the store reads back what it
/// has written.
class IHwEepromAccess
{
public:
    virtual ~IHwEepromAccess() = default;

    virtual void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) = 0;
    /// With `wait` the call returns only when the chip has finished writing.
    virtual void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) = 0;
    virtual void sectorErase(std::uint32_t address) = 0;
    virtual void bulkErase() = 0;
    /// Whether the chip has reported a failure since the last call, such as a write that it did not finish in time.
    /// A chip that fails without a report shows it only in what is read back.
    virtual bool takeReportedFailure() { return false; }
};

} // namespace VqTolm
