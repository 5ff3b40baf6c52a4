#pragma once

#include "eeprom/StoreReading.h"
#include "eeprom/WritePlan.h"

#include <optional>
#include <set>

namespace VqTolm {

class ChipMirror;
class IHwEepromAccess;

/// What the store will hold of a block once a plan is written.
struct HeldBlock
{
    bool good;
    Bytes image; ///< of a good block
    bool inserted = false;
};

/// Holds a write to the chip against what the next reading of the chip, in a fresh store, will find, before the write
/// touches the chip. The chip as the plan leaves it is read in memory, with the repair scan and without, and so is the
/// chip as it is. The write may go ahead when the reading with the store's setting afterwards lists exactly what the
/// plan writes where it writes, and what it listed before everywhere else; when the other reading lists what the caller
/// gave the store; when both list every good block that they listed before and that the caller neither removed nor
/// replaced; and when no good block that the store does not hold begins in bytes that a reading took no good block
/// from and loses bytes to the plan.
class WriteCheck
{
public:
    /// By id.
    using Holdings = std::map<std::uint32_t, HeldBlock>;

    /// `chip` is what the store knows of its chip; `storeScans` says whether the store read it with the repair scan;
    /// `removed` are the blocks that the caller removed since the chip last held what the store does.
    WriteCheck(ChipMirror& chip, const StoreShape& shape, bool storeScans, std::set<std::uint32_t> removed);

    /// Why the plan may not be written, named by the store's designation, or nothing. `held` tells what the store will
    /// hold afterwards. Where it may, `next` is what the next reading, with the store's setting, will list.
    std::optional<QString> refusal(const WritePlan& plan, const Holdings& held, const QString& designation,
                                   Listing& next);

    /// The same for a plan that cannot be laid out whole: only whether a good block that the store does not hold would
    /// lose bytes where the areas are rewritten.
    std::optional<QString> destroyedBlock(const std::vector<EepromArea>& areas, const Holdings& held,
                                          const QString& designation);

private:
    struct Readings;
    struct Destroyed
    {
        std::uint32_t id;
        std::uint32_t address;
    };

    std::optional<Destroyed> firstDestroyed(const Readings& before, const Readings* after,
                                            const std::vector<EepromArea>& written, const Holdings& held);
    std::optional<Destroyed> hiddenBlock(const Readings& before, const std::vector<EepromArea>& written,
                                         const Holdings& held);
    bool wasRemoved(std::uint32_t id, const Holdings& held) const;
    bool wasReplaced(const Readings& before, std::uint32_t id, const Holdings& held) const;
    QString destroyText(const Readings& before, const Destroyed& destroyed, const QString& designation) const;

    void readAgain(const std::vector<EepromArea>& written);

    ChipMirror& m_mirror;
    IHwEepromAccess& m_chip; ///< the bytes as known
    const StoreShape m_shape;
    const bool m_storeScans;
    const std::set<std::uint32_t> m_removed;
};

} // namespace VqTolm
