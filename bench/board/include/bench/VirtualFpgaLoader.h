#pragma once

#include <bench/VirtualRegisters.h>
#include <common/Bytes.h>

#include <array>

namespace VqTolm::Bench {

/// The registers through which the FPGAs of the eight slots get their bitstreams. An FPGA whose PROG line is pulled
/// low forgets its configuration, drops DONE, answers with INIT and takes the bytes that follow. Like a real device it
/// counts the bytes of its configuration and raises DONE with the last one; bytes beyond it change nothing. The DONE
/// lines of all slots are tied together, so the DONE register is high only while every FPGA is configured.
///
/// At first every FPGA holds a configuration, as though loaded before the test.
class VirtualFpgaLoader
{
public:
    static constexpr std::uint32_t progRegister = 0x1000;
    static constexpr std::uint32_t controlRegister = 0x1004;
    static constexpr std::uint32_t initRegister = 0x1008;
    static constexpr std::uint32_t bitstreamRegister = 0x100C;
    static constexpr std::uint32_t doneRegister = 0x1010;
    static constexpr unsigned slotCount = 8;

    explicit VirtualFpgaLoader(VirtualRegisters& registers);

    /// The bytes that the slot's FPGA needs before it raises DONE. At first 1, so that any bitstream of a test that
    /// does not care about its length configures the FPGA, and only a load without data leaves DONE low.
    void setConfigurationSize(unsigned slot, std::size_t bytes);
    /// False: every FPGA loses its configuration and none raises DONE again, whatever it is sent, until true, when
    /// all of them hold a configuration again.
    void setBooted(bool booted);

    /// The bytes that the slot's FPGA has taken since its PROG line was last pulled.
    Bytes bitstream(unsigned slot) const;

private:
    struct Fpga
    {
        Bytes received;
        std::size_t configurationSize = 1;
        bool configured = true;
    };

    void take(Fpga& fpga, std::uint8_t byte) const;
    bool done() const;

    VirtualRegisters& m_registers;
    std::uint8_t m_selected = 0; ///< one bit for each slot whose PROG line is low
    bool m_failing = false;
    std::array<Fpga, slotCount> m_fpgas;
};

} // namespace VqTolm::Bench
