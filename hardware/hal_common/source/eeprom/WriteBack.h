#pragma once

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

/// Puts a plan that the check approved on the chip, and finishes it after a failure.
///
/// Areas are written one by one, each read back as it is written: a flash area is erased sector by sector, and none
/// behind a sector that does not read erased; its blocks are written in order, and none behind one that does not read
/// back. An area that takes a block from another is written before that one, so that a failure leaves the block on
/// the chip. The first area that fails ends the write-back, and it and those behind are left to write.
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
    /// What a write-back did to the store's blocks.
    struct Outcome
    {
        bool verified = true;
        std::set<std::uint32_t> written; ///< blocks that read back as written
        /// By id: blocks that read back otherwise, with what was read back.
        std::map<std::uint32_t, Bytes> misread;
        /// Blocks of an area that was not erased, which the chip did not take.
        std::set<std::uint32_t> untaken;
    };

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

private:
    struct Failure;

    std::vector<const AreaWrite*> writingOrder(const WritePlan& plan) const;
    static std::size_t circleToBreak(const std::vector<std::set<std::size_t>>& takers, const std::vector<bool>& placed);
    bool writeArea(const AreaWrite& area, const QString& name, Outcome& outcome, std::optional<Failure>& failure);
    bool eraseArea(const EepromArea& area, std::optional<Failure>& failure);
    Bytes writeAndReadBack(const ChipWrite& write, const QString& name);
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
