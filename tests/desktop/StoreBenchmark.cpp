// Reads board stores of flashes of 64 kB sectors behind an identity block, and prints for benchmark.py, in
// milliseconds:
// - of a 256 kB flash of four sectors damaged throughout, with the repair scan on, for one repeated byte and then for
//   random bytes: the reading, and one CRC-32 pass over the same bytes;
// - of a 1 MiB flash of 16 sectors full of pairs of 12-byte blocks, a damaged one and a good one behind it, with the
//   repair scan off: the reading where each damaged block has the id of the good one behind it, and the reading where
//   all damaged blocks have one id that no good block has, timed in turn run by run;
// - of an 832 kB flash of 13 sectors full of good 32-byte blocks, without the repair scan: the reading, and a
//   write-back that replaces one block of the last sector by one of its id and size, on a store that has read the
//   chip. The write-back holds its plan against a reading of the chip as the plan leaves it, before it erases;
// - on a store that has read the chip, a change of one byte of an event counter that only clears bits, so that the
//   flash takes it in place: where the counter stands in place of a block of the last sector of that full flash, and
//   where it is one of ten blocks behind the identity block of a flash of the same sectors, timed in turn run by run.
// The flash lies in memory, so that the figures are those of the store and not of a bus, and the pauses after an
// erase take no time.

#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockEventCount.h>
#include <dresk/HwDatablockIdent.h>
#include <hal/IHwRepository.h>
#include <hal_common/eeprom/HwVariantEepromBase.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>
#include <platform/Clock.h>
#include <taliq/TAVProperties.h>

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

using namespace VqTolm;

namespace {

constexpr std::uint32_t sectorSize = 0x10000;
constexpr int runs = 5;
// A change of a counter takes microseconds, where a slice of another process weighs more.
constexpr int counterRuns = 9;
// A block of a header and the CRC behind it, which covers the id, the size and any bytes behind it.
constexpr std::uint16_t headerBlockSize = 12;
constexpr std::size_t crcOffset = 8;
constexpr std::uint32_t endMarkerSize = 4;

class MemoryFlash : public IHwEepromAccess
{
public:
    explicit MemoryFlash(Bytes bytes) : m_bytes(std::move(bytes)) {}

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override
    {
        for (std::uint32_t index = 0; index < count; ++index)
            buffer[index] = m_bytes[(address + index) % m_bytes.size()];
    }

    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool) override
    {
        for (std::uint32_t index = 0; index < count; ++index)
            m_bytes[(address + index) % m_bytes.size()] = data[index];
    }

    void sectorErase(std::uint32_t address) override
    {
        const auto begin = m_bytes.begin() + address % m_bytes.size() / sectorSize * sectorSize;
        std::fill(begin, begin + sectorSize, std::uint8_t{0xFF});
    }

    void bulkErase() override { std::fill(m_bytes.begin(), m_bytes.end(), std::uint8_t{0xFF}); }

private:
    Bytes m_bytes;
};

/// The store leaves a flash alone for a while after each erase, which one in memory does not need.
class NoPauses : public Platform::Clock
{
public:
    std::chrono::nanoseconds now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void sleep(std::chrono::nanoseconds) override {}
    std::chrono::system_clock::time_point timeOfDay() override { return std::chrono::system_clock::now(); }
};

/// Names every sector and places no block, so that each sector is an area of its own, where its blocks stay. A block
/// that the store is given goes to the last sector.
class EverySector : public IHwEepromDataCfgReader
{
public:
    bool findBlockById(const QString&, std::uint32_t, HwSDataBlockCfg&) override { return false; }
    std::uint32_t nextSectorNumber(const QString&, std::uint32_t sector) override { return sector + 1; }
    bool findBlock(const QString&, const QString&, HwSDataBlockCfg&) override { return false; }
    void getSectorBlockIds(const QString&, std::uint32_t, std::vector<std::uint32_t>&) override {}
    bool reload() override { return false; }
};

/// A layer that has nothing but that configuration.
class ConfigurationOnly : public IHwRepository
{
public:
    int initIfc(HwEHalState) override { return 0; }
    std::uint32_t exitIfc() override { return 0; }
    bool isSimulation() override { return true; }
    void getHwPathCounts(std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t*) override {}
    std::uint32_t getDeviceFamily() override { return 0; }
    HwInterruptController* getInterruptController() override { return nullptr; }
    IHwDiagnose* getHwDiagnose() override { return nullptr; }
    std::uint32_t initServiceExt(IHwRepository**) override { return 0; }
    int exitServiceExt() override { return 0; }
    double getMaxFrequency() override { return 0; }
    double getMinFrequency() override { return 0; }
    int reservedSlot96() override { return 0; }
    IHwEepromDataCfgReader* createHwEepromDataCfgReader(int, int, int) override { return new EverySector; }
    void destroyHwEepromDataCfgReader(IHwEepromDataCfgReader* reader) override { delete reader; }
};

class FlashStore : public HwVariantEepromBase
{
public:
    /// A sector for each 64 kB of the flash. Without a layer, only sector 0 is configured.
    explicit FlashStore(const Bytes& flash, IHwRepository* layer = nullptr) : HwVariantEepromBase(layer)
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

Bytes goodBlock(std::uint16_t id, std::uint16_t size = headerBlockSize, std::uint8_t contents = 0)
{
    Bytes image(size, contents);
    writeField(image, 0, HwSDatablockHeader{id, size, 0, 0});
    HwDatablock2Edition block;
    block.setDataWithoutChecksumCheck(image.data(), size);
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
            Bytes damaged = goodBlock(twins ? id : otherId);
            damaged[crcOffset] ^= 1;
            const Bytes good = goodBlock(id);
            std::copy(damaged.begin(), damaged.end(), flash.begin() + address);
            std::copy(good.begin(), good.end(), flash.begin() + address + damaged.size());
        }
    }
    return flash;
}

constexpr std::uint32_t fullSectors = 13;
constexpr std::uint16_t fullBlockSize = 32;
constexpr std::uint16_t firstFullId = blockIdOf(HwEVariantEDresk::FirstSecondEdition) + 1;
constexpr std::uint32_t blocksPerSector = (sectorSize - endMarkerSize) / fullBlockSize;

/// Good blocks of ascending ids in every sector, up to its end marker, as a write-back leaves them.
Bytes fullFlash()
{
    const Bytes identity = identityImage(fullSectors);
    Bytes flash(fullSectors * sectorSize, 0xFF);
    std::copy(identity.begin(), identity.end(), flash.begin());
    const Bytes marker = HwDatablockEnd().getImage();
    std::uint16_t id = firstFullId;
    for (std::uint32_t sector = 0; sector < fullSectors; ++sector) {
        const std::uint32_t end = (sector + 1) * sectorSize;
        std::uint32_t address = sector == 0 ? static_cast<std::uint32_t>(identity.size()) : sector * sectorSize;
        for (; address + fullBlockSize + endMarkerSize <= end; address += fullBlockSize, ++id) {
            const Bytes block = goodBlock(id, fullBlockSize);
            std::copy(block.begin(), block.end(), flash.begin() + address);
        }
        std::copy(marker.begin(), marker.end(), flash.begin() + address);
    }
    return flash;
}

constexpr std::uint16_t counterId = 11320;
/// A byte of the counter's contents, which are erased bytes.
constexpr std::uint32_t counterOffset = 20;

/// An event counter of the size of the full flash's blocks, with the marker in place of its CRC.
Bytes counterImage()
{
    Bytes image(fullBlockSize, 0xFF);
    writeField(image, 0, HwSDatablockHeader{counterId, fullBlockSize, 0, 0});
    HwDatablockEventCount counter;
    counter.setData(image.data(), fullBlockSize);
    counter.setChecksum(counter.computeChecksum());
    return counter.getImage();
}

/// The full flash with the counter in place of the block in the middle of the last sector.
Bytes fullFlashWithCounter()
{
    Bytes flash = fullFlash();
    const Bytes counter = counterImage();
    std::copy(counter.begin(), counter.end(),
              flash.begin() + (fullSectors - 1) * sectorSize + blocksPerSector / 2 * fullBlockSize);
    return flash;
}

/// The identity block and ten blocks behind it, the counter in their middle, in the sectors of the full flash. The
/// other sectors are erased.
Bytes tenBlocksWithCounter()
{
    constexpr std::uint16_t blocks = 10;
    Bytes image = identityImage(fullSectors);
    for (std::uint16_t index = 0; index < blocks; ++index) {
        const Bytes block = index == blocks / 2 ? counterImage() : goodBlock(firstFullId + index, fullBlockSize);
        image.insert(image.end(), block.begin(), block.end());
    }
    const Bytes marker = HwDatablockEnd().getImage();
    image.insert(image.end(), marker.begin(), marker.end());
    Bytes flash(fullSectors * sectorSize, 0xFF);
    std::copy(image.begin(), image.end(), flash.begin());
    return flash;
}

/// Times the action once on what `prepare` gives, which is made afresh and untimed.
template <typename Prepare, typename Action>
double milliseconds(const Prepare& prepare, const Action& action)
{
    auto subject = prepare();
    QElapsedTimer timer;
    timer.start();
    action(subject);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <typename Action>
double milliseconds(const Action& action)
{
    return milliseconds([] { return 0; }, [&](int) { action(); });
}

template <typename Prepare, typename Action>
double fastestMilliseconds(const Prepare& prepare, const Action& action)
{
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run)
        fastest = std::min(fastest, milliseconds(prepare, action));
    return fastest;
}

template <typename Action>
double fastestMilliseconds(const Action& action)
{
    return fastestMilliseconds([] { return 0; }, [&](int) { action(); });
}

/// The fastest of each of two timings, taken in turn run by run, so that a load on the machine falls on both alike.
template <typename First, typename Second>
std::pair<double, double> fastestInTurn(int count, const First& first, const Second& second)
{
    std::pair<double, double> fastest{1e300, 1e300};
    for (int run = 0; run < count; ++run) {
        fastest.first = std::min(fastest.first, first());
        fastest.second = std::min(fastest.second, second());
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
    const Bytes twins = pairedFlash(true);
    const Bytes noTwins = pairedFlash(false);
    const auto timedReading = [](const Bytes& flash) {
        return [&flash] { return milliseconds([&] { FlashStore(flash).hasDatablock(2); }); };
    };
    const auto [withTwins, withoutTwins] = fastestInTurn(runs, timedReading(twins), timedReading(noTwins));
    std::cout << withTwins << ' ' << withoutTwins << ' ';

    NoPauses noPauses;
    const Platform::Replacement<Platform::Clock> clock(Platform::clock(), noPauses);
    ConfigurationOnly layer;
    const auto newStore = [&](const Bytes& flash) { return std::make_unique<FlashStore>(flash, &layer); };
    const auto readStore = [&](const Bytes& flash) {
        auto store = newStore(flash);
        store->hasDatablock(2);
        return store;
    };
    const Bytes flash = fullFlash();
    // In the middle of the last sector, where the replacement stays: sector 0 holds a few blocks less, for the identity
    // block.
    constexpr auto replaced =
        static_cast<std::uint16_t>(firstFullId + (fullSectors - 1) * blocksPerSector + blocksPerSector / 2);
    const Bytes replacement = goodBlock(replaced, fullBlockSize, 1);
    const auto writeBack = [&](auto& store) {
        auto block = std::make_unique<HwDatablock2Edition>();
        block->setDataWithoutChecksumCheck(replacement.data(), fullBlockSize);
        if (!store->insertDatablock(replaced, block.release(), false) || !store->writeVariantEepromData())
            throw std::runtime_error("the write-back failed");
    };
    std::cout << fastestMilliseconds([&] { return newStore(flash); }, [](auto& store) { store->hasDatablock(2); })
              << ' ' << fastestMilliseconds([&] { return readStore(flash); }, writeBack) << ' ';

    HwDatablockEventCount key;
    const Bytes counter = counterImage();
    key.setData(counter.data(), fullBlockSize);
    const auto clearBits = [&](auto& store) {
        if (!store->updateEventCountByte(&key, counterOffset, 0x0F))
            throw std::runtime_error("the counter was not changed");
    };
    const auto counterChange = [&](const Bytes& chip) {
        return [&] { return milliseconds([&] { return readStore(chip); }, clearBits); };
    };
    const Bytes full = fullFlashWithCounter();
    const Bytes tenBlocks = tenBlocksWithCounter();
    const auto [onFull, onTenBlocks] = fastestInTurn(counterRuns, counterChange(full), counterChange(tenBlocks));
    std::cout << onFull << ' ' << onTenBlocks << '\n';
}
