#include "board/HwSerialBusPEL.h"

#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>
#include <sostra/HwNameTables.h>
#include <zelto/CBaseThread.h>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr std::uint32_t resetRegister = 0xFF4;
constexpr std::uint32_t statusRegister = 0xFFC;

constexpr std::uint32_t statusTransmitFill = 0x1FF;
constexpr std::uint32_t statusHalfFull = 1u << 8;
constexpr std::uint32_t statusReady = 1u << 19;

constexpr double resetPulseSeconds = 10e-6;

} // namespace

/// Reads the status until the condition holds. After `timeoutValue` reads it signals a time-out and returns false.
template <typename Condition>
bool HwSerialBusPEL::pollStatus(const char* operation, const char* complaint, Condition condition)
{
    IHwHardwareAccess* window = hardwareAccess();
    if (m_simulated || !window)
        return true;
    for (unsigned reads = 0; reads < timeoutValue; ++reads) {
        if (condition(window->registerValue(statusRegister)))
            return true;
    }
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError, "%s%s(): Timeout Value reached!", __FILE_NAME__,
                operation);
    Pirrel().signal(HalError::timeout,
                    QString("Timeout value reached while waiting for finishing the last serial bus transmission. %1 "
                            "The firmware hangs in the mehtod %2()!")
                        .arg(complaint, operation));
    return false;
}

void HwSerialBusPEL::pollSerialBusReady()
{
    if (!pollStatus("pollSerialBusReady", "The serial bus isn't ready to process a new transfer!",
                    [](std::uint32_t status) { return (status & statusReady) != 0; }))
        resetSerialBus();
}

void HwSerialBusPEL::pollSerialFifoHalf()
{
    pollStatus("pollSerialFifoHalf", "The FIFO of the serial bus interface won't be flush and is more than half full!",
               [](std::uint32_t status) { return (status & statusHalfFull) == 0; });
}

bool HwSerialBusPEL::waitForTransmitRoom(unsigned wordCount)
{
    return pollStatus("waitForTransmitRoom", "The FIFO of the serial bus interface has no room for the transfer!",
                      [wordCount](std::uint32_t status) {
                          return transmitFifoWords - std::min(status & statusTransmitFill, transmitFifoWords) >=
                                 wordCount;
                      });
}

unsigned HwSerialBusPEL::readSerialBusStatusReg()
{
    IHwHardwareAccess* window = hardwareAccess();
    return window ? window->registerValue(statusRegister) : 0;
}

void HwSerialBusPEL::resetSerialBus()
{
    if (IHwHardwareAccess* window = hardwareAccess()) {
        window->writeReg(resetRegister, 1);
        CBaseThread::busyWaitSecondsHard(resetPulseSeconds);
        window->writeReg(resetRegister, 0);
    }
}

bool HwSerialBusPEL::isTransmitFifoEmpty()
{
    return (readSerialBusStatusReg() & statusTransmitFill) == 0;
}

} // namespace VqTolm
