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

/// What a write-back or a counter's change left on the chip. The first write that fails ends it, so it fails in one
/// way at most; the store takes each kind in one way (HwVariantEepromBase::takeOutcome).
struct WriteOutcome
{
    enum class Kind : std::uint8_t {
        /// The chip holds the plan, every area of it, or the counter's new bytes.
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
        /// A counter's new bytes, written in place, did not read back. The chip holds `readBack` in the bytes of the
        /// change; where it reported a failure while it took the change, what it holds there cannot be read, and
        /// `readBack` is what the store knew of them before.
        counterMisread,
        /// The first sector of a counter's change did not read erased and kept all that the store knew of it: the chip
        /// holds what it held, and `readBack` the counter's old bytes.
        counterUnerased,
        /// The sectors of a counter's change were erased and are not written back whole: from the first of them on,
        /// the chip holds what was written back, erased bytes, and in a sector that did not read erased some of what
        /// it held. `unwritten` are those sectors.
        counterUnwritten,
        /// Nothing was written, as another writer changed the chip meanwhile: it holds what that writer left.
        refused,
    };

    Kind kind = Kind::none;
    std::set<std::uint32_t> written; ///< blocks that read back as written
    /// A misread block or counter, and what was read back of it at `address`: the block's image, or the change's bytes.
    std::uint32_t misreadId = endBlockId;
    std::uint32_t address = 0;
    Bytes readBack;
    /// The blocks that the caller gave an area that was not erased.
    std::set<std::uint32_t> untaken;
    EepromArea unwritten{}; ///< the sectors that a counter's change erased and did not write back whole
};

/// Puts a plan that the check approved on the chip, and finishes it after a failure; a counter's change goes the same
/// way (WriteBackCounter.cpp). docs/board-store.md gives the steps, what each failure leaves, the retry, and what
/// another writer's bytes get.
class WriteBack
{
public:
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
    /// Says that another writer has changed the chip at `changed`, and with what `consequence`: nothing is written.
    static WriteOutcome refused(std::uint32_t changed, const QString& name, const QString& consequence);

    /// Writes the approved plan. `held` is what the store holds, by id: a failure names every good block that a fresh
    /// reading of the chip then no longer lists as the store holds it, and errors name the store by `name`.
    WriteOutcome write(const WriteCheck::Holdings& held, const QString& name);

    /// Writes a counter's new bytes, `change.image` at `change.address`, into its block's bytes `block`, and reads them
    /// back. The counter is not waited for, so what the chip reports while it takes the change counts as well. A flash
    /// can set bits only by an erase: there the sectors that the change lies in are erased and written back as they
    /// were, but for the change, so that no block moves.
    WriteOutcome writeCounter(const ChipWrite& change, const EepromArea& block, const QString& name);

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
    /// The same for the bytes of one range.
    std::optional<std::uint32_t> changedByAnother(const EepromArea& range);
    bool writeArea(const AreaWrite& area, const QString& name, WriteOutcome& outcome, std::optional<Failure>& failure);
    void endListAt(std::uint32_t address, const WriteCheck::Holdings& held, const QString& name);
    bool eraseArea(const EepromArea& area, std::optional<Failure>& failure);
    Bytes writeAndReadBack(const ChipWrite& write, const QString& name, bool wait = true);
    WriteOutcome rewriteSectors(const ChipWrite& change, const QString& name);
    /// "Sector = 6 in BGU : name was not erased at Eeprom address = 0X60010".
    static QString unerasedText(std::uint32_t address, std::uint32_t sectorSize, const QString& name);
    static QString counterNotWritten(const ChipWrite& change);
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
