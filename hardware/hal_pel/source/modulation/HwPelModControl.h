/*
 * Maps the control calls of the modulation board onto registers 0 to 52. Each accessor pairs a
 * register with the fields declared at the end of the class: get() and set() split a word into
 * fields or build it from them, while getWhole() and write() move a complete value. Registers
 * declared with storedRegister() have a shadow copy, the others do not. Results are status codes
 * with 0 for success, and several steps are joined by OR, so one failure shows in the sum.
 */
#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The control block: identification, interrupts, I/O port, monitors, external inputs, mode and run bits.
class HwPelModControl : public virtual HwPelModRegisters
{
public:
    int getPrgFpgaVersion(std::uint16_t& major, std::uint16_t& minor) override
    {
        // The major number is the high byte and the minor the low byte: 0x0203 reads as 2 and 3.
        return get(version, majorField(major), minorField(minor));
    }
    int getPrgReadTest(std::uint16_t& value) override { return getWhole(readTest, value); }

    int getPrgIntStatus(std::uint32_t& bits) override { return getWhole(interruptStatus, bits); }
    // Writes nothing and reports success; the status can be read but not set through this class.
    int setPrgIntStatus(std::uint32_t&) override { return 0; }
    // Reads the same register as getPrgIntLevel(). The two differ in the width of the argument,
    // and since there is one 16-bit register behind them, the upper half of this one carries no
    // information.
    int getPrgIntCurrentState(std::uint32_t& bits) override { return getWhole(interruptLevel, bits); }
    int getPrgIntLevel(std::uint16_t& bits) override { return getWhole(interruptLevel, bits); }
    int getPrgIntMask(std::uint32_t& value) override { return getWhole(interruptMask, value); }
    // The value is spread over two registers, and so takes two writes; see the layout at
    // interruptMask.
    int setPrgIntMask(std::uint32_t& value) override { return write(interruptMask, value); }
    int getPrgIntReset(std::uint32_t& value) override { return getWhole(interruptReset, value); }
    int setPrgIntReset(std::uint32_t& value) override { return write(interruptReset, value); }
    int getPrgIntSet(std::uint32_t& value) override { return getWhole(interruptSet, value); }
    int setPrgIntSet(std::uint32_t& value) override { return write(interruptSet, value); }

    int getPrgMode(bool& flagA, bool& flagB, PRG_TEST_MUX_ENUM& mux, PRG_PREDIV_RANGE_ENUM& range) override
    {
        return get(mode, bitA(flagA), bitB(flagB), testMux(mux), prescaler(range));
    }
    // The arguments are references because a field with a limit can correct the caller's value.
    // Constants therefore need a named variable, as in HwPelMod::initFPGA().
    int setPrgMode(bool& flagA, bool& flagB, PRG_TEST_MUX_ENUM& mux, PRG_PREDIV_RANGE_ENUM& range) override
    {
        return set(mode, bitA(flagA), bitB(flagB), testMux(mux), prescaler(range));
    }
    int getPrgIoportDir(std::uint16_t& lines) override { return get(portDirection, portLines(lines)); }
    int setPrgIoportDir(std::uint16_t& lines) override { return set(portDirection, portLines(lines)); }
    int getPrgIoport(std::uint16_t& lines) override { return get(port, portLines(lines)); }
    int setPrgIoport(std::uint16_t& lines) override { return set(port, portLines(lines)); }

    // The monitor limits are plain 16-bit words without fields or a range check, so a caller who
    // thinks in signed numbers has to convert them: 0x8000 is -32768 in two's complement.
    int getPrgMon1Max(std::uint16_t& value) override { return getWhole(monitor1Maximum, value); }
    int setPrgMon1Max(std::uint16_t& value) override { return write(monitor1Maximum, value); }
    int getPrgMon1Min(std::uint16_t& value) override { return getWhole(monitor1Minimum, value); }
    int setPrgMon1Min(std::uint16_t& value) override { return write(monitor1Minimum, value); }
    int getPrgMon2Max(std::uint16_t& value) override { return getWhole(monitor2Maximum, value); }
    int setPrgMon2Max(std::uint16_t& value) override { return write(monitor2Maximum, value); }
    int getPrgMon2Min(std::uint16_t& value) override { return getWhole(monitor2Minimum, value); }
    int setPrgMon2Min(std::uint16_t& value) override { return write(monitor2Minimum, value); }
    int getPrgMon3Max(std::uint16_t& value) override { return getWhole(monitor3Maximum, value); }
    int setPrgMon3Max(std::uint16_t& value) override { return write(monitor3Maximum, value); }
    int getPrgMon3Min(std::uint16_t& value) override { return getWhole(monitor3Minimum, value); }
    int setPrgMon3Min(std::uint16_t& value) override { return write(monitor3Minimum, value); }

    int getPrgExt(PRG_EXT_MODE_ENUM& mode1, PRG_EXT_IMP_ENUM& impedance1, bool& flagA1, bool& flagB1,
                  PRG_EXT_MODE_ENUM& mode2, PRG_EXT_IMP_ENUM& impedance2, bool& flagA2, bool& flagB2) override
    {
        return get(externalInputs, input1Mode(mode1), input1Impedance(impedance1), input1FlagA(flagA1),
                   input1FlagB(flagB1), input2Mode(mode2), input2Impedance(impedance2), input2FlagA(flagA2),
                   input2FlagB(flagB2));
    }
    // Both inputs are written in one word, so a caller who wants to change one of them must pass
    // the present settings of the other, for instance from getPrgExt().
    int setPrgExt(PRG_EXT_MODE_ENUM& mode1, PRG_EXT_IMP_ENUM& impedance1, bool& flagA1, bool& flagB1,
                  PRG_EXT_MODE_ENUM& mode2, PRG_EXT_IMP_ENUM& impedance2, bool& flagA2, bool& flagB2) override
    {
        return set(externalInputs, input1Mode(mode1), input1Impedance(impedance1), input1FlagA(flagA1),
                   input1FlagB(flagB1), input2Mode(mode2), input2Impedance(impedance2), input2FlagA(flagA2),
                   input2FlagB(flagB2));
    }
    int getPrgBoffs(bool& flagA, bool& flagB, bool& flagC, bool& flagD) override
    {
        return get(offsets, bitA(flagA), bitB(flagB), bitC(flagC), bitD(flagD));
    }
    // All four flags are written together; there is no call for a single one.
    int setPrgBoffs(bool& flagA, bool& flagB, bool& flagC, bool& flagD) override
    {
        return set(offsets, bitA(flagA), bitB(flagB), bitC(flagC), bitD(flagD));
    }

    // Reports the stored copy, not the state of the board, and returns the complete word rather
    // than the 15 bits of runBits.
    int getPrgRun(PRG_RUN_ENUM& bits) override { return getWhole(run, bits); }
    /// Also sets every bit that was set before, even if it has been reset since.
    int setPrgRun(PRG_RUN_ENUM& bits) override;
    /// Changes the board alone: getPrgRun() still reports the bits.
    int resetPrgRun(PRG_RUN_ENUM& bits) override;

    int getPrgMux(int& selector, PRG_MUX_EN_ENUM& enables) override
    {
        return get(multiplexer, muxSelector(selector), muxEnables(enables));
    }
    // The selector is a plain number from 0 to 7, but the enables are bits already in their
    // register position: selector 3 with enable 0x010 gives 0x013.
    int setPrgMux(int& selector, PRG_MUX_EN_ENUM& enables) override
    {
        return set(multiplexer, muxSelector(selector), muxEnables(enables));
    }
    int getPrgReserve(int& value) override { return get(reserve, reserveByte(value)); }
    int setPrgReserve(int& value) override { return set(reserve, reserveByte(value)); }

private:
    static constexpr ModRegister version{0};
    static constexpr ModField majorField = ModField::bits(15, 8);
    static constexpr ModField minorField = ModField::bits(7, 0);
    static constexpr ModRegister readTest{2};

    // Each part names a register, the lowest bit of the value it holds and the number of bits.
    // Bits 0 to 15 are in register 6 and bits 16 to 26 in register 8, so 0x01234567 is split into
    // 0x4567 and 0x0123.
    static constexpr ModNumber interruptMask{{6, 0, 16}, {8, 16, 11}};
    // Mask, status, reset and set share one split, so a given interrupt bit has the same number in
    // all four.
    static constexpr ModNumber interruptStatus{{10, 0, 16}, {12, 16, 11}};
    static constexpr ModNumber interruptReset{{14, 0, 16}, {16, 16, 11}};
    static constexpr ModNumber interruptSet{{18, 0, 16}, {20, 16, 11}};
    static constexpr ModRegister interruptLevel{52};

    static constexpr ModRegister mode = storedRegister(22);
    // These four fields serve both the mode register and the offsets register. Moving one for the
    // sake of one register would move it in the other as well.
    static constexpr ModField bitA = ModField::bit(0);
    static constexpr ModField bitB = ModField::bit(1);
    static constexpr ModField bitC = ModField::bit(2);
    static constexpr ModField bitD = ModField::bit(3);
    // The field is four bits wide but its limit is 7, so bit 5 of the register stays 0 for values
    // within the limit.
    static constexpr ModField testMux = ModField::bits(5, 2).upTo(7);
    static constexpr ModField prescaler = ModField::bits(8, 6).upTo(7);

    static constexpr ModRegister portDirection{26};
    static constexpr ModRegister port{28};
    // Covers 15 lines; bit 15 is outside the field, for the direction as well as for the port
    // itself.
    static constexpr ModField portLines = ModField::bits(14, 0).upTo(0x7FFF);

    static constexpr ModRegister monitor1Maximum{30};
    static constexpr ModRegister monitor1Minimum{32};
    static constexpr ModRegister monitor2Maximum{34};
    static constexpr ModRegister monitor2Minimum{36};
    static constexpr ModRegister monitor3Maximum{38};
    static constexpr ModRegister monitor3Minimum{40};

    static constexpr ModRegister externalInputs = storedRegister(42);
    // Each input has one byte with the same layout, input 1 in the low byte and input 2 in the
    // high one. Mode 5, impedance 2 and flagA on make 0x65 for input 1; with mode 3 alone for
    // input 2 the word is 0x0365.
    static constexpr ModField input1Mode = ModField::bits(3, 0).upTo(15);
    static constexpr ModField input1Impedance = ModField::bits(5, 4).upTo(3);
    static constexpr ModField input1FlagA = ModField::bit(6);
    static constexpr ModField input1FlagB = ModField::bit(7);
    static constexpr ModField input2Mode = ModField::bits(11, 8).upTo(15);
    static constexpr ModField input2Impedance = ModField::bits(13, 12).upTo(3);
    static constexpr ModField input2FlagA = ModField::bit(14);
    static constexpr ModField input2FlagB = ModField::bit(15);

    static constexpr ModRegister offsets = storedRegister(44);
    static constexpr ModRegister run = storedRegister(46);
    // The limit equals the full field, so it catches bit 15 and above and lets every combination
    // of the 15 run bits through.
    static constexpr ModField runBits = ModField::bits(14, 0).upTo(0x7FFF);

    static constexpr ModRegister multiplexer = storedRegister(48);
    static constexpr ModField muxSelector = ModField::bits(2, 0).upTo(7);
    // inPlace() takes the value unshifted, since the enumerators already carry bits 3 to 9 of the
    // register.
    static constexpr ModField muxEnables = ModField::inPlace(0x3F8).upTo(0x200);

    static constexpr ModRegister reserve{50};
    static constexpr ModField reserveByte = ModField::bits(7, 0).upTo(256);
};

} // namespace VqTolm
