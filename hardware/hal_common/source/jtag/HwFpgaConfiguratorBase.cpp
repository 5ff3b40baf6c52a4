#include <hal_common/jtag/HwFpgaConfiguratorBase.h>

#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/ProcessorDeadline.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalMessageBox.h>

#include <QFile>

namespace VqTolm {

namespace {

constexpr std::uint16_t slotCount = 8;
/// The PROG lines, one for each slot, are active low.
constexpr std::uint8_t noSlotSelected = 0xFF;
constexpr std::uint32_t initBit = 1u << 0;
constexpr std::uint32_t doneBit = 1u << 0;
constexpr double initTimeLimitSeconds = 0.01;
constexpr qint64 chunkSize = 512;

} // namespace

HwFpgaConfiguratorBase::HwFpgaConfiguratorBase(std::uint16_t slot, const Registers& registers, bool simulation)
    : m_registers(registers), m_simulation(simulation)
{
    selectSlot(slot);
}

bool HwFpgaConfiguratorBase::selectSlot(std::uint16_t slot)
{
    if (slot >= slotCount)
        return false;
    m_slot = slot;
    return true;
}

bool HwFpgaConfiguratorBase::configureFpga(int flags)
{
    IHwHardwareAccess* access = requireAccess();
    if (!access)
        return false;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_error = HalError::fpgaFileMissing;
        return false;
    }

    access->writeByte(m_registers.progRegister, static_cast<std::uint8_t>(noSlotSelected ^ 1u << m_slot));
    if (flags & pulseControlFirst) {
        access->writeByte(m_registers.controlRegister, 0);
        access->writeByte(m_registers.controlRegister, 1);
    }
    // Without INIT nothing was loaded, so the answer is false whatever the flags say: a caller that skips the DONE
    // check must not take an empty FPGA for a configured one.
    const bool loaded = (m_simulation || waitForInit(*access)) && writeBitstream(*access, file);
    if (flags & finishAndCheck)
        access->writeReg(m_registers.controlRegister, 0);
    access->writeReg(m_registers.progRegister, noSlotSelected);
    // A read lets the posted writes reach the board.
    access->registerValue(m_registers.doneRegister);

    if (!loaded || m_simulation || !(flags & finishAndCheck))
        return loaded;
    if (!done())
        return false;
    readVersion();
    return true;
}

bool HwFpgaConfiguratorBase::done()
{
    IHwHardwareAccess* access = requireAccess();
    return access && (access->registerValue(m_registers.doneRegister) & doneBit) != 0;
}

IHwHardwareAccess* HwFpgaConfiguratorBase::requireAccess()
{
    IHwHardwareAccess* access = hardwareAccess();
    if (!access)
        m_error = HalError::noPciBarInstance;
    return access;
}

bool HwFpgaConfiguratorBase::waitForInit(IHwHardwareAccess& access) const
{
    const ProcessorDeadline deadline(initTimeLimitSeconds);
    // The last read comes after the time is up, so that a thread that was held up does not blame the FPGA.
    for (bool late = false; !late;) {
        late = deadline.passed();
        if (access.registerValue(m_registers.initRegister) & initBit)
            return true;
    }
    showCriticalPage("Initialization", "<h3 align=\"center\">!! CRITICAL  ERROR !!</h3>"
                                       "<h2 align=\"center\">Error while preparing FPGA for loading!</h2>"
                                       "<p>Please contact the service for help!</p>");
    return false;
}

bool HwFpgaConfiguratorBase::writeBitstream(IHwHardwareAccess& access, QFile& file)
{
    char chunk[chunkSize];
    qint64 count = 0;
    while ((count = file.read(chunk, chunkSize)) > 0) {
        // The board gets each byte with its sign extended.
        for (qint64 index = 0; index < count; ++index)
            access.writeReg(m_registers.bitstreamRegister,
                            static_cast<std::uint32_t>(static_cast<std::int8_t>(chunk[index])));
    }
    if (count < 0)
        m_error = HalError::fpgaFileMissing;
    return count == 0;
}

} // namespace VqTolm
