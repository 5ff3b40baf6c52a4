#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace VqTolm::Platform {

/// One JTAG chain, as a byte-code player drives it.
class JtagPort
{
public:
    /// The TAP states from which a scan can start.
    enum class StartState : std::int32_t { Idle = 0, PauseData = 1, PauseInstruction = 2 };

    virtual ~JtagPort() = default;

    /// One TCK cycle. Returns TDO when that is asked for, else false.
    virtual bool cycle(bool tms, bool tdi, bool readTdo) = 0;

    /// A scan ends in the pause state of its register. Bit i is bit i % 8 of byte i / 8, and bit 0 goes first. `tdo`
    /// may be null. After a scan that failed the chain's state is unknown, and the run has to end with an error.
    virtual bool scanData(StartState start, std::size_t bitCount, const std::uint8_t* tdi, std::uint8_t* tdo) = 0;
    virtual bool scanInstruction(StartState start, std::size_t bitCount, const std::uint8_t* tdi,
                                 std::uint8_t* tdo) = 0;

    virtual void delay(std::chrono::microseconds time) = 0;
    virtual void message(const std::string& text) = 0;

    // Values that a file hands to its host, which need not care.
    virtual void exportInteger(const std::string& /*key*/, std::int32_t /*value*/) {}
    virtual void exportBits(const std::string& /*key*/, std::size_t /*bitCount*/, const std::uint8_t* /*bits*/) {}
};

} // namespace VqTolm::Platform
