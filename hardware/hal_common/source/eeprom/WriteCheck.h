#pragma once

#include "eeprom/StoreReading.h"
#include "eeprom/WritePlan.h"

#include <functional>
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
    std::optional<std::uint32_t> address; ///< where it lies, unless a layout has still to place it
};

/// What the readings of a chip list, without the repair scan and, where that one meets damage, with it. A reading
/// takes the same path through the chip whatever a block holds, as long as its header keeps its id and size, its check
/// passes as before, the reading looks for no other block in its bytes, and, where the reading meets damage, the bytes
/// of the block that it takes as the identity record stay as they are: then this is enough to hold a change of that
/// block's contents against.
struct ChipListings
{
    struct Reading
    {
        std::vector<ListedBlock> order; ///< by ascending address, none in the bytes of another
        std::vector<EepromArea> skipped;
        Ranges searched;
        bool damaged;   ///< whether it lists a damaged block
        bool metDamage; ///< whether it met damage, behind which it takes the chip's first bytes as the identity record
    };

    /// Nothing where the blocks of a reading do not follow one another. `basis` is the mirror's count of surprises
    /// when the chip read as the listings have it.
    static std::optional<ChipListings> of(const Listing& plain, const Listing* scanned, std::uint64_t basis);

    Reading plain;
    std::optional<Reading> scanned;
    std::uint64_t basis;
};

/// Holds a write to the chip against what the next reading of the chip, in a fresh store, will find, before the write
/// touches the chip (docs/board-store.md says what it promises). The chip as the plan leaves it is read in memory, with
/// the repair scan and without, and so is the chip as it is.
class WriteCheck
{
public:
    /// By id.
    using Holdings = std::map<std::uint32_t, HeldBlock>;
    /// Of an id: whether the store will hold a good block of it; nothing where it holds none.
    using HeldLookup = std::function<std::optional<bool>(std::uint32_t id)>;

    /// `chip` is what the store knows of its chip; `storeScans` says whether the store read it with the repair scan;
    /// `removed` are the blocks that the caller removed since the chip last held what the store does. `bytes` are
    /// what the chip is held to hold, where that is not what the mirror knows of it.
    WriteCheck(ChipMirror& chip, const StoreShape& shape, bool storeScans, std::set<std::uint32_t> removed,
               IHwEepromAccess* bytes = nullptr);

    /// Why the plan may not be written, named by the store's designation, or nothing. `held` tells what the store will
    /// hold afterwards. Where it may, `next` is what the next reading, with the store's setting, will list.
    std::optional<QString> refusal(const WritePlan& plan, const Holdings& held, const QString& designation,
                                   Listing& next, std::optional<ChipListings>* listings = nullptr);

    /// The same for a plan that writes one block in place, such as a counter's change. Where `listings` are what the
    /// readings list of the chip as it is, and the new image keeps their path, the verdict is reached from them and
    /// the bytes around the block alone, and `next` stays empty: a reading lists what it listed. Otherwise refusal()
    /// gives the verdict, and `listings` become what the readings list afterwards, if they tell it.
    /// `isHeld` answers for what `holdings` gives, which is made only where refusal() has to give the verdict.
    std::optional<QString> inPlaceRefusal(const WritePlan& plan, std::optional<ChipListings>& listings,
                                          const HeldLookup& isHeld, const std::function<Holdings()>& holdings,
                                          const QString& designation, std::optional<Listing>& next);

    /// What the readings list of the chip as it is.
    std::optional<ChipListings> listings();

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
    std::optional<Destroyed> hiddenBlock(const std::vector<const std::vector<EepromArea>*>& skippedByReading,
                                         const std::vector<EepromArea>& written, const HeldLookup& isHeld);
    bool wasRemoved(std::uint32_t id, const HeldLookup& isHeld) const;
    bool wasReplaced(const Readings& before, std::uint32_t id, const Holdings& held) const;
    QString destroyText(const Readings& before, const Destroyed& destroyed, const QString& designation) const;
    static QString destroyText(const Destroyed& destroyed, const QString& designation, bool damaged, bool scanFinds);

    void readAgain(const std::vector<EepromArea>& written);
    void readFirstBlockAgain(const ChipListings& listings);
    bool keepsPath(const ChipListings& listings, const ChipWrite& write);

    ChipMirror& m_mirror;
    IHwEepromAccess& m_chip; ///< the bytes as known
    const StoreShape m_shape;
    const bool m_storeScans;
    const std::set<std::uint32_t> m_removed;
};

} // namespace VqTolm
