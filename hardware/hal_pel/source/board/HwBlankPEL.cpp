/*
 * Controls blanking through registers of the interface board. Some bits are changed directly in
 * the register window, while the others are read from the window and written back through the bus
 * writer. Starting and stopping a blank first clears a digital output line, and stopping can wait
 * for a delay shared by all objects. The timer is programmed only after timed blanking has been
 * switched on.
 */
#include "board/HwBlankPEL.h"

#include "board/PelIfbRegisters.h"

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>
#include <zelto/CBaseThread.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t blankRegister2 = 0x2864;
constexpr std::uint32_t releaseRegister = 0x2868;
constexpr std::uint32_t timerModeRegister = 0x2870;
constexpr std::uint32_t timerCountRegister = 0x2874;

constexpr std::uint32_t controlBit1 = 1u << 1;
constexpr std::uint32_t controlBlankActive = 1u << 2;
constexpr std::uint32_t controlTimedBlank = 1u << 3;
constexpr std::uint32_t register2Bit2 = 1u << 2;
constexpr std::uint32_t releaseBlank = 2;
constexpr std::uint32_t timerModeOn = 3;
constexpr HwEDigitalPortBit outputBlankLine = 1u << 20;

// One tick is 40 ns, so the 16 bit count reaches 65535 ticks, about 2.62 ms.
constexpr double timerTickSeconds = 0.00000004;
constexpr double enabledBlankDelay = 0.003;

} // namespace

HwBlankPEL::HwBlankPEL(IHwRepository& repository)
    : m_repository(repository), m_writer(repository.getHwWrite2BusAndTrace()),
      m_digitalPort(repository.createHwDigiPort())
{}

// The writer was obtained from the repository and goes back to it; the digital port is freed by
// its unique_ptr.
HwBlankPEL::~HwBlankPEL()
{
    m_repository.releaseHwWrite2BusAndTrace(m_writer);
}

void HwBlankPEL::resetBlankControlBit1()
{
    changeDirectly(PelIfbRegister::blankControl, controlBit1, false);
}

void HwBlankPEL::setBlankControlBit1()
{
    changeDirectly(PelIfbRegister::blankControl, controlBit1, true);
}

void HwBlankPEL::startBlank()
{
    clearBlankLine();
    writeRecorded(PelIfbRegister::blankControl, control() | controlBlankActive);
}

void HwBlankPEL::stopBlank()
{
    clearBlankLine();
    // The release is written even if no blank is active; only the wait and the bit change below
    // depend on that.
    writeRecorded(releaseRegister, releaseBlank);
    const std::uint32_t value = control();
    if (!(value & controlBlankActive))
        return;
    // This wait occupies the processor, for 3 ms once enableBlankDelay() has been called.
    if (blankDelay > 0)
        CBaseThreadOS::busyWaitSeconds(blankDelay, CBaseThread::getProcessorClock());
    writeRecorded(PelIfbRegister::blankControl, value & ~controlBlankActive);
}

void HwBlankPEL::setTimedBlank()
{
    writeRecorded(PelIfbRegister::blankControl, control() | controlTimedBlank);
}

void HwBlankPEL::resetTimedBlank()
{
    writeRecorded(PelIfbRegister::blankControl, control() & ~controlTimedBlank);
}

void HwBlankPEL::setBlankTime(double seconds)
{
    // Needs setTimedBlank() first; otherwise the time is dropped without notice.
    if (!(control() & controlTimedBlank))
        return;
    writeRecorded(timerModeRegister, timerModeOn, false);
    // Adding 0.5 before floor rounds to the nearest tick: 0.001 s gives 25000.
    writeRecorded(timerCountRegister, toWrappedInteger<std::uint16_t>(std::floor(seconds / timerTickSeconds + 0.5)),
                  false);
}

void HwBlankPEL::clearBlankTime()
{
    writeRecorded(timerModeRegister, 0);
    writeRecorded(timerCountRegister, 0);
}

void HwBlankPEL::disableBlankDelay()
{
    blankDelay = 0.0;
}

void HwBlankPEL::enableBlankDelay()
{
    blankDelay = enabledBlankDelay;
}

void HwBlankPEL::resetBlankRegister2Bit2()
{
    changeDirectly(blankRegister2, register2Bit2, false);
}

void HwBlankPEL::setBlankRegister2Bit2()
{
    changeDirectly(blankRegister2, register2Bit2, true);
}

// With 0 for a missing window, stopBlank() ends after the release and setBlankTime() does nothing.
std::uint32_t HwBlankPEL::control() const
{
    IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0);
    return window ? window->registerValue(PelIfbRegister::blankControl) : 0;
}

void HwBlankPEL::changeDirectly(std::uint32_t offset, std::uint32_t bits, bool set)
{
    if (IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0))
        window->changeBits(offset, bits, set);
}

void HwBlankPEL::writeRecorded(std::uint32_t offset, std::uint32_t value, bool write)
{
    if (m_writer)
        m_writer->write2Bus32(IHwPelWrite2BusAndTrace::interfaceBoard, offset, value, write);
}

void HwBlankPEL::clearBlankLine()
{
    // Reset is called only if the line is set, which spares a needless write.
    if (m_digitalPort && m_digitalPort->Get(HwEDigitalPort::Output, outputBlankLine))
        m_digitalPort->Reset(HwEDigitalPort::Output, outputBlankLine);
}

} // namespace VqTolm
