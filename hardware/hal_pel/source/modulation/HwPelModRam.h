/*
 * Routes the accesses to the tables through two shared helpers, writeRam and readRam, so the
 * accessors differ only in the table's port register that they pass along. The table address and
 * the data go on unchanged. The base is virtual, so a class that joins several such blocks has one
 * register access and one set of shadow registers for them all.
 */
#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The tables of the level control and the exponential stage: 1024 words of 18 bits each.
class HwPelModRam : public virtual HwPelModRegisters
{
public:
    int writeExpRam(std::uint16_t address, std::uint32_t data) override
    {
        return writeRam(address, data, exponentialRam);
    }
    int writeAlcDetRam1(std::uint16_t address, std::uint32_t data) override
    {
        return writeRam(address, data, detector1Ram);
    }
    int writeAlcDetRam2(std::uint16_t address, std::uint32_t data) override
    {
        return writeRam(address, data, detector2Ram);
    }
    int writeAlcDacRam1(std::uint16_t address, std::uint32_t data) override { return writeRam(address, data, dac1Ram); }
    int writeAlcDacRam2(std::uint16_t address, std::uint32_t data) override { return writeRam(address, data, dac2Ram); }

    // These run the read cycle on the board, and hand nothing back.
    int readExpRam(std::uint16_t address, std::uint32_t) override { return readRam(address, exponentialRam); }
    // The level and reference tables have only a read accessor here, as the detector tables have
    // only a write accessor.
    int readAlcLevRam1(std::uint16_t address, std::uint32_t) override { return readRam(address, level1Ram); }
    int readAlcLevRam2(std::uint16_t address, std::uint32_t) override { return readRam(address, level2Ram); }
    int readAlcRefRam1(std::uint16_t address, std::uint32_t) override { return readRam(address, reference1Ram); }
    int readAlcRefRam2(std::uint16_t address, std::uint32_t) override { return readRam(address, reference2Ram); }
    int readAlcDacRam1(std::uint16_t address, std::uint32_t) override { return readRam(address, dac1Ram); }
    int readAlcDacRam2(std::uint16_t address, std::uint32_t) override { return readRam(address, dac2Ram); }

private:
    // A write also uses the register that follows.
    static constexpr ModRegister exponentialRam{296};
    // Registers are 16 bits wide and addressed in bytes, so a write here takes 428 and 430, and
    // the second detector's port can begin at 432.
    static constexpr ModRegister detector1Ram{428};
    static constexpr ModRegister detector2Ram{432};
    // These read ports lie only 2 bytes apart. A write through 436 would run into 438, the port of
    // the second level table.
    static constexpr ModRegister level1Ram{436};
    static constexpr ModRegister level2Ram{438};
    static constexpr ModRegister reference1Ram{440};
    static constexpr ModRegister reference2Ram{442};
    // One descriptor serves both directions: a write takes 448 and 450.
    static constexpr ModRegister dac1Ram{448};
    static constexpr ModRegister dac2Ram{454};

    int writeRam(std::uint16_t address, std::uint32_t data, ModRegister first);
    int readRam(std::uint16_t address, ModRegister port);
};

} // namespace VqTolm
