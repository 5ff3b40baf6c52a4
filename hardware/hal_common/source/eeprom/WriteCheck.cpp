#include "eeprom/WriteCheck.h"

#include "eeprom/ChipMirror.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/DatablockScan.h"
#include "eeprom/StoreText.h"
#include "eeprom/WritePlan.h"

#include <dresk/HwDatablockIdent.h>
#include <hal_common/eeprom/IHwEepromAccess.h>

#include <algorithm>
#include <set>

namespace VqTolm {

namespace {

const HeldBlock* heldGood(const WriteCheck::Holdings& held, std::uint32_t id)
{
    const auto found = held.find(id);
    return found != held.end() && found->second.good ? &found->second : nullptr;
}

WriteCheck::HeldLookup lookupIn(const WriteCheck::Holdings& held)
{
    return [&held](std::uint32_t id) -> std::optional<bool> {
        const auto found = held.find(id);
        return found == held.end() ? std::nullopt : std::optional<bool>(found->second.good);
    };
}

bool isMarker(const ListedBlock& block)
{
    return block.id == endBlockId;
}

bool isGood(const ListedBlock& block)
{
    return !block.damaged && !isMarker(block) && block.id != StoreReading::stopId;
}

bool same(const ListedBlock& a, const ListedBlock& b)
{
    return a.id == b.id && a.address == b.address && a.size == b.size && a.damaged == b.damaged;
}

Bytes imageOf(const Listing& listing, std::uint32_t id)
{
    return listing.blocks.at(id)->getImage();
}

QString blockAt(std::uint32_t id, std::uint32_t address)
{
    return QString("Datablock %1 at Eeprom address 0X%2").arg(id).arg(hexadecimal(address));
}

/// Why a reading lists the block, which the store will not hold there.
QString strayText(const ListedBlock& block, const QString& designation)
{
    if (block.id == StoreReading::stopId)
        return designation + ": writing would end the next reading early at Eeprom address 0X" +
               hexadecimal(block.address);
    if (block.damaged)
        return designation + ": writing would leave a damaged " + blockAt(block.id, block.address);
    return designation + ": writing would let the next reading take " + blockAt(block.id, block.address) +
           ", which the store does not hold";
}

/// Whether a reading takes a block of this id and image as good and checked, which leaves no bytes of it skipped.
bool readsAsChecked(std::uint32_t id, const Bytes& image)
{
    HwDatablock block(true);
    const auto size = static_cast<std::uint32_t>(image.size());
    block.setDataWithoutChecksumCheck(image.data(), size);
    return isDatablockIntact(id, block) &&
           (!isAcceptedUnchecked(id) || DatablockScan(image.data(), size).carriesCrc(0, size));
}

std::optional<ChipListings::Reading> readingOf(const Listing& listing)
{
    // Each sector's run of blocks begins behind the end of the last one, and a reading goes on behind a damaged block,
    // so this holds however the chip reads; it is checked all the same, as a block would be listed in the bytes of
    // another.
    std::uint32_t end = 0;
    bool damaged = false;
    for (const ListedBlock& block : listing.order) {
        if (block.address < end)
            return std::nullopt;
        end = block.address + block.size;
        damaged = damaged || block.damaged;
    }
    return ChipListings::Reading{listing.order, listing.skipped, joined(listing.searched), damaged, listing.repaired};
}

const ListedBlock* listedAt(const ChipListings::Reading& reading, std::uint32_t address)
{
    const auto listed = std::lower_bound(reading.order.begin(), reading.order.end(), address,
                                         [](const ListedBlock& block, std::uint32_t at) { return block.address < at; });
    return listed != reading.order.end() && listed->address == address ? &*listed : nullptr;
}

} // namespace

/// The readings of one chip with the repair scan and without. They differ only where a reading meets damage.
struct WriteCheck::Readings
{
    Readings(IHwEepromAccess& bytes, const StoreShape& shape)
        : plain(readListing(bytes, shape, false)),
          scanned(plain.repaired ? std::optional<Listing>(readListing(bytes, shape, true)) : std::nullopt)
    {}

    const Listing& with(bool scan) const { return scan && scanned ? *scanned : plain; }
    std::vector<const std::vector<EepromArea>*> skipped() const
    {
        return scanned ? std::vector<const std::vector<EepromArea>*>{&plain.skipped, &scanned->skipped}
                       : std::vector<const std::vector<EepromArea>*>{&plain.skipped};
    }

    Listing plain;
    std::optional<Listing> scanned;
};

WriteCheck::WriteCheck(ChipMirror& chip, const StoreShape& shape, bool storeScans, std::set<std::uint32_t> removed,
                       IHwEepromAccess* bytes)
    : m_mirror(chip), m_chip(bytes ? *bytes : chip.known()), m_shape(shape), m_storeScans(storeScans),
      m_removed(std::move(removed))
{}

/// What the store knows of the bytes that a write replaces is read from the chip again: something else may have
/// written there since the store read them, and what it wrote must not be lost either.
void WriteCheck::readAgain(const std::vector<EepromArea>& written)
{
    for (const EepromArea& range : written)
        m_mirror.readAgain(range.begin, range.end);
}

/// As each reading does, which takes the chip's first bytes from the chip, as many at a time as it does: a chip may
/// answer them by their number.
void WriteCheck::readFirstBlockAgain(const ChipListings& listings)
{
    std::vector<std::uint32_t> counts{endBlockSize, blockHeaderSize};
    if (!listings.plain.order.empty() && listings.plain.order.front().address == 0)
        counts.push_back(listings.plain.order.front().size);
    if (listings.plain.metDamage)
        counts.push_back(sizeof(HwSDatablockIdent));
    for (const std::uint32_t count : counts) {
        Bytes bytes(std::min(count, m_shape.storeSize));
        m_chip.readMemoryArray(0, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
}

std::optional<ChipListings> ChipListings::of(const Listing& plain, const Listing* scanned, std::uint64_t basis)
{
    auto plainReading = readingOf(plain);
    auto scannedReading = scanned ? readingOf(*scanned) : std::nullopt;
    if (!plainReading || (scanned && !scannedReading))
        return std::nullopt;
    return ChipListings{std::move(*plainReading), std::move(scannedReading), basis};
}

std::optional<ChipListings> WriteCheck::listings()
{
    const Readings readings(m_chip, m_shape);
    return ChipListings::of(readings.plain, readings.scanned ? &*readings.scanned : nullptr, m_mirror.surprises());
}

std::optional<QString> WriteCheck::inPlaceRefusal(const WritePlan& plan, std::optional<ChipListings>& listings,
                                                  const HeldLookup& isHeld, const std::function<Holdings()>& holdings,
                                                  const QString& designation, std::optional<Listing>& next)
{
    const ChipWrite& write = plan.front().writes.front();
    const Ranges written = writtenRanges(plan);
    // They stand for the chip only as long as it reads as they had it, where the store reads it again, or knows
    // something new of it since: another store may have written there meanwhile.
    if (listings) {
        readFirstBlockAgain(*listings);
        readAgain(written);
        if (listings->basis != m_mirror.surprises())
            listings.reset();
    }
    if (!listings || !keepsPath(*listings, write)) {
        Listing listed;
        const auto refused = refusal(plan, holdings(), designation, listed, &listings);
        if (!refused)
            next = std::move(listed);
        return refused;
    }

    // The readings before and after list the same blocks, but for the new image: so every good block that was
    // listed is still listed, and the block is listed as it is written; no other listed block lies in its bytes. What
    // is left is what refusal() finds in the bytes around it that no reading takes a good block from.
    const ChipListings::Reading* scanned = listings->scanned ? &*listings->scanned : nullptr;
    std::vector<const std::vector<EepromArea>*> skipped{&listings->plain.skipped};
    if (scanned)
        skipped.push_back(&scanned->skipped);
    const auto destroyed = hiddenBlock(skipped, written, isHeld);
    if (!destroyed)
        return std::nullopt;
    const ChipListings::Reading& own = m_storeScans && scanned ? *scanned : listings->plain;
    const auto lists = [&](const ChipListings::Reading& reading) {
        const ListedBlock* listed = listedAt(reading, destroyed->address);
        return listed && listed->id == destroyed->id && isGood(*listed);
    };
    return destroyText(*destroyed, designation, own.damaged,
                       !m_storeScans && scanned && lists(*scanned) && !lists(own));
}

/// Whether readings of the chip with the new image take the paths that the listings show: the block is listed where
/// it is written, keeps its id and size, lies in the store, and passes its check, as a checked block, before and after;
/// no reading looks for another block in its bytes; and where a reading meets damage, the bytes that it takes as the
/// identity record stay as they are.
bool WriteCheck::keepsPath(const ChipListings& listings, const ChipWrite& write)
{
    const auto size = static_cast<std::uint32_t>(write.image.size());
    const auto keeps = [&](const ChipListings::Reading& reading) {
        const ListedBlock* listed = listedAt(reading, write.address);
        return listed && listed->id == write.id && listed->size == size && !listed->damaged &&
               !meets(reading.searched, write.address, write.address + size);
    };
    // Behind a damaged first block a reading takes more of the chip's first bytes than it is read again for.
    const auto beginsDamaged = [](const ChipListings::Reading& reading) {
        return !reading.order.empty() && reading.order.front().address == 0 && reading.order.front().damaged;
    };
    if (!keeps(listings.plain) || (listings.scanned && !keeps(*listings.scanned)) || beginsDamaged(listings.plain) ||
        size < blockHeaderSize || write.address + size > m_shape.storeSize)
        return false;
    // The chip may hold another block there by now, which another store has moved.
    Bytes old(size);
    m_chip.readMemoryArray(write.address, old.data(), size);
    // Behind damage a reading takes the chip's first bytes as the identity record, whose EEPROM size or name bounds
    // the rest of it; behind an identity block shorter than the record, they include this block. A reading meets
    // damage after the change only where it met it before, as it takes the same path up to there.
    const std::uint32_t recordEnd = std::min<std::uint32_t>(sizeof(HwSDatablockIdent), write.address + size);
    if (listings.plain.metDamage && write.address < recordEnd &&
        !std::equal(old.begin(), old.begin() + (recordEnd - write.address), write.image.begin()))
        return false;
    const auto header = readField<HwSDatablockHeader>(old, 0);
    return header.id == write.id && header.size == size &&
           std::equal(old.begin(), old.begin() + blockIdSize * 2, write.image.begin()) &&
           readsAsChecked(write.id, old) && readsAsChecked(write.id, write.image);
}

std::optional<QString> WriteCheck::refusal(const WritePlan& plan, const Holdings& held, const QString& designation,
                                           Listing& next, std::optional<ChipListings>* listings)
{
    const Ranges written = writtenRanges(plan);
    readAgain(written);
    const Readings before(m_chip, m_shape);
    PlannedChip planned(m_chip, plan);
    Readings after(planned, m_shape);

    if (const auto destroyed = firstDestroyed(before, &after, written, held))
        return destroyText(before, *destroyed, designation);

    using Place = std::pair<std::uint32_t, std::uint32_t>; ///< address and id
    std::map<Place, const ChipWrite*> blockWrites;
    for (const AreaWrite& area : plan) {
        for (const ChipWrite& write : area.writes) {
            if (write.id != endBlockId)
                blockWrites[{write.address, write.id}] = &write;
        }
    }
    const auto isWritten = [&](const ListedBlock& block) {
        const auto write = blockWrites.find({block.address, block.id});
        return write != blockWrites.end() && write->second->image.size() == block.size &&
               write->second->damaged == block.damaged;
    };
    const auto lost = [&](const ChipWrite& write) {
        return designation + ": writing would leave " + blockAt(write.id, write.address) +
               " where the next reading does not find it";
    };

    // With the setting in force, the reading lists what the store holds: where the plan writes, what it writes; and
    // elsewhere what it listed before.
    const Listing& own = before.with(m_storeScans);
    const Listing& listed = after.with(m_storeScans);
    std::set<Place> found;
    for (const ListedBlock& block : listed.order) {
        if (isMarker(block) || !meets(written, block.address, block.address + block.size))
            continue;
        if (!isWritten(block))
            return strayText(block, designation);
        found.insert({block.address, block.id});
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, const ListedBlock*> listedBefore;
    for (const ListedBlock& block : own.order)
        listedBefore[{block.address, block.id}] = &block;
    // Where the plan erases an earlier copy of an id, the reading takes the next one: that is the store's where the
    // store holds it there with those bytes.
    const auto isHeldThere = [&](const ListedBlock& block) {
        const HeldBlock* kept = block.damaged ? nullptr : heldGood(held, block.id);
        return kept && kept->address == block.address && imageOf(listed, block.id) == kept->image;
    };
    for (const ListedBlock& block : listed.order) {
        if (isMarker(block) || meets(written, block.address, block.address + block.size))
            continue;
        const auto old = listedBefore.find({block.address, block.id});
        if ((old == listedBefore.end() || !same(*old->second, block)) && !isHeldThere(block))
            return strayText(block, designation);
    }
    for (const auto& [place, write] : blockWrites) {
        if (found.count(place) == 0)
            return lost(*write);
    }

    // With the other setting, what the caller wrote is listed too. What it read before, it still reads.
    if (before.scanned || after.scanned) {
        found.clear();
        for (const ListedBlock& block : after.with(!m_storeScans).order) {
            if (isWritten(block))
                found.insert({block.address, block.id});
        }
        for (const auto& [place, write] : blockWrites) {
            if (write->inserted && found.count(place) == 0)
                return lost(*write);
        }
    }
    if (listings)
        *listings = ChipListings::of(after.plain, after.scanned ? &*after.scanned : nullptr, m_mirror.surprises());
    next = std::move(m_storeScans && after.scanned ? *after.scanned : after.plain);
    return std::nullopt;
}

std::optional<QString> WriteCheck::destroyedBlock(const std::vector<EepromArea>& areas, const Holdings& held,
                                                  const QString& designation)
{
    const Ranges written = joined(areas);
    readAgain(written);
    const Readings before(m_chip, m_shape);
    if (const auto destroyed = firstDestroyed(before, nullptr, written, held))
        return destroyText(before, *destroyed, designation);
    return std::nullopt;
}

/// The good block of the lowest address that was on the chip, that the caller neither removed nor replaced, and that
/// the readings afterwards would no longer list. Without readings afterwards, only those in bytes that the readings
/// took no good block from count.
std::optional<WriteCheck::Destroyed> WriteCheck::firstDestroyed(const Readings& before, const Readings* after,
                                                                const std::vector<EepromArea>& written,
                                                                const Holdings& held)
{
    const HeldLookup isHeld = lookupIn(held);
    std::optional<Destroyed> first = hiddenBlock(before.skipped(), written, isHeld);
    const auto consider = [&](const Destroyed& destroyed) {
        if (!first || destroyed.address < first->address)
            first = destroyed;
    };
    if (!after)
        return first;
    for (const bool scan : {false, true}) {
        const Listing& listing = before.with(scan);
        const Listing& afterwards = after->with(scan);
        for (const ListedBlock& block : listing.order) {
            if (!isGood(block) || wasRemoved(block.id, isHeld) || wasReplaced(before, block.id, held))
                continue;
            // The other reading may list another copy of the id than the store holds, and it must go on doing so.
            const auto found = afterwards.blocks.find(block.id);
            if (found == afterwards.blocks.end() || found->second->isDatablockCorrupt() ||
                found->second->getImage() != imageOf(listing, block.id))
                consider({block.id, block.address});
        }
        if (!before.scanned && !after->scanned)
            break;
    }
    return first;
}

/// A good block that the store does not hold, begins where a reading took no good block from, and would lose bytes
/// where the plan writes: one that reaches into the written bytes, or any in skipped bytes that the plan writes, as
/// the blocks that it lays out behind them would go where no reading gets to.
std::optional<WriteCheck::Destroyed>
WriteCheck::hiddenBlock(const std::vector<const std::vector<EepromArea>*>& skippedByReading,
                        const std::vector<EepromArea>& written, const HeldLookup& isHeld)
{
    struct Start
    {
        EepromArea area;
        bool anywhere; ///< whether a block there counts wherever it ends
    };
    std::vector<Start> starts;
    for (const std::vector<EepromArea>* skippedAreas : skippedByReading) {
        for (const EepromArea& skipped : *skippedAreas) {
            if (meets(written, skipped.begin, skipped.end)) {
                starts.push_back({skipped, true});
                continue;
            }
            // Elsewhere a block counts if it reaches into a written range, and so begins no further in front of it
            // than a header can claim.
            for (const EepromArea& range : written) {
                const std::uint32_t begin =
                    std::max(skipped.begin, range.begin - std::min(range.begin, std::uint32_t{UINT16_MAX}));
                const std::uint32_t end = std::min(skipped.end, range.end);
                if (begin < end)
                    starts.push_back({{skipped.sector, begin, end}, false});
            }
        }
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.area.begin < b.area.begin; });

    const auto counts = [&](const HwSDatablockHeader& header, const DatablockScan& scan, std::uint32_t offset) {
        // A counter passes its check with any bytes, so in damage there would be counters everywhere. A real one
        // holds a right CRC, or the marker that its changes leave in place of that.
        const bool intact = isAcceptedUnchecked(header.id) ? scan.carriesCrc(offset, header.size)
                                                           : scan.isIntact(header.id, offset, header.size);
        if (!intact)
            return false;
        return isHeld(header.id) != std::optional<bool>(true) && !wasRemoved(header.id, isHeld);
    };

    // What the blocks that begin there can hold is read once for all of them.
    const auto reachOf = [this](const EepromArea& area) {
        return std::min(area.end + UINT16_MAX, std::max(area.end, m_shape.storeSize));
    };
    for (std::size_t first = 0, last = 0; first < starts.size(); first = last) {
        const std::uint32_t begin = starts[first].area.begin;
        std::uint32_t end = reachOf(starts[first].area);
        for (last = first + 1; last < starts.size() && starts[last].area.begin < end; ++last)
            end = std::max(end, reachOf(starts[last].area));

        Bytes bytes(end - begin);
        m_chip.readMemoryArray(begin, bytes.data(), end - begin);
        const DatablockScan scan(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        std::uint32_t scanned = begin;
        for (std::size_t index = first; index < last; ++index) {
            const auto& [area, anywhere] = starts[index];
            for (std::uint32_t address = std::max(scanned, area.begin); address < area.end; ++address) {
                const std::uint32_t offset = address - begin;
                const auto header = readField<HwSDatablockHeader>(bytes, offset);
                if (endsBlockList(header.id) || !fitsIn(bytes.size(), offset, header.size) ||
                    !(anywhere || meets(written, address, address + header.size)))
                    continue;
                if (counts(header, scan, offset))
                    return Destroyed{header.id, address};
            }
            scanned = std::max(scanned, area.end);
        }
    }
    return std::nullopt;
}

/// Whether the store holds the block with other bytes than it read.
bool WriteCheck::wasReplaced(const Readings& before, std::uint32_t id, const Holdings& held) const
{
    const HeldBlock* kept = heldGood(held, id);
    const Listing& own = before.with(m_storeScans);
    const auto listed = own.blocks.find(id);
    return kept && (listed == own.blocks.end() || listed->second->isDatablockCorrupt() ||
                    listed->second->getImage() != kept->image);
}

/// Whether the caller removes the block.
bool WriteCheck::wasRemoved(std::uint32_t id, const HeldLookup& isHeld) const
{
    return m_removed.count(id) != 0 && !isHeld(id);
}

QString WriteCheck::destroyText(const Readings& before, const Destroyed& destroyed, const QString& designation) const
{
    const Listing& own = before.with(m_storeScans);
    const bool damaged =
        std::any_of(own.order.begin(), own.order.end(), [](const ListedBlock& block) { return block.damaged; });
    // A restart with the repair scan is worth it only where the scan would find the block and the store's reading does
    // not: then the store would hold it, and carry it.
    const auto lists = [&](const Listing& listing) {
        return std::any_of(listing.order.begin(), listing.order.end(), [&](const ListedBlock& block) {
            return isGood(block) && block.id == destroyed.id && block.address == destroyed.address;
        });
    };
    const bool scanFinds = !m_storeScans && before.scanned && lists(*before.scanned) && !lists(own);
    return destroyText(destroyed, designation, damaged, scanFinds);
}

QString WriteCheck::destroyText(const Destroyed& destroyed, const QString& designation, bool damaged, bool scanFinds)
{
    return designation + (damaged ? " is damaged" : "") + ": writing would destroy " +
           blockAt(destroyed.id, destroyed.address) +
           (scanFinds ? ". Restart with KernelMisc/EepromCheckAndRepair=1" : "");
}

} // namespace VqTolm
