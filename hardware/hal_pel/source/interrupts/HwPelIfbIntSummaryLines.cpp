// The sources behind the two summary lines: those of the modulation board and those of the frequency synthesis.

#include "interrupts/HwPelIfbIntHandler.h"

#include <hal_common/modulation/IHwPelMod.h>

namespace VqTolm {

namespace {

/// Of several pending sources the first in this order is served. The limiter and the power detector come before
/// "unlevelled".
constexpr int modulationBitsByPriority[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                            14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 20, 21, 26};

/// The sources of a layer that watch a signal, in the order of their bits.
template <typename Visit>
void forEachSignalSource(InterruptLayer layer, Visit visit)
{
    // Stops at the first bit that has no source or watches no signal, so the sources with a signal
    // must fill the lowest bits without a gap.
    for (int bit = 0;; ++bit) {
        const auto source = findInterruptSource(layer, bit);
        if (!source || !interruptSource(*source).watchesSignal())
            return;
        visit(*source, interruptSource(*source));
    }
}

std::uint32_t maskIn(InterruptLayer layer, std::uint32_t source)
{
    const InterruptSource& entry = interruptSource(source);
    // A source of another layer gives 0, which turns the mask changes and resets built on it into
    // no-ops.
    return entry.layer == layer ? entry.mask() : 0;
}

/// Only the sources that watch a signal have a latch.
std::uint16_t fsynLatchMask(std::uint32_t source)
{
    const bool hasLatch = interruptSource(source).watchesSignal();
    return static_cast<std::uint16_t>(hasLatch ? maskIn(InterruptLayer::Synthesis, source) : 0);
}

} // namespace

void HwPelIfbIntHandler::onAduModInterrupt(std::uint32_t line)
{
    const Lock lock(m_mutex);
    disableInterrupt(line);
    std::uint32_t status = 0;
    if (m_modBoard && isBoardUsable(BoardSlot::alcDdsUnit))
        m_modBoard->getPrgIntStatus(status);

    // One source for each interrupt: while others are pending, the line fires again.
    for (const int bit : modulationBitsByPriority) {
        // The wanted mask hides latched sources that are switched off. With bits 20 and 22 both
        // pending and enabled (0x500000), bit 22 comes first in the list and is served; bit 20
        // waits for the next interrupt.
        if ((status & m_aduMask) >> bit & 1) {
            // Dereferenced unchecked, so each bit in the priority list needs a source in this
            // layer.
            const std::uint32_t source = *findInterruptSource(InterruptLayer::Modulation, bit);
            traceInterrupt("onAduModInterrupt():", source);
            // Its latch stays set until the owner clears it, so a source left enabled would raise
            // the line again at once.
            disableInterrupt(source);
            callBack(source);
            break;
        }
    }
    // Reached with or without a served source; if it were skipped, the line disabled at the top
    // could stay off.
    enableInterrupt(line);
    traceInterrupt("onAduModInterrupt(): end of method -", line);
}

void HwPelIfbIntHandler::enableAduModInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    // With the gate closed the request is dropped and not remembered: m_aduMask stays as it is.
    if (!m_enableActive || !m_modBoard)
        return;
    m_aduMask |= maskIn(InterruptLayer::Modulation, source);
    writeAduMask(m_aduMask);
    enableInterrupt(PelIfbEventAdu);
}

void HwPelIfbIntHandler::disableAduModInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    if (!m_modBoard)
        return;
    m_aduMask &= ~maskIn(InterruptLayer::Modulation, source);
    writeAduMask(m_aduMask);
    // Enabled even after a disable, so that the remaining sources can still report.
    enableInterrupt(PelIfbEventAdu);
}

void HwPelIfbIntHandler::resetAduModInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    if (m_modBoard)
        pulseAduReset(maskIn(InterruptLayer::Modulation, source));
}

void HwPelIfbIntHandler::enableAllAllowedAduInterrupt()
{
    const Lock lock(m_mutex);
    if (!m_enableActive || !m_modBoard)
        return;
    std::uint32_t status = 0;
    std::uint32_t levels = 0;
    m_modBoard->getPrgIntStatus(status);
    m_modBoard->getPrgIntCurrentState(levels);
    std::uint32_t outdated = 0;
    // Collects rises whose signal is no longer active: such a source on bit 2 adds 0x4. Other
    // sources keep their latches.
    forEachSignalSource(InterruptLayer::Modulation, [&](std::uint32_t, const InterruptSource& entry) {
        if (entry.isRise() && !entry.isActive(levels))
            outdated |= entry.mask();
    });
    // Goes before the mask, or an outdated rise could fire as soon as it is enabled again.
    pulseAduReset(outdated);
    writeAduMask(m_aduMask);
    enableInterrupt(PelIfbEventAdu);
}

void HwPelIfbIntHandler::disableAllAduInterrupt()
{
    const Lock lock(m_mutex);
    // m_aduMask keeps the wanted mask, from which enableAllAllowedAduInterrupt() restores the
    // register.
    if (m_modBoard)
        writeAduMask(0);
}

void HwPelIfbIntHandler::writeAduMask(std::uint32_t mask)
{
    m_modBoard->setPrgIntMask(mask);
}

void HwPelIfbIntHandler::pulseAduReset(std::uint32_t bits)
{
    std::uint32_t none = 0;
    // Both writes belong together under the caller's lock; the second ends the pulse and leaves
    // the register at 0.
    m_modBoard->setPrgIntReset(bits);
    m_modBoard->setPrgIntReset(none);
}

bool HwPelIfbIntHandler::isAduBitSet(int (IHwPelMod::*getter)(std::uint32_t&), const InterruptSource& source)
{
    std::uint32_t bits = 0;
    if (m_modBoard && source.mask() && isBoardUsable(BoardSlot::alcDdsUnit))
        (*m_modBoard.*getter)(bits);
    return bits & source.mask();
}

void HwPelIfbIntHandler::onFSynInterrupt()
{
    const Lock lock(m_mutex);
    disableInterrupt(PelIfbEventFSyn);
    std::uint32_t pending = IfBoardEventNone;
    if (isBoardUsable(BoardSlot::frequencySynthesis)) {
        const std::uint16_t state = readFSyn(FSynInterruptRegister::state);
        const std::uint16_t mask = refreshFSynMask();
        const std::uint16_t levels = readFSyn(FSynInterruptRegister::level);
        // The visits cannot stop early, so the test for IfBoardEventNone keeps the first hit:
        // state 0x6 with mask 0x6 picks bit 1, with mask 0x4 bit 2.
        forEachSignalSource(InterruptLayer::Synthesis, [&](std::uint32_t source, const InterruptSource& entry) {
            if (pending == IfBoardEventNone && (state & mask & entry.mask()))
                pending = source;
        });
        // An event whose signal has already gone back was a glitch.
        if (pending != IfBoardEventNone && interruptSource(pending).isActive(levels)) {
            traceInterrupt("onFSynInterrupt():", pending);
            disableInterrupt(pending);
            callBack(pending);
        }
    }
    // Clears the latch of a served event and of a glitch alike; other pending ones stay latched
    // and can fire once the line is enabled.
    resetFSynInterrupt(pending);
    enableInterrupt(PelIfbEventFSyn);
    traceInterrupt("onFSynInterrupt(): end of method -", pending);
}

void HwPelIfbIntHandler::enableFSynInterrupt(std::uint32_t source)
{
    if (m_enableActive)
        switchFSynSource(source, true);
}

void HwPelIfbIntHandler::disableFSynInterrupt(std::uint32_t source)
{
    switchFSynSource(source, false);
}

void HwPelIfbIntHandler::resetFSynInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    pulseFSynReset(fsynLatchMask(source));
}

void HwPelIfbIntHandler::setFSynInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    m_fsynFifo.Write(FSynInterruptRegister::set, fsynLatchMask(source));
}

void HwPelIfbIntHandler::enableAllAllowedFsynInterrupt()
{
    const Lock lock(m_mutex);
    if (!m_enableActive)
        return;
    const std::uint16_t state = readFSyn(FSynInterruptRegister::state);
    const std::uint16_t levels = readFSyn(FSynInterruptRegister::level);
    std::uint32_t kept = 0;
    // The bits to spare are those of disabled sources and of events whose signal still holds. With
    // sources on bits 0 to 2, mask 0x3, state 0x3 and just bit 0 active, kept is 0x5 and the reset
    // writes 0xfffa.
    forEachSignalSource(InterruptLayer::Synthesis, [&](std::uint32_t, const InterruptSource& entry) {
        if (!(m_fsynMask & entry.mask()) || ((state & entry.mask()) && entry.isActive(levels)))
            kept |= entry.mask();
    });
    pulseFSynReset(static_cast<std::uint16_t>(~kept));
    // Not refreshed first, because after disableAllFsynInterrupt() the register holds 0 and the
    // copy is what remembers the sources.
    m_fsynFifo.Write(FSynInterruptRegister::mask, m_fsynMask);
    enableInterrupt(PelIfbEventFSyn);
}

void HwPelIfbIntHandler::disableAllFsynInterrupt()
{
    const Lock lock(m_mutex);
    m_fsynFifo.Write(FSynInterruptRegister::mask, 0);
}

std::uint16_t HwPelIfbIntHandler::readFSyn(std::uint32_t address)
{
    std::uint16_t value = 0;
    m_fsynFifo.Read(address, &value);
    return value;
}

/// The mask is written back later, so a read that fails leaves the last known one: 0 would switch every source off.
std::uint16_t HwPelIfbIntHandler::refreshFSynMask()
{
    if (std::uint16_t mask = 0; m_fsynFifo.Read(FSynInterruptRegister::mask, &mask))
        m_fsynMask = mask;
    return m_fsynMask;
}

void HwPelIfbIntHandler::switchFSynSource(std::uint32_t source, bool on)
{
    const Lock lock(m_mutex);
    const std::uint32_t bit = maskIn(InterruptLayer::Synthesis, source);
    // Starts from the board's own mask: 0x11 with bit 0x4 becomes 0x15 when switched on, and 0x11
    // again when switched off.
    const std::uint16_t mask = refreshFSynMask();
    m_fsynMask = static_cast<std::uint16_t>(on ? mask | bit : mask & ~bit);
    m_fsynFifo.Write(FSynInterruptRegister::mask, m_fsynMask);
    enableInterrupt(PelIfbEventFSyn);
}

void HwPelIfbIntHandler::pulseFSynReset(std::uint16_t bits)
{
    m_fsynFifo.Write(FSynInterruptRegister::reset, bits);
    m_fsynFifo.Write(FSynInterruptRegister::reset, 0);
}

} // namespace VqTolm
