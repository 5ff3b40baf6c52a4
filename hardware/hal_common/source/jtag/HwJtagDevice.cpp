/*
 * Shifts instructions and ID codes through a JTAG device one cycle at a time, and passes
 * configuration on to the byte-code programming with the device's own action. For the shifts the
 * caller must already have brought the chain to the matching shift state.
 */
#include <hal_common/jtag/HwJtagDevice.h>

#include <hal_common/board/ObjectTrace.h>
#include <hal_common/jtag/HwJtagInterface.h>

#include <atomic>

namespace VqTolm {

namespace {

constexpr std::uint32_t idCodeBits = 32;

constexpr std::uint32_t virtexIIIdCodeAtLoad = 0x01028093;

// Shared by all HwVirtexIIFpga objects, so a reading through one changes what getDeviceIdCode()
// gives for the others.
std::atomic<std::uint32_t> virtexIIIdCode = virtexIIIdCodeAtLoad;

void shiftInstruction(HwJtagInterface& controller, HwEJtagDevice device, std::uint32_t instruction,
                      std::uint32_t length, bool last)
{
    // Sends the lowest bit first. With length 6 and last set, TMS rises on bit 5; otherwise it
    // stays low and the chain keeps shifting for the next device.
    for (std::uint32_t bit = 0; bit < length; ++bit, instruction >>= 1)
        controller.doJtagCycle(device, last && bit == length - 1, instruction & 1, false);
}

} // namespace

void HwJtagDevice::writeIdCodeInst(HwJtagInterface* controller, HwEJtagDevice device, bool last)
{
    shiftInstruction(*controller, device, getInstIdCode(), getInstRegLength(), last);
}

std::uint32_t HwJtagDevice::readIdCode(HwJtagInterface* controller, HwEJtagDevice device, bool last)
{
    std::uint32_t idCode = 0;
    for (std::uint32_t bit = 0; bit < idCodeBits; ++bit)
        idCode |= std::uint32_t{controller->doJtagCycle(device, last && bit == idCodeBits - 1, 0, true)} << bit;
    if (m_family.traceName) {
        tracePrintf(*this, HwProtocolTypeJtag, HwProtocolLevelInfo, "readIdCode(): %s Idcode = 0x%08x",
                    m_family.traceName, idCode);
    }
    return idCode;
}

void HwJtagDevice::sendInstrCode(HwJtagInterface* controller, HwEJtagDevice device, JTAG_DEVICE_PARAMETER parameter,
                                 bool last)
{
    // A family that takes no instructions gets no cycles, and the caller is not told.
    if (m_family.takesInstructions)
        shiftInstruction(*controller, device, parameter.instruction, parameter.instructionLength, last);
}

int HwFpga::configure(HwEJtagDevice device, const QString& file)
{
    return configureFpga(device, getAction2Process(), file);
}

int HwConfDevice::configure(HwEJtagDevice device, const QString& file)
{
    return configureConfDevice(device, getAction2Process(), file);
}

void HwVirtexIIFpga::resetSharedState()
{
    virtexIIIdCode = virtexIIIdCodeAtLoad;
}

std::uint32_t HwVirtexIIFpga::getDeviceIdCode() const
{
    return virtexIIIdCode;
}

std::uint32_t HwVirtexIIFpga::readIdCode(HwJtagInterface* controller, HwEJtagDevice device, bool last)
{
    // Assigning to the atomic yields the value just read, not a second load, so another thread's
    // store cannot change this result.
    return virtexIIIdCode = HwFpga::readIdCode(controller, device, last);
}

} // namespace VqTolm
