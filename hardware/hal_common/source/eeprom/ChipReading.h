#pragma once

#include "eeprom/DatablockScan.h"

#include <common/Bytes.h>

#include <functional>
#include <map>
#include <memory>

namespace VqTolm {

class IHwEepromAccess;

/// Bytes of a chip held in memory, with the scan that checks blocks in them.
struct ChipImage
{
    ChipImage(std::uint32_t begin, Bytes bytes);
    ChipImage(const ChipImage&) = delete;
    ChipImage& operator=(const ChipImage&) = delete;

    bool holds(std::uint32_t from, std::uint32_t to) const { return from >= begin && to - begin <= bytes.size(); }

    const std::uint32_t begin;
    const Bytes bytes;
    const DatablockScan scan; ///< by offsets from `begin`
};

/// What one reading of a store takes from its chip.
///
/// A block that fails its check is read again, up to 11 times: that is how a misread on the bus is overcome. But a
/// damaged header may claim 64 kB, and damage may hold thousands of them. So a reading reads at most the larger of
/// 1 MiB and 12 times the store's size: once the attempts have spent all of that but an eighth and one store's size,
/// the reading reads the whole chip once more and goes on in memory, where a block that fails its check has failed for
/// good.
class ChipReading
{
public:
    /// `givingUp` is told once, with the bytes read so far, when failing blocks are no longer read again.
    ChipReading(IHwEepromAccess& chip, std::uint32_t storeSize, std::function<void(std::uint64_t)> givingUp);
    /// Of bytes that read the same each time, such as an image in memory, which need no allowance.
    ChipReading(IHwEepromAccess& bytes, std::uint32_t storeSize);

    void read(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count);

    /// The bytes from `begin` to `end`, read once for all the repair scans of an area.
    const ChipImage& image(std::uint32_t begin, std::uint32_t end);

    /// The whole chip once the allowance for attempts is spent; null until then.
    const ChipImage* whole() const { return m_whole.get(); }

    /// Whether a block that failed its check may pass when it is read again.
    bool mayMisread() const { return !m_settled && !m_whole; }

private:
    void readWhole();

    IHwEepromAccess& m_chip;
    const bool m_settled;
    const std::uint32_t m_wholeSize;
    const std::uint64_t m_allowance;
    std::function<void(std::uint64_t)> m_givingUp;
    std::uint64_t m_bytesRead = 0;
    std::unique_ptr<const ChipImage> m_area;
    std::unique_ptr<const ChipImage> m_whole;
    std::map<std::uint32_t, Bytes> m_starts; ///< reads at address 0 once the reading is in memory, by their length
};

} // namespace VqTolm
