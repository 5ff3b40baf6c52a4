/*
 * Builds the list of devices on a JTAG chain, reads their ID codes and hands a file to one of
 * them. createChain() must come first, since the other two operations refuse an empty list. Both
 * hold the controller lock from their first control write to their last, and the devices rely on
 * the TAP state that the chain has set up for them.
 */
#include <hal_common/jtag/HwJtagChain.h>

#include <hal/IHwRepository.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/jtag/HwJtagDevice.h>
#include <hal_common/jtag/HwJtagInterface.h>
#include <hal_common/repository/HalErrors.h>
#include <sostra/HwNameTables.h>

namespace VqTolm {

namespace {

using namespace JtagControl;

/// The devices of the first six bus slots can carry a chain.
constexpr HwESerialBusDevice lastChainCarrier{343};

void writeControl(HwJtagInterface& controller, std::initializer_list<std::uint32_t> values)
{
    for (const std::uint32_t value : values)
        controller.writeJtagConf(&value);
}

} // namespace

int HwJtagChainBase::createChain(HwESerialBusDevice device, HwEJtagDevice jtagDevice)
{
    // A device outside this range leaves a chain from an earlier call as it is, and the answer is
    // then 0. Without such a chain it is an error.
    if (device >= HwESerialBusDevice::FirstDirect && device <= lastChainCarrier) {
        m_devices = {std::make_shared<HwVirtexIIFpga>()};
        m_jtagDevice = jtagDevice;
    }
    if (!m_devices.empty())
        return 0;
    tracePrintf(*this, HwProtocolTypeJtag, HwProtocolLevelError,
                "createChain(): Could create JtagChain for serial bus device !");
    return HalError::jtagChainNotCreated;
}

int HwJtagChainBase::createChain(HwEBguDevice board, HwEJtagDevice jtagDevice)
{
    if (board != BoardSlot::interfaceBoard) {
        tracePrintf(*this, HwProtocolTypeJtag, HwProtocolLevelError,
                    "createChain(): Could create JtagChain for devcice %s!", BguString[board]);
        return HalError::jtagChainNotCreated;
    }
    m_devices = {std::make_shared<HwXcf04sConfDevice>(), std::make_shared<HwSpartan3Fpga>()};
    m_jtagDevice = jtagDevice;
    return 0;
}

// The codes come out in reverse, the last device first, so idCodes needs room for one value per
// device. For the interface board idCodes[0] belongs to the HwSpartan3Fpga. Without a controller
// the result is 0 and nothing is written.
int HwJtagChainBase::readIdCode(std::uint32_t* idCodes)
{
    if (m_devices.empty())
        return HalError::jtagChainNotCreated;
    HwJtagInterface* controller = findController();
    if (!controller)
        return 0;

    const auto step = [&](std::initializer_list<std::uint32_t> tmsLevels) {
        for (const std::uint32_t tms : tmsLevels)
            controller->doJtagCycle(m_jtagDevice, tms, 0, false);
    };

    const HwJtagLock lock(*controller);
    writeControl(*controller, {reset | directMode | clearFifo, directMode, directMode | chainEnable});
    step({1, 1, 1, 1, 1, 0}); // through Test-Logic-Reset to Run-Test/Idle
    if (m_devices.front()->getInstRegLength() == 0) {
        // Without an instruction there is no last bit to leave Shift-IR on. The reset has selected IDCODE anyway.
        step({1, 0, 0}); // to Shift-DR
    } else {
        step({1, 1, 0, 0}); // to Shift-IR
        // Device 0, shifted last, is the one to raise TMS on its final bit. The others must leave
        // the chain in Shift-IR for the next.
        for (std::size_t index = m_devices.size(); index-- > 0;)
            m_devices[index]->writeIdCodeInst(controller, m_jtagDevice, index == 0);
        step({1, 1, 0, 0}); // through Update-IR to Shift-DR
    }
    for (std::size_t index = m_devices.size(); index-- > 0;)
        *idCodes++ = m_devices[index]->readIdCode(controller, m_jtagDevice, index == 0);
    // Five cycles with TMS high reach Test-Logic-Reset from any state.
    step({1, 1, 1, 1, 1});
    writeControl(*controller, {directMode});
    return 0;
}

int HwJtagChainBase::configure(const QString& file, std::uint32_t deviceIndex)
{
    // Devices count from 1, and 0 also means the first: with two devices, 2 gives index 1 and 3 is
    // refused.
    const std::size_t index = deviceIndex == 0 ? 0 : deviceIndex - 1;
    if (index >= m_devices.size())
        return HalError::jtagChainNotCreated;
    HwJtagInterface* controller = findController();
    if (!controller)
        return 0;

    const HwJtagLock lock(*controller);
    writeControl(*controller, {chainEnable | directMode | clearFifo, chainEnable | directMode});
    // A device that runs the byte-code player takes a lock on its controller again inside this
    // one, so the lock must allow nesting within a thread.
    const int result = m_devices[index]->configure(m_jtagDevice, file);
    if (result != 0)
        tracePrintf(*this, HwProtocolTypeJtag, HwProtocolLevelError, "configure(): Could not configure Chain device!");
    writeControl(*controller, {directMode | reset});
    return result;
}

HwJtagInterface* HwJtagChainBase::findController() const
{
    return m_repository ? m_repository->getJtagController(0) : nullptr;
}

} // namespace VqTolm
