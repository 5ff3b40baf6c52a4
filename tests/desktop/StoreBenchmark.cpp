// Reads a board store of a 256 kB flash, four sectors of 64 kB behind an identity block, damaged throughout, with the
// repair scan on. Prints, for benchmark.py, for one repeated byte and then for random bytes: the milliseconds of the
// reading and of one CRC-32 pass over the same bytes. The flash lies in memory, so that the figures are those of the
// store and not of a bus.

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
constexpr std::uint32_t sectorCount = 4;
constexpr int runs = 5;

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
    explicit FlashStore(const Bytes& flash) : HwVariantEepromBase(nullptr)
    {
        setFlashGeometry(sectorSize, sectorCount);
        useOwnChip(std::make_unique<MemoryFlash>(flash));
    }
};

Bytes damagedFlash(const std::function<std::uint8_t(std::uint8_t before)>& damage)
{
    HwDatablockIdent ident;
    ident.setEepromSize(sectorSize * sectorCount);
    ident.setName("MWIF");
    Bytes flash = ident.getImage();
    while (flash.size() < sectorSize * sectorCount)
        flash.push_back(damage(flash.back()));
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
    std::cout << '\n';
}
