#pragma once

#include <bench/VirtualSerialBus.h>
#include <common/Bytes.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace VqTolm::Bench {

/// A board's X25xx EEPROM or M25P80 flash, with the habits that a driver has to respect: writing needs the write-enable
/// latch, wraps around at the end of a page and keeps the chip busy for a few status reads, during which it ignores
/// everything else; and writing to the flash only clears bits.
class VirtualMemoryChip : public SerialBusDevice
{
public:
    enum class Type { X25xx, M25P80 };
    /// What can be made to fail. A bulk erase is one erase of each sector.
    enum class Operation { Erase, PageWrite };
    enum class Failure {
        Busy,    ///< not carried out; every status read answers busy until the next other instruction, which ends it
        Nothing, ///< not carried out, and no sign of it
        Half,    ///< carried out on the first half only (an erase: the first half of the sector; a write: of its bytes)
        Flip,    ///< a write carried out with bit 1 of its first byte inverted
    };

    static constexpr std::uint32_t sectorSize = 0x10000;

    struct PageWrite
    {
        std::uint32_t address;
        std::uint32_t count;

        bool operator==(const PageWrite& other) const { return address == other.address && count == other.count; }
    };

    /// 2 KiB or 1 MiB: `contents` from address 0 on, and FF behind it.
    explicit VirtualMemoryChip(Type type, const Bytes& contents = {});

    std::vector<std::uint16_t> exchange(const SerialTransfer& transfer) override;

    // The chip's pins, for an SPI master. An instruction is carried out when the chip is deselected.
    std::uint8_t shift(std::uint8_t input);
    void deselect();

    Bytes contents() const;
    /// Changes the memory behind the driver's back.
    void load(std::uint32_t address, const Bytes& bytes);
    /// Such a chip goes through the motions of writing and erasing and keeps its contents.
    void setIgnoringWrites(bool ignoring);
    /// The chip stays busy.
    void setStuck(bool stuck);
    /// The `count` operations of that kind from the `first`-th one counted from now (0: the next one) fail so; the
    /// others are carried out.
    void fail(Operation operation, Failure failure, std::size_t first = 0, std::size_t count = SIZE_MAX);
    void stopFailing();

    std::vector<PageWrite> pageWrites() const;
    std::vector<std::uint32_t> erasedSectors() const;
    /// The bytes of memory that reads have handed out, which is what reading costs on the board's serial bus.
    std::size_t bytesRead() const;
    /// The read instructions that began at the address, however many bytes each of them went on to read.
    std::size_t readsAt(std::uint32_t address) const;
    void clearLogs();

private:
    bool isFlash() const { return m_type == Type::M25P80; }
    bool isBusy() const { return m_stuck || m_hanging || m_busyReads > 0; }
    std::size_t headerSize() const { return isFlash() ? 4 : 3; }
    std::uint32_t address() const;
    std::uint8_t readStatus();
    bool carryOutWrite();
    void writePage();
    void eraseSector(std::uint32_t sector);
    std::uint32_t bytesCarriedOut(Operation operation, std::uint32_t count);

    struct Failing
    {
        Failure failure;
        std::size_t first; ///< operations still to be carried out before the failing ones
        std::size_t count;
    };

    const Type m_type;
    mutable std::recursive_mutex m_mutex;
    Bytes m_memory;
    Bytes m_received;              ///< since the chip was selected
    std::uint32_t m_readStart = 0; ///< the address of a read instruction, once its header is in
    std::uint8_t m_protectionBits = 0;
    bool m_writeEnabled = false;
    int m_busyReads = 0;
    bool m_ignoringWrites = false;
    bool m_stuck = false;
    bool m_hanging = false;  ///< after an operation that failed busy
    bool m_flipping = false; ///< for the operation under way
    std::map<Operation, Failing> m_failing;
    std::vector<PageWrite> m_pageWrites;
    std::vector<std::uint32_t> m_erasedSectors;
    std::size_t m_bytesRead = 0;
    std::map<std::uint32_t, std::size_t> m_readsByStart;
};

} // namespace VqTolm::Bench
