#pragma once

#include <hal/HwEnumerations.h>
#include <sostra/HwHalObject.h>

#include <mutex>

namespace VqTolm {

/// A JTAG master that serves several chains. A single cycle takes no lock, so whoever clocks a sequence holds the
/// controller around it.
///
/// A FIFO word stands for 16 cycles: TDI in the low half and TMS in the high half, the lowest bit first.
class HwJtagInterface : public HwHalObject
{
public:
    /// Recursive.
    virtual void lockJtagController() = 0;
    virtual void unlockJtagController() = 0;

    virtual void setDirectMode(HwESwitchMode on) = 0;
    virtual void setJtagClock(std::uint32_t clock) = 0;
    virtual void resetJtag() = 0;
    /// The control register as a whole.
    virtual void writeJtagConf(const std::uint32_t* value) = 0;
    virtual void readJtagConf(std::uint32_t* value) = 0;

    /// One cycle, with TMS low on every other chain. Returns TDO when that is asked for, else 0.
    virtual std::uint8_t doJtagCycle(HwEJtagDevice device, std::uint32_t tms, std::uint32_t tdi, bool readTdo) = 0;
    /// Leaves direct mode and sends FIFO words. False when the FIFO did not drain, and the rest was dropped.
    virtual bool writeDataViaJtagControllerMode(const std::uint32_t* words, std::uint32_t bytes,
                                                HwEJtagDevice device) = 0;
    /// What the last 32 FIFO cycles captured; 0 for a chain without a way back.
    virtual std::uint32_t readJtagTdo(HwEJtagDevice device) = 0;
    virtual bool getJTAG_FPGA_Load_Mode() = 0;

    virtual void clearJtagFifo() = 0;
    virtual void writeFifo(const std::uint32_t* words, std::uint32_t count) = 0;
    virtual bool isFifoFull() = 0;
    virtual bool isFifoHalfFull() = 0;
    virtual bool isFifoEmpty() = 0;
    /// Wait until the FIFO is less than half full, or empty. A time-out is signalled to the error manager.
    virtual void pollFifoHalfFull() = 0;
    virtual void pollFifoEmpty() = 0;

    virtual void enableJtagCE(HwEJtagDevice device, HwESwitchMode on) = 0;
    /// The byte-code player's cycle: TMS is high on every other chain, which holds those in reset.
    virtual std::uint32_t jbi_jtag_io(int tms, int tdi, int readTdo, HwEJtagDevice device) = 0;

    virtual std::uint32_t readJtagStatusRegister() = 0;
    virtual void writeJtagDmRegister(std::uint32_t value) = 0;
    virtual void writeJtagTmsRegister(std::uint32_t value) = 0;
};

class HwJtagBaseInterface : public HwJtagInterface
{
public:
    void lockJtagController() override { m_mutex.lock(); }
    void unlockJtagController() override { m_mutex.unlock(); }

    std::uint32_t readJtagStatusRegister() override { return 0; }
    void writeJtagDmRegister(std::uint32_t) override {}
    void writeJtagTmsRegister(std::uint32_t) override {}

private:
    std::recursive_mutex m_mutex;
};

/// Holds the controller for a scope.
class HwJtagLock
{
public:
    explicit HwJtagLock(HwJtagInterface& controller) : m_controller(controller) { m_controller.lockJtagController(); }
    ~HwJtagLock() { m_controller.unlockJtagController(); }

    HwJtagLock(const HwJtagLock&) = delete;
    HwJtagLock& operator=(const HwJtagLock&) = delete;

private:
    HwJtagInterface& m_controller;
};

/// The bits of the master's control register.
namespace JtagControl {

constexpr std::uint32_t reset = 1u << 1;
constexpr std::uint32_t directMode = 1u << 3;
constexpr std::uint32_t clearFifo = 1u << 4;
constexpr unsigned clockShift = 5;
constexpr std::uint32_t clockMask = 3u << clockShift;
constexpr std::uint32_t chainEnable = 1u << 7;
constexpr unsigned chainShift = 9;
constexpr std::uint32_t chainMask = 7u << chainShift;

} // namespace JtagControl

} // namespace VqTolm
