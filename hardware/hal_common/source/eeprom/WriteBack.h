#pragma once

#include "eeprom/DatablockCheck.h"
#include "eeprom/WriteCheck.h"

#include <dresk/HwObject.h>

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace VqTolm {

class ChipMirror;

/// A plan that the check let go ahead, with what the readings list of the chip that it leaves.
struct Approval
{
    WritePlan plan;
    std::optional<ChipListings> listings;
};

/// What a write-back left on the chip. The first write that fails ends it, so it fails in one way at most; the
/// store takes each kind in one way (HwVariantEepromBase::takeOutcome).
struct WriteOutcome
{
    enum class Kind : std::uint8_t {
        /// The chip holds the plan, every area of it.
        none,
        /// A block read back otherwise. The chip holds the stored areas as planned; in the failing area, the
        /// blocks in front of that block, what was read back in its bytes, and behind them what the area held
        /// before it was written: old bytes on an EEPROM, erased ones on a flash. On an EEPROM an end marker stands
        /// at the block's address, where the chip took it and it hides no good block, so that a reading ends the
        /// list there.
        misread,
        /// The end marker behind an area's blocks read back otherwise: the chip holds the blocks as planned, and
        /// behind them what it held before.
        unmarked,
        /// A sector of a flash area did not read erased. The sectors in front of it in the area are erased, it
        /// holds some of what it held, and nothing of the area is written: the blocks that the caller gave it are
        /// not on the chip.
        unerased,
        /// Nothing was written, as another writer changed the chip meanwhile: it holds what that writer left.
        refused,
    };

    Kind kind = Kind::none;
    std::set<std::uint32_t> written; ///< blocks that read back as written
    /// A misread block, and what was read back of it.
    std::uint32_t misreadId = endBlockId;
    Bytes readBack;
    /// The blocks that the caller gave an area that was not erased.
    std::set<std::uint32_t> untaken;
};

/// Puts a plan that the check approved on the chip, and finishes it after a failure. A counter's change, which the
/// check holds in place, goes the same way to the chip (WriteBackCounter.cpp).
///
/// Areas are written one by one, each read back as it is written: a flash area is erased sector by sector, and none
/// behind a sector that does not read erased; its blocks are written in order, and none behind one that does not read
/// back, where an EEPROM gets an end marker instead. An area that takes a block from another is written before that
/// one, so that a failure leaves the block on the chip. The first area that fails ends the write-back, and it and those
/// behind are left to write.
///
/// A failure changes only what the write-back erased or wrote, and it read all of that back. So the chip as the
/// failure left it is known: the rest of the approved plan leaves the chip as the check expected, as long as nothing
/// else has written to it since. A change that the caller makes meanwhile is checked against that chip, and not the
/// debris of the failed write.
///
/// Every write-back, a retry or not, writes only over bytes that hold what the store knows of them: where another
/// writer has changed one, it writes nothing.
class WriteBack
{
public:
    using Outcome = WriteOutcome;

    /// `storeScans` says whether the store read the chip with the repair scan; `tracer` traces the steps.
    WriteBack(ChipMirror& chip, const StoreShape& shape, bool storeScans, const HwObject& tracer);
    ~WriteBack();
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;

    /// By sector: what is left to write, each area from its first rewritten address on. A change adds its areas, and
    /// an area leaves once the chip holds it as planned.
    const std::map<std::uint32_t, EepromArea>& pending() const { return m_pending; }
    /// The pending areas, with those of a change.
    std::map<std::uint32_t, EepromArea> pendingWith(const std::vector<EepromArea>& areas) const;
    void addPending(const std::vector<EepromArea>& areas) { m_pending = pendingWith(areas); }

    /// The plan to write next, in place of any before. A plan approved after a failure takes in what the failure left
    /// to write: it was checked against the chip as the rest leaves it.
    void approve(Approval approval);
    /// Whether the chip holds no plan as approved, after a failure or a write of another kind.
    void forgetApproval() { m_approval.reset(); }
    const Approval* approval() const { return m_approval.get(); }

    /// Where a block lay on the chip before the layout moved it into another area: until that area holds it, the chip
    /// holds it only there.
    void noteMove(std::uint32_t id, std::uint32_t address) { m_movedFrom.try_emplace(id, address); }
    std::optional<std::uint32_t> movedFrom(std::uint32_t id) const
    {
        const auto moved = m_movedFrom.find(id);
        return moved == m_movedFrom.end() ? std::nullopt : std::optional<std::uint32_t>(moved->second);
    }

    /// The good blocks that the store holds and that a reading of the chip as the last failure left it does not list
    /// so.
    const std::set<std::uint32_t>& leftOff() const { return m_leftOff; }
    /// The chip as the rest of a failed write-back leaves it, for checking what the caller changes meanwhile; the chip
    /// as known otherwise.
    IHwEepromAccess& expected();

    /// The first byte of what the approved plan rewrites that another writer has changed since the store knew it, or
    /// nothing. What the store knows there is read again for it, which costs about one reading of the areas.
    std::optional<std::uint32_t> changedByAnother();

    /// Writes the approved plan. `held` is what the store holds, by id: a
    /// failure names every good block that a fresh reading of the chip then no longer lists as the store holds it, and
    /// errors name the store by `name`.
    Outcome write(const WriteCheck::Holdings& held, const QString& name);

    /// What a counter's change left on the chip.
    struct CounterOutcome
    {
        bool verified = true;
        /// Where the change failed in place: the counter's bytes as the chip holds them, unless it cannot be read.
        std::optional<Bytes> onChip;
        /// Where it failed in sectors that it erased: those that no longer hold what they held, from the first.
        std::optional<EepromArea> unwritten;
    };

    /// Writes a counter's new bytes, `change.image` at `change.address`, and reads them back. The counter is not
    /// waited for, so what the chip reports while it takes the change counts as well. A flash can set bits only by an
    /// erase: there the sectors that the change lies in are erased and written back as they were, but for the change,
    /// so that no block moves.
    CounterOutcome writeCounter(const ChipWrite& change, const QString& name);

private:
    /// Where an erase or a write failed: the area, and the address that did not read erased, or the block that did
    /// not read back.
    struct Failure
    {
        EepromArea area;
        std::optional<std::uint32_t> unerased;
        bool lostSome = false; ///< whether the sector that did not read erased lost bytes that the store knew
        std::uint32_t id = endBlockId;
        /// Where a block that did not read back begins in an area that was not erased: what a reading finds there
        /// runs into the old bytes behind it.
        std::optional<std::uint32_t> unended;
    };

    std::vector<const AreaWrite*> writingOrder(const WritePlan& plan) const;
    static std::size_t circleToBreak(const std::vector<std::set<std::size_t>>& takers, const std::vector<bool>& placed);
    bool writeArea(const AreaWrite& area, const QString& name, Outcome& outcome, std::optional<Failure>& failure);
    void endListAt(std::uint32_t address, const WriteCheck::Holdings& held, const QString& name);
    bool eraseArea(const EepromArea& area, std::optional<Failure>& failure);
    Bytes writeAndReadBack(const ChipWrite& write, const QString& name, bool wait = true);
    CounterOutcome rewriteSectors(const ChipWrite& change, const QString& name);
    void reportLoss(const Failure& failure, const WriteCheck::Holdings& held, const QString& name);
    void trace(const char* step, std::uint32_t number) const;

    ChipMirror& m_chip;
    const StoreShape m_shape;
    const bool m_storeScans;
    const HwObject& m_tracer;
    std::unique_ptr<Approval> m_approval;
    std::map<std::uint32_t, std::uint32_t> m_movedFrom; ///< by id: where the chip holds a block that moves
    std::map<std::uint32_t, EepromArea> m_pending;
    std::set<std::uint32_t> m_leftOff;
    std::unique_ptr<PlannedChip> m_expected; ///< the chip as the rest of a failed write-back leaves it
};

} // namespace VqTolm
