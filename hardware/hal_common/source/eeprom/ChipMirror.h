#pragma once

#include <hal_common/eeprom/IHwEepromAccess.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace VqTolm {

/// A store's chip, and what the store knows of its bytes: what it read of them, and what it read back of what it
/// wrote. A write or an erase forgets the bytes that it changes, until they are read again; the mirror keeps what they
/// should hold, and counts how often the chip reads otherwise than that. A byte that reads otherwise than the store
/// knew it is another writer's: it stays marked so until the store reads the chip afresh.
class ChipMirror : public IHwEepromAccess
{
public:
    /// `size` bytes from address 0 are kept; `sectorSize` is what an erase clears, 0 for an EEPROM.
    ChipMirror(IHwEepromAccess& chip, std::uint32_t size, std::uint32_t sectorSize);

    bool mirrors(const IHwEepromAccess& chip, std::uint32_t size) const { return &chip == &m_chip && size == m_size; }

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;
    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) override;
    void sectorErase(std::uint32_t address) override;
    void bulkErase() override;
    bool takeReportedFailure() override { return m_chip.takeReportedFailure(); }

    /// The store reads the chip afresh: what it reads from now on is what it knows, and no byte is another writer's.
    void forgetAll();
    /// Reads what is known from `begin` to below `end` from the chip again, and what should be there after a write or
    /// an erase. What the store knows nothing of is read when it is asked for.
    void readAgain(std::uint32_t begin, std::uint32_t end);
    /// What the store read of the bytes from `begin` to below `end`, or wrote or erased: nothing where it did none.
    std::vector<std::optional<std::uint8_t>> values(std::uint32_t begin, std::uint32_t end) const;
    /// How often a read found other bytes than the mirror had, or expected after a write or an erase: what was read of
    /// the chip before stands for it only while this stays the same.
    std::uint64_t surprises() const { return m_surprises; }
    /// The first byte from `begin` to below `end` that a read found otherwise than the store knew it, which another
    /// writer changed: nothing where there is none.
    std::optional<std::uint32_t> firstForeign(std::uint32_t begin, std::uint32_t end) const;
    /// Whether the bytes from `address` on hold `bytes` as far as the store knows, untouched by another writer; nothing
    /// where it has no value for one of them, or another writer changed one.
    std::optional<bool> holds(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const;

    /// The chip's bytes as known, with what is not known read from the chip. The first bytes are always read from the
    /// chip, as a chip may answer a read there by its length.
    IHwEepromAccess& known() { return m_known; }

private:
    class Known : public IHwEepromAccess
    {
    public:
        explicit Known(ChipMirror& mirror) : m_mirror(mirror) {}
        void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;
        void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
        void sectorErase(std::uint32_t) override {}
        void bulkErase() override {}

    private:
        ChipMirror& m_mirror;
    };

    void learn(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count);
    /// The bytes should hold that, but are not known to.
    void expect(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count);
    void expectErased(std::uint32_t begin, std::uint32_t end);

    IHwEepromAccess& m_chip;
    const std::uint32_t m_size;
    const std::uint32_t m_sectorSize;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::uint8_t> m_isKnown;  ///< a flag for each byte
    std::vector<std::uint8_t> m_hasValue; ///< a flag for each byte: whether it was ever read, written or erased
    std::vector<std::uint8_t> m_foreign;  ///< a flag for each byte: whether a read found it changed since it was known
    std::uint64_t m_surprises = 0;
    Known m_known{*this};
};

} // namespace VqTolm
