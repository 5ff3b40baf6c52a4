// Reads board stores of flashes of 64 kB sectors behind an identity block, and prints for benchmark.py, in
// milliseconds:
// - of a 256 kB flash of four sectors damaged throughout, with the repair scan on, for one repeated byte and then for
//   random bytes: the reading, and one CRC-32 pass over the same bytes;
// - of a 1 MiB flash of 16 sectors full of pairs of 12-byte blocks, a damaged one and a good one behind it, with the
//   repair scan off: the reading where each damaged block has the id of the good one behind it, and the reading where
//   all damaged blocks have one id that no good block has.
// The flash lies in memory, so that the figures are those of the store and not of a bus.

#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockIdent.h>
#include <hal_common/eeprom/HwVariantEepromBase.h>
#include <taliq/TAVProperties.h>

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <iostream>
#include <random>

using namespace VqTolm;

namespace {

constexpr std::uint32_t sectorSize = 0x10000;
constexpr int runs = 5;
// A block of a header and the CRC behind it, which covers the id and the size.
constexpr std::uint16_t headerBlockSize = 12;
constexpr std::size_t crcOffset = 8;

class MemoryFlash : public IHwEepromAccess
{
public:
    explicit MemoryFlash(Bytes bytes) : m_bytes(std::move(bytes)) {}

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override
    {
        for (std::uint32_t index = 0; index < count; ++index)
            buffer[index] = m_bytes[(address + index) % m_bytes.size()];
    }

    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}

private:
    Bytes m_bytes;
};

class FlashStore : public HwVariantEepromBase
{
public:
    /// A sector for each 64 kB of the flash.
    explicit FlashStore(const Bytes& flash) : HwVariantEepromBase(nullptr)
    {
        setFlashGeometry(sectorSize, static_cast<std::uint32_t>(flash.size() / sectorSize));
        useOwnChip(std::make_unique<MemoryFlash>(flash));
    }
};

Bytes identityImage(std::uint32_t sectors)
{
    HwDatablockIdent ident;
    ident.setEepromSize(sectors * sectorSize);
    ident.setName("MWIF");
    return ident.getImage();
}

Bytes damagedFlash(const std::function<std::uint8_t(std::uint8_t before)>& damage)
{
    constexpr std::uint32_t sectors = 4;
    Bytes flash = identityImage(sectors);
    while (flash.size() < sectors * sectorSize)
        flash.push_back(damage(flash.back()));
    return flash;
}

Bytes headerBlock(std::uint16_t id)
{
    Bytes image(headerBlockSize);
    writeField(image, 0, HwSDatablockHeader{id, headerBlockSize, 0, 0});
    HwDatablock2Edition block;
    block.setDataWithoutChecksumCheck(image.data(), headerBlockSize);
    block.setChecksum32(block.computeChecksum32());
    block.setChecksum(block.computeChecksum());
    return block.getImage();
}

/// Pairs of a damaged block and a good one, each good one with an id of its own, in every sector up to a few erased
/// bytes, which end the sector's blocks. Each damaged block has the id of the good one behind it, or else all have one
/// id that no good block has.
Bytes pairedFlash(bool twins)
{
    constexpr std::uint32_t sectors = 16;
    constexpr std::uint32_t pairSize = 2 * headerBlockSize;
    constexpr std::uint32_t endMarkerSize = 4;
    const Bytes identity = identityImage(sectors);
    Bytes flash(sectors * sectorSize, 0xFF);
    std::copy(identity.begin(), identity.end(), flash.begin());
    // Second-edition ids, which have a CRC: the first for damaged blocks without a twin, and the 16 sectors hold fewer
    // pairs than there are ids behind it.
    const std::uint16_t otherId = blockIdOf(HwEVariantEDresk::FirstSecondEdition);
    std::uint16_t id = otherId + 1;
    for (std::uint32_t sector = 0; sector < sectors; ++sector) {
        const std::uint32_t end = (sector + 1) * sectorSize;
        for (std::uint32_t address = sector == 0 ? static_cast<std::uint32_t>(identity.size()) : sector * sectorSize;
             address + pairSize + endMarkerSize <= end; address += pairSize, ++id) {
            Bytes damaged = headerBlock(twins ? id : otherId);
            damaged[crcOffset] ^= 1;
            const Bytes good = headerBlock(id);
            std::copy(damaged.begin(), damaged.end(), flash.begin() + address);
            std::copy(good.begin(), good.end(), flash.begin() + address + damaged.size());
        }
    }
    return flash;
}

template <typename Action>
double fastestMilliseconds(Action action)
{
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main()
{
    TAVProperties::setIntegerProperty("KernelMisc", "EepromCheckAndRepair", 1);
    std::mt19937 random(1);
    // A counter block passes with any contents, and so ends a scan at once.
    const auto namesNoCounter = [](std::uint8_t before, std::uint8_t byte) {
        const int id = before | byte << 8;
        return id != 11304 && (id < 11310 || id > 11317);
    };
    const Bytes flashes[] = {
        damagedFlash([](std::uint8_t) { return std::uint8_t{0x7F}; }),
        damagedFlash([&](std::uint8_t before) {
            std::uint8_t byte = 0;
            do
                byte = static_cast<std::uint8_t>(random());
            while (!namesNoCounter(before, byte));
            return byte;
        }),
    };
    for (const Bytes& flash : flashes) {
        const double reading = fastestMilliseconds([&] { FlashStore(flash).hasDatablock(2); });
        const double crc = fastestMilliseconds([&] {
            volatile std::uint32_t checksum =
                HwDatablock(true).computeChecksum32(flash.data(), static_cast<std::uint32_t>(flash.size()));
            static_cast<void>(checksum);
        });
        std::cout << reading << ' ' << crc << ' ';
    }

    TAVProperties::setIntegerProperty("KernelMisc", "EepromCheckAndRepair", 0);
    for (const bool twins : {true, false}) {
        const Bytes flash = pairedFlash(twins);
        std::cout << fastestMilliseconds([&] { FlashStore(flash).hasDatablock(2); }) << ' ';
    }
    std::cout << '\n';
}
