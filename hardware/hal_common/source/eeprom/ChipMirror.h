#pragma once

#include <hal_common/eeprom/IHwEepromAccess.h>

#include <cstdint>
#include <vector>

namespace VqTolm {

/// A store's chip, and what the store knows of its bytes: what it read of them, and what it read back of what it
/// wrote. A write or an erase forgets the bytes that it changes, until they are read again.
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

    void forgetAll();
    /// Reads what is known from `begin` to below `end` from the chip again, and tells whether it reads otherwise now.
    /// What is not known is read when it is asked for.
    bool readAgain(std::uint32_t begin, std::uint32_t end);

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
    void forget(std::uint32_t begin, std::uint32_t end);

    IHwEepromAccess& m_chip;
    const std::uint32_t m_size;
    const std::uint32_t m_sectorSize;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::uint8_t> m_isKnown; ///< a flag for each byte
    Known m_known{*this};
};

} // namespace VqTolm
