#pragma once

#include <dresk/HwObject.h>
#include <hal/HwEnumerations.h>
#include <platform/ByteCodePlayer.h>

namespace VqTolm {

class HwJtagInterface;

/// Connects the byte-code player to one chain of the layer's JTAG controller, for one run.
class HwJamPlayer : public HwObject, public Platform::JtagPort
{
public:
    /// `deviceGroupFlag` says that the chain is one of those of the serial-bus slots, which share a TDO register.
    HwJamPlayer(HwEJtagDevice device, bool deviceGroupFlag);

    /// A slow run clocks every bit of a scan by itself. A fast one sends scans through the controller's FIFO.
    Platform::ByteCodeOutcome run(std::string_view file, const char* action, bool slow);
    /// The FIFO stuck, so the run has failed, whatever the player makes of it.
    bool hasLostCycles() const { return m_lostCycles; }

    std::uint32_t jbi_jtag_io(int tms, int tdi, int readTdo);

    bool cycle(bool tms, bool tdi, bool readTdo) override { return jbi_jtag_io(tms, tdi, readTdo) != 0; }
    bool scanData(StartState start, std::size_t bitCount, const std::uint8_t* tdi, std::uint8_t* tdo) override;
    bool scanInstruction(StartState start, std::size_t bitCount, const std::uint8_t* tdi, std::uint8_t* tdo) override;
    void delay(std::chrono::microseconds time) override;
    void message(const std::string& text) override;

private:
    /// The TMS levels that lead to a shift state, the first in bit 0.
    struct Preamble
    {
        std::uint32_t tms;
        unsigned length;
    };

    struct Scan
    {
        Preamble preamble;
        std::size_t bitCount;
        const std::uint8_t* tdi;
        std::uint8_t* tdo;
    };

    bool play(const Scan& scan);
    void clockDirectly(const Scan& scan);
    bool sendThroughFifo(const Scan& scan);
    bool sendAndCapture(const std::vector<std::uint32_t>& words, const Scan& scan);
    bool send(const std::uint32_t* words, std::size_t count);
    void returnToDirectMode();
    void traceData(std::size_t bitCount, const std::uint8_t* tdi) const;

    HwJtagInterface* m_controller = nullptr;
    HwEJtagDevice m_device;
    bool m_deviceGroupFlag;
    bool m_simulation = false;
    bool m_slow = true;
    bool m_inFifoMode = false;
    bool m_lostCycles = false;
};

} // namespace VqTolm
