/*
 * Renders the interrupt registers of the interface board, the frequency synthesis and the
 * modulation board as a text page. Each present board gets a section with the raw register values
 * in hexadecimal, followed by rows that bitRows() derives from the source table, one for each
 * labelled source. The handler's lock is held over all register reads, so no mask change or reset
 * made through the handler falls between them. Without a repository the page is just its title.
 */
#include "interrupts/HwPelIfbIntHandler.h"

#include "board/PelIfbRegisters.h"

#include <common/Text.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/modulation/IHwPelMod.h>

#include <utility>

namespace VqTolm {

namespace {

constexpr char rule[] = "\r\n--------------------------------------------------\r\n";
constexpr char columnGap[] = "          ";

/// A row for each labelled source of the layer: its bit in each of the registers, and for a rise the signal's level.
std::string bitRows(InterruptLayer layer, int labelWidth, const std::string& bitPrefix,
                    std::initializer_list<std::uint32_t> registers, std::uint32_t levels = 0)
{
    std::string rows;
    // Ends at the first bit without a source, so a gap in a layer's bit numbers would hide the
    // rows behind it.
    for (int bit = 0; const auto number = findInterruptSource(layer, bit); ++bit) {
        const InterruptSource& source = interruptSource(*number);
        // An unlabelled source drops its row but not its bit: the count goes on.
        if (!source.label)
            continue;
        // The width pads a short label and cuts none, so a longer one shifts its columns.
        rows += formatText("   %-*s", labelWidth, (std::string(source.label) + ':').c_str());
        // The gap is empty before the first register and ten spaces before each later one. With
        // the prefix 0x, a source pending in the state and clear in the mask reads 0x1, ten
        // spaces, 0x0.
        const char* gap = "";
        for (const std::uint32_t value : registers)
            rows += std::exchange(gap, columnGap) + bitPrefix + (value & source.mask() ? '1' : '0');
        if (source.isRise())
            rows += columnGap + bitPrefix + (source.signalLevel(levels) ? '1' : '0');
        rows += '\n';
    }
    return rows;
}

} // namespace

QString HwPelIfbIntHandler::debugPageInterrupts()
{
    std::string page = std::string(rule) + "         D E B U G - I N F O R M A T I O N        \r\n" +
                       "                 I N T E R U P T S                " + rule + "\r\n";
    if (!m_repository)
        return QString::fromStdString(page);
    const Lock lock(m_mutex);

    if (IHwHardwareAccess* window = hardwareAccess();
        window && m_repository->isDeviceBoardPresent(HwEDeviceBoard::IFBO, 0)) {
        const std::uint32_t state = window->registerValue(PelIfbRegister::interruptState);
        const std::uint32_t mask = window->registerValue(PelIfbRegister::interruptMask);
        page += formatText("%sCommon :\r\n\r\nIfBoard\n"
                           "                       State              Mask\r\n"
                           "Register:              0x%x  0x%x\n",
                           rule, state, mask);
        page += bitRows(InterruptLayer::InterfaceBoard, 20, "0x", {state, mask});
    }

    if (m_repository->isDeviceBoardPresent(HwEDeviceBoard::FSYN, 0)) {
        const std::uint32_t state = readFSyn(FSynInterruptRegister::state);
        const std::uint32_t mask = readFSyn(FSynInterruptRegister::mask);
        const std::uint32_t levels = readFSyn(FSynInterruptRegister::level);
        page += formatText("%sFSyn :\r\n\r\n"
                           "                      State        Mask          Level\r\n"
                           "Register:             0x%x          0x%x        0x%x\r\n",
                           rule, state, mask, levels);
        page += bitRows(InterruptLayer::Synthesis, 19, "0x", {state, mask}, levels);
    }

    if (m_modBoard && m_repository->isDeviceBoardPresent(HwEDeviceBoard::ADU, 0)) {
        // All ones tell a failed read from a quiet board.
        const auto read = [this](int (IHwPelMod::*getter)(std::uint32_t&)) {
            std::uint32_t value = 0;
            // The getters return 0 for success, so a failed one shows 0xffffffff in the register
            // line and a one in each row of its column.
            return (*m_modBoard.*getter)(value) == 0 ? value : ~0u;
        };
        const std::uint32_t state = read(&IHwPelMod::getPrgIntStatus);
        const std::uint32_t currentState = read(&IHwPelMod::getPrgIntCurrentState);
        const std::uint32_t mask = read(&IHwPelMod::getPrgIntMask);
        std::uint16_t levels = 0;
        m_modBoard->getPrgIntLevel(levels);
        page += formatText("%sMod/ADU :\r\n\r\n"
                           "                                CurState     State         Mask         Level\r\n"
                           "Register:                       0x%x        0x%x        0x%x        0x%x\n",
                           rule, currentState, state, mask, levels);
        // The list follows the columns of the heading above, CurState before State, not the order
        // of the reads.
        page += bitRows(InterruptLayer::Modulation, 30, "", {currentState, state, mask}, levels);
    }
    return QString::fromStdString(page);
}

} // namespace VqTolm
