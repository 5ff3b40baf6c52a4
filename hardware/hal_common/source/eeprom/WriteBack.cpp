#include "eeprom/WriteBack.h"

#include "eeprom/ChipMirror.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/StoreText.h"

#include <dresk/HwDatablockEnd.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>
#include <platform/Clock.h>

#include <algorithm>

namespace VqTolm {

namespace {

using namespace std::chrono_literals;

/// After the k-th sector of an area has been erased, the flash is left alone for k * k times this long.
constexpr auto erasePause = 1200ms;

/// Blocks from this id on get a pause between writing and reading back.
constexpr std::uint32_t firstSlowBlockId = 20500;
constexpr auto slowBlockPause = 10ms;

/// "Sector = 6", or "Sector = 6 to 7".
QString sectors(std::uint32_t first, std::uint32_t last)
{
    return "Sector = " + decimal(first) + (last > first ? " to " + decimal(last) : QString());
}

} // namespace

WriteBack::WriteBack(ChipMirror& chip, const StoreShape& shape, bool storeScans, const HwObject& tracer)
    : m_chip(chip), m_shape(shape), m_storeScans(storeScans), m_tracer(tracer)
{}

WriteBack::~WriteBack() = default;

void WriteBack::approve(Approval approval)
{
    m_approval = std::make_unique<Approval>(std::move(approval));
}

std::map<std::uint32_t, EepromArea> WriteBack::pendingWith(const std::vector<EepromArea>& areas) const
{
    std::map<std::uint32_t, EepromArea> pending = m_pending;
    for (const EepromArea& area : areas) {
        EepromArea& merged = pending.try_emplace(area.sector, area).first->second;
        merged.begin = std::min(merged.begin, area.begin);
    }
    return pending;
}

IHwEepromAccess& WriteBack::expected()
{
    return m_expected ? *m_expected : m_chip.known();
}

std::optional<std::uint32_t> WriteBack::changedByAnother()
{
    // An EEPROM's area runs from its first rewritten byte to the end of the store, so this takes in the bytes behind
    // the end marker that the plan writes, where another store may have appended.
    std::optional<std::uint32_t> first;
    for (const AreaWrite& area : m_approval->plan) {
        const auto changed = changedByAnother(area.area);
        if (changed && (!first || *changed < *first))
            first = changed;
    }
    return first;
}

std::optional<std::uint32_t> WriteBack::changedByAnother(const EepromArea& range)
{
    m_chip.readAgain(range.begin, range.end);
    return m_chip.firstForeign(range.begin, range.end);
}

WriteOutcome WriteBack::refused(std::uint32_t changed, const QString& name, const QString& consequence)
{
    Pirrel().signal(HalError::eepromWriteDenied, name + ": another writer has changed the chip at Eeprom address 0X" +
                                                     hexadecimal(changed) + ", so " + consequence);
    WriteOutcome outcome;
    outcome.kind = WriteOutcome::Kind::refused;
    return outcome;
}

WriteOutcome WriteBack::write(const WriteCheck::Holdings& held, const QString& name)
{
    std::unique_ptr<Approval> approval = std::move(m_approval);
    const WritePlan& plan = approval->plan;
    WriteOutcome outcome;
    std::optional<Failure> failure;
    std::set<const AreaWrite*> left;
    for (const AreaWrite* area : writingOrder(plan)) {
        if (!failure && writeArea(*area, name, outcome, failure)) {
            m_pending.erase(area->area.sector);
            // What the area takes is on the chip. A block that has left an area and not yet reached its own stays
            // noted, for the order of what is left and for naming it where it is lost.
            for (const ChipWrite& write : area->writes)
                m_movedFrom.erase(write.id);
            continue;
        }
        left.insert(area);
    }
    m_expected.reset();
    if (!failure) {
        m_leftOff.clear();
        m_movedFrom.clear();
        return outcome;
    }

    WritePlan rest;
    for (const AreaWrite& area : plan) {
        if (left.count(&area) != 0)
            rest.push_back(area);
    }
    // The rest of the plan leaves the chip as the check expected.
    m_expected = std::make_unique<PlannedChip>(m_chip.known(), rest);
    approval->plan = std::move(rest);
    m_approval = std::move(approval);
    if (failure->unended)
        endListAt(*failure->unended, held, name);
    reportLoss(*failure, held, name);
    return outcome;
}

/// The areas in the order in which a write-back writes them: an area that takes a block from another before that
/// one, so that a failure in between leaves the block on the chip; otherwise by sector. Where moves go round in a
/// circle, no order keeps every block: the circle is broken at one of its own areas, and every area that takes a block
/// from it still comes first.
std::vector<const AreaWrite*> WriteBack::writingOrder(const WritePlan& plan) const
{
    const auto areaHolding = [&](std::uint32_t address) {
        return std::find_if(plan.begin(), plan.end(), [&](const AreaWrite& area) {
            return area.area.begin <= address && address < area.area.end;
        });
    };
    std::vector<std::set<std::size_t>> takers(plan.size()); ///< by area: those that it has to come after
    for (std::size_t to = 0; to < plan.size(); ++to) {
        for (const ChipWrite& write : plan[to].writes) {
            const auto moved = m_movedFrom.find(write.id);
            const auto from = moved == m_movedFrom.end() ? plan.end() : areaHolding(moved->second);
            if (from != plan.end() && from != plan.begin() + static_cast<std::ptrdiff_t>(to))
                takers[static_cast<std::size_t>(from - plan.begin())].insert(to);
        }
    }
    std::vector<const AreaWrite*> order;
    std::vector<bool> placed(plan.size());
    const auto ready = [&](std::size_t area) {
        return std::all_of(takers[area].begin(), takers[area].end(), [&](std::size_t taker) { return placed[taker]; });
    };
    while (order.size() < plan.size()) {
        std::size_t next = plan.size();
        for (std::size_t index = 0; index < plan.size() && next == plan.size(); ++index) {
            if (!placed[index] && ready(index))
                next = index;
        }
        if (next == plan.size())
            next = circleToBreak(takers, placed);
        placed[next] = true;
        order.push_back(&plan[next]);
    }
    return order;
}

/// Every area left waits for another, so the moves left go round in circles. The first area of a circle that waits for
/// no area off it: breaking that circle first keeps the blocks that move into it from areas outside.
std::size_t WriteBack::circleToBreak(const std::vector<std::set<std::size_t>>& takers, const std::vector<bool>& placed)
{
    // By area: the areas left that have to come before it, directly or through others. There are a few dozen at most.
    const std::size_t count = takers.size();
    std::vector<std::vector<bool>> after(count, std::vector<bool>(count));
    for (std::size_t area = 0; area < count; ++area) {
        for (const std::size_t taker : takers[area])
            after[area][taker] = !placed[area] && !placed[taker];
    }
    for (std::size_t via = 0; via < count; ++via) {
        for (std::size_t area = 0; area < count; ++area) {
            for (std::size_t before = 0; before < count && after[area][via]; ++before)
                after[area][before] = after[area][before] || after[via][before];
        }
    }
    for (std::size_t area = 0; area < count; ++area) {
        bool onItsOwn = !placed[area];
        for (std::size_t before = 0; before < count && onItsOwn; ++before)
            onItsOwn = !after[area][before] || after[before][area];
        if (onItsOwn)
            return area;
    }
    return static_cast<std::size_t>(std::find(placed.begin(), placed.end(), false) - placed.begin());
}

bool WriteBack::writeArea(const AreaWrite& area, const QString& name, WriteOutcome& outcome,
                          std::optional<Failure>& failure)
{
    if (area.erased && !eraseArea(area.area, failure)) {
        outcome.kind = WriteOutcome::Kind::unerased;
        // What the caller gave the store is not on the chip.
        for (const ChipWrite& write : area.writes) {
            if (write.inserted)
                outcome.untaken.insert(write.id);
        }
        return false;
    }
    if (area.erased)
        trace("erase sector", area.area.sector);

    // The blocks behind one that does not read back stay where they are: on an EEPROM their old copies are still
    // there, and on a flash a block written behind a gap would begin where no reading looks for it.
    for (const ChipWrite& write : area.writes) {
        const Bytes readBack = writeAndReadBack(write, name);
        if (readBack == write.image) {
            outcome.written.insert(write.id);
            continue;
        }
        if (write.id == endBlockId) {
            outcome.kind = WriteOutcome::Kind::unmarked;
        } else {
            outcome.kind = WriteOutcome::Kind::misread;
            outcome.misreadId = write.id;
            outcome.address = write.address;
            outcome.readBack = readBack;
        }
        const bool unended = write.id != endBlockId && !area.erased;
        failure = Failure{area.area, std::nullopt, false, write.id,
                          unended ? std::optional<std::uint32_t>(write.address) : std::nullopt};
        if (area.erased) {
            Pirrel().signal(HalError::eepromWriteVerifyFailed,
                            "The area of Sector = " + decimal(area.area.sector) + " in BGU : " + name +
                                " was erased and is not stored whole: Datablock " + decimal(write.id) +
                                " failed. The next write-back writes it again");
        }
        return false;
    }
    return true;
}

/// Whether the area reads erased afterwards. Writing to a flash only clears bits, so a block written where the erase
/// failed would destroy what is still there: the area is not written, and its sectors behind are not erased.
bool WriteBack::eraseArea(const EepromArea& area, std::optional<Failure>& failure)
{
    int count = 0;
    const std::uint32_t sectorSize = m_shape.sectorSize;
    for (std::uint32_t address = area.begin; address < area.end; address += sectorSize) {
        const std::uint32_t end = std::min(address + sectorSize, area.end);
        const auto before = m_chip.values(address, end);
        m_chip.sectorErase(address);
        ++count;
        Platform::clock()->sleep(erasePause * count * count);
        Bytes bytes(end - address);
        m_chip.readMemoryArray(address, bytes.data(), end - address);
        const auto left =
            std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte != erasedByte; });
        if (left != bytes.end()) {
            bool lostSome = false;
            for (std::size_t index = 0; index < bytes.size() && !lostSome; ++index)
                lostSome = before[index] && *before[index] != bytes[index];
            failure = Failure{area, static_cast<std::uint32_t>(address + (left - bytes.begin())), lostSome, endBlockId,
                              std::nullopt};
            return false;
        }
    }
    return true;
}

/// Signals it when the chip holds something else afterwards. A write that is not waited for is read back once the
/// chip has finished it, and a failure that the chip reports meanwhile leaves nothing read back: a report from before
/// is not the write's.
Bytes WriteBack::writeAndReadBack(const ChipWrite& write, const QString& name, bool wait)
{
    const auto size = static_cast<std::uint32_t>(write.image.size());
    if (!wait)
        m_chip.takeReportedFailure();
    m_chip.writeMemoryArray(write.address, write.image.data(), size, wait);
    if (write.id >= firstSlowBlockId && write.id != endBlockId)
        Platform::clock()->sleep(slowBlockPause);

    Bytes readBack(size);
    m_chip.readMemoryArray(write.address, readBack.data(), size);
    if (!wait && m_chip.takeReportedFailure())
        readBack.clear();
    if (readBack != write.image) {
        Pirrel().signal(HalError::eepromWriteVerifyFailed, "Datablock with ID = " + decimal(write.id) +
                                                               " was not correct stored in BGU : " + name +
                                                               " at Eeprom address = 0X" + hexadecimal(write.address) +
                                                               " at Sector = " + decimal(write.sector));
    }
    trace("write DatablockId", write.id);
    return readBack;
}

/// Writes an end marker where a block that did not read back begins, so that a reading ends the list behind the blocks
/// in front of it, as long as the marker hides no good block from a reading with the repair scan or without: behind it,
/// the chip may still hold the only copy of a block that the rest moves.
void WriteBack::endListAt(std::uint32_t address, const WriteCheck::Holdings& held, const QString& name)
{
    const Bytes marker = HwDatablockEnd().getImage();
    const ChipWrite end{endBlockId, 0, address, {marker.begin(), marker.begin() + endBlockSize}};
    const WritePlan ending{{EepromArea{0, address, address + endBlockSize}, false, {end}}};
    PlannedChip ended(m_chip.known(), ending);
    for (const bool scan : {false, true}) {
        const Listing now = readListing(m_chip.known(), m_shape, scan);
        const Listing then = readListing(ended, m_shape, scan);
        for (const auto& [id, block] : now.blocks) {
            // An old copy of a block that the store holds otherwise is what the write replaces.
            const auto own = held.find(id);
            if (block->isDatablockCorrupt() || endsBlockList(id) ||
                (own != held.end() && own->second.good && own->second.image != block->getImage()))
                continue;
            const auto kept = then.blocks.find(id);
            if (kept == then.blocks.end() || kept->second->isDatablockCorrupt() ||
                kept->second->getImage() != block->getImage())
                return;
        }
    }
    writeAndReadBack(end, name);
}

/// Names what the store holds and a fresh reading of the chip as the failure left it does not list so: the sectors
/// whose content an erase took, and every other block by id.
void WriteBack::reportLoss(const Failure& failure, const WriteCheck::Holdings& held, const QString& name)
{
    const Listing now = readListing(m_chip.known(), m_shape, m_storeScans);
    const auto listed = [&](std::uint32_t id, const HeldBlock& block) {
        const auto found = now.blocks.find(id);
        return found != now.blocks.end() && !found->second->isDatablockCorrupt() &&
               found->second->getImage() == block.image;
    };

    // The sectors in front of the one that did not read erased are erased, and that one may have lost some of its
    // bytes.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> lostSectors;
    if (failure.unerased) {
        const std::uint32_t first = failure.area.begin / m_shape.sectorSize;
        const std::uint32_t sector = *failure.unerased / m_shape.sectorSize;
        if (sector > first || failure.lostSome)
            lostSectors = {first, failure.lostSome ? sector : sector - 1};
        Pirrel().signal(HalError::eepromWriteVerifyFailed,
                        unerasedText(*failure.unerased, m_shape.sectorSize, name) +
                            ": nothing was written to the area of Sector = " + decimal(failure.area.sector) +
                            (lostSectors ? ", and what " + sectors(lostSectors->first, lostSectors->second) +
                                               " held is lost until the next write-back writes it again"
                                         : ", which the next write-back writes again"));
    }

    // A block that moves into the area from another is not among what its sectors held.
    m_leftOff.clear();
    for (const auto& [id, block] : held) {
        if (block.good && !listed(id, block))
            m_leftOff.insert(id);
        const bool inLostSector = lostSectors && block.address && m_movedFrom.count(id) == 0 &&
                                  *block.address / m_shape.sectorSize >= lostSectors->first &&
                                  *block.address / m_shape.sectorSize <= lostSectors->second;
        if (!block.good || id == failure.id || inLostSector || listed(id, block))
            continue;
        Pirrel().signal(HalError::eepromWriteVerifyFailed,
                        "Datablock with ID = " + decimal(id) + " in BGU : " + name +
                            " is on the chip nowhere until the next write-back writes it");
    }
}

QString WriteBack::unerasedText(std::uint32_t address, std::uint32_t sectorSize, const QString& name)
{
    return "Sector = " + decimal(address / sectorSize) + " in BGU : " + name +
           " was not erased at Eeprom address = 0X" + hexadecimal(address);
}

void WriteBack::trace(const char* step, std::uint32_t number) const
{
    if (m_tracer.chkdbg(HwObject::HwProtocolTypeEeprom, HwObject::HwProtocolLevelInfo))
        m_tracer.dbgout(QString::asprintf("writeVariantEepromData: %s: %u ", step, number));
}

} // namespace VqTolm
