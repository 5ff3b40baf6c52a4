// A counter's change: in place where the chip takes it so, and otherwise in the sectors that it lies in.

#include "eeprom/ChipMirror.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/StoreText.h"
#include "eeprom/WriteBack.h"

#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>

#include <algorithm>

namespace VqTolm {

namespace {

/// What a flash programs at a time; a page that holds only erased bytes is left as the erase left it.
constexpr std::uint32_t pageSize = 256;

bool isErased(Bytes::const_iterator begin, Bytes::const_iterator end)
{
    return std::all_of(begin, end, [](std::uint8_t byte) { return byte == erasedByte; });
}

} // namespace

WriteOutcome WriteBack::writeCounter(const ChipWrite& change, const EepromArea& block, const QString& name)
{
    // The store lists the block as it holds it, so all of it must still hold what the store knows.
    if (const auto changed = changedByAnother(block))
        return refused(*changed, name, counterNotWritten(change));
    const auto count = static_cast<std::uint32_t>(change.image.size());
    Bytes old(count);
    m_chip.known().readMemoryArray(change.address, old.data(), count);
    // Without an erase, a flash only clears bits.
    const bool inPlace =
        !m_shape.isFlash() || std::equal(old.begin(), old.end(), change.image.begin(),
                                         [](std::uint8_t was, std::uint8_t now) { return (was & now) == now; });
    if (!inPlace)
        return rewriteSectors(change, name);
    if (writeAndReadBack(change, name, false) == change.image)
        return {};
    // The store keeps what the chip holds, as far as it can still be read.
    WriteOutcome outcome;
    outcome.kind = WriteOutcome::Kind::counterMisread;
    outcome.misreadId = change.id;
    outcome.address = change.address;
    Bytes kept(count);
    m_chip.readMemoryArray(change.address, kept.data(), count);
    outcome.readBack = m_chip.takeReportedFailure() ? std::move(old) : std::move(kept);
    return outcome;
}

QString WriteBack::counterNotWritten(const ChipWrite& change)
{
    return "the counter in Datablock " + decimal(change.id) + " is not written. The store has read the chip again";
}

/// The sectors are written back byte for byte, debris and damage included: readings find afterwards what they found
/// before, but for the counter's new bytes, and what the change costs follows the counter, not its area.
WriteOutcome WriteBack::rewriteSectors(const ChipWrite& change, const QString& name)
{
    const std::uint32_t sectorSize = m_shape.sectorSize;
    const auto count = static_cast<std::uint32_t>(change.image.size());
    const std::uint32_t first = change.address / sectorSize;
    const EepromArea sectors{first, first * sectorSize, ((change.address + count - 1) / sectorSize + 1) * sectorSize};

    // What the erase takes is compared with what the store knows of it first: another writer may have written there.
    if (const auto changed = changedByAnother(sectors))
        return refused(*changed, name, counterNotWritten(change));
    Bytes image(sectors.end - sectors.begin);
    m_chip.known().readMemoryArray(sectors.begin, image.data(), sectors.end - sectors.begin);
    const Bytes old(image.begin() + (change.address - sectors.begin),
                    image.begin() + (change.address - sectors.begin + count));
    std::copy(change.image.begin(), change.image.end(), image.begin() + (change.address - sectors.begin));

    WriteOutcome outcome;
    outcome.misreadId = change.id;
    outcome.address = change.address;
    outcome.unwritten = sectors;
    std::optional<Failure> failure;
    if (!eraseArea(sectors, failure)) {
        // Only a first sector that kept all that the store knew of it leaves the chip as it was.
        const bool unchanged = *failure->unerased / sectorSize == first && !failure->lostSome;
        Pirrel().signal(HalError::eepromWriteVerifyFailed,
                        unerasedText(*failure->unerased, sectorSize, name) +
                            (unchanged ? ": the counter in Datablock " + decimal(change.id) + " is not changed"
                                       : " for the counter in Datablock " + decimal(change.id) +
                                             ", and what it erased is lost until the next write-back writes it again"));
        outcome.kind = unchanged ? WriteOutcome::Kind::counterUnerased : WriteOutcome::Kind::counterUnwritten;
        if (unchanged)
            outcome.readBack = old;
        return outcome;
    }

    for (std::uint32_t page = 0; page < image.size();) {
        const auto at = [&](std::uint32_t offset) {
            return image.begin() + std::min<std::size_t>(offset, image.size());
        };
        if (isErased(at(page), at(page + pageSize))) {
            page += pageSize;
            continue;
        }
        std::uint32_t end = page + pageSize;
        while (end < image.size() && !isErased(at(end), at(end + pageSize)))
            end += pageSize;
        const ChipWrite run{change.id, (sectors.begin + page) / sectorSize, sectors.begin + page,
                            Bytes(at(page), at(end))};
        if (writeAndReadBack(run, name) != run.image) {
            Pirrel().signal(HalError::eepromWriteVerifyFailed,
                            "The sectors of the counter in Datablock " + decimal(change.id) + " in BGU : " + name +
                                " were erased and are not stored whole. The next write-back writes them again");
            outcome.kind = WriteOutcome::Kind::counterUnwritten;
            return outcome;
        }
        page = end;
    }
    return {};
}

} // namespace VqTolm
