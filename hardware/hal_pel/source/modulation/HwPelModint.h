/*
 * Offers 16-bit and 32-bit access to the registers behind one slot. Callers pass either a register
 * index or an address, which modRegisterIndex turns into an index first. Both forms end in the
 * same private-style helpers, _readReg and _writeReg, which go through onEmptyFifo.
 */
#pragma once

#include "modulation/HwPelModFifo.h"

#include <dresk/HwObject.h>
#include <hal_common/modulation/IHwModint.h>

namespace VqTolm {

// The slot and the simulation mode are settled at construction, while the boot state is shared by
// all objects.
class HwPelModint : public IHwModint, public HwObject
{
public:
    /// Stays on slot 0 when `slot` is above 7.
    explicit HwPelModint(IHwRepository* repository, std::uint16_t slot = 0);

    bool isBooted() override { return m_boBooted; }
    // A failed boot takes precedence over the FIFO's own error.
    int getError() override;
    // True as soon as the FIFO is empty, false once the deadline has passed.
    bool waitForEmptyFifo() override;

    bool readRegDirect(std::uint8_t index, std::uint32_t* value) override { return _readReg(index, value); }
    bool readRegDirect(std::uint8_t index, std::uint16_t* value) override { return _readReg(index, value); }
    bool readReg(std::uint32_t address, std::uint32_t* value) override
    {
        return _readReg(modRegisterIndex(address), value);
    }
    bool readReg(std::uint32_t address, std::uint16_t* value) override
    {
        return _readReg(modRegisterIndex(address), value);
    }
    bool writeRegDirect(std::uint8_t index, const std::uint32_t* value) override { return _writeReg(index, value); }
    bool writeRegDirect(std::uint8_t index, const std::uint16_t* value) override { return _writeReg(index, value); }
    bool writeReg(std::uint32_t address, const std::uint32_t* value) override
    {
        return _writeReg(modRegisterIndex(address), value);
    }
    bool writeReg(std::uint32_t address, const std::uint16_t* value) override
    {
        return _writeReg(modRegisterIndex(address), value);
    }

    void setEternalLock() override;
    void unsetEternalLock() override;

    // Delivers 0 in simulation.
    bool _readReg(std::uint8_t index, std::uint16_t* value);
    /// `value` is untouched when a half fails.
    bool _readReg(std::uint8_t index, std::uint32_t* value);
    bool _writeReg(std::uint8_t index, const std::uint16_t* value);
    bool _writeReg(std::uint8_t index, const std::uint32_t* value);

private:
    // Runs the access at most once and returns its result.
    template <typename Access>
    bool onEmptyFifo(Access access);

    /// As the newest object found it.
    static inline std::atomic<bool> m_boBooted{false};

    // False without a repository.
    bool m_boSimMode;
    HwPelModFifo m_fifo;
};

} // namespace VqTolm
