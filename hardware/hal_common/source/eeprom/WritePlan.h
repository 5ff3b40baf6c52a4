#pragma once

#include <common/Bytes.h>
#include <hal_common/eeprom/EepromLayout.h>
#include <hal_common/eeprom/IHwEepromAccess.h>

#include <map>

namespace VqTolm {

/// One block, or the end marker, as a write-back puts it on the chip.
struct ChipWrite
{
    std::uint32_t id;
    std::uint32_t sector;
    std::uint32_t address;
    Bytes image;
    bool damaged = false;  ///< a damaged block that the store keeps, so that its bytes are not lost
    bool inserted = false; ///< a block that the caller gave the store since the last write-back
};

/// What a write-back does to one layout area: on a flash it erases the area first.
struct AreaWrite
{
    EepromArea area;
    bool erased;
    std::vector<ChipWrite> writes; ///< in the order in which they are written
};

using WritePlan = std::vector<AreaWrite>;

/// Disjoint and ascending.
using Ranges = std::vector<EepromArea>;

/// The ranges sorted, and those that meet joined.
Ranges joined(Ranges ranges);

/// Whether bytes from `begin` to below `end` meet the ranges; an empty span counts by its address.
bool meets(const Ranges& ranges, std::uint32_t begin, std::uint32_t end);

/// All that the plan erases or writes.
Ranges writtenRanges(const WritePlan& plan);

/// The chip as a plan leaves it: erased areas and written bytes over the bytes as they are, for a reading in memory.
class PlannedChip : public IHwEepromAccess
{
public:
    PlannedChip(IHwEepromAccess& chip, const WritePlan& plan);

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;
    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}

private:
    /// The span that holds the address, or else the first one behind it.
    std::map<std::uint32_t, Bytes>::iterator spanAt(std::uint32_t address);

    IHwEepromAccess& m_chip;
    std::map<std::uint32_t, Bytes> m_spans;
};

} // namespace VqTolm
