/*
 * Runs the interrupt thread, passes each arriving interrupt to its callback and switches sources
 * on and off. An enable or disable first makes sure that the thread runs and then follows the
 * source's layer: lines of the interface board become driver requests, while sources of the
 * modulation board and the synthesis change a mask register and then enable their summary line
 * through the same method. onInterrupt() splits arrivals in the same way and holds m_dispatchMutex
 * around the callback, while m_mutex covers the register sequences. A simulated device gets a
 * thread object that is not started.
 */
#include "interrupts/HwPelIfbIntHandler.h"

#include "board/PelIfbRegisters.h"
#include "interrupts/HwPelIfbIntThread.h"

#include <hal/IHwRepository.h>
#include <hal_common/board/HwDriverAccess.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/modulation/IHwPelMod.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

using Platform::PciRequest;

namespace {

constexpr std::uint32_t polarityRegister = 0x18;
constexpr std::uint32_t triggerTypeRegister = 0x1C;

void traceStop(const char* step)
{
    TAVUtility::traceMessageQ(QString("HwPelIfbIntHandler::stopInterruptThread(): ") + step);
}

void traceDestruction(const char* step)
{
    TAVUtility::traceMessageQ(QString("~HwPelIfbIntHandler(): ") + step);
}

} // namespace

HwPelIfbIntHandler::HwPelIfbIntHandler(IHwRepository* repository)
    : m_repository(repository), m_simulated(repository && repository->isSimulation()),
      m_defaultCallback(repository, HwEInterruptDevice::PelIfb),
      m_modBoard(repository ? repository->createHwPelMod() : nullptr),
      m_fsynFifo(repository, FSynInterruptRegister::slot)
{}

HwPelIfbIntHandler::~HwPelIfbIntHandler()
{
    traceDestruction("begin - destructor");
    traceDestruction("stop Interrupt Thread");
    stopInterruptThread();
    traceDestruction("delete Interrupt Thread");
    deleteInterruptThread();
    for (const char* step : {"reset callbacks", "reset events", "delete callback class", "end - destructor"})
        traceDestruction(step);
}

void HwPelIfbIntHandler::createInterruptThread()
{
    const Lock lock(m_mutex);
    if (m_thread)
        return;
    // The driver signals an event that belongs to the thread object, so each new object is
    // registered anew, before a start asks for delivery.
    m_thread = std::make_unique<HwPelIfbIntThread>(*this, "PelIfb Interrupt Thread");
    if (!m_simulated) {
        sendRequest(getDriverHandle(), PciRequest::RegisterInterruptEvent,
                    Platform::InterruptEventRegistration{0, m_thread->event().handle()});
    }
}

void HwPelIfbIntHandler::deleteInterruptThread()
{
    // Needed because stopInterruptThread() would create a thread just to stop it.
    if (!thread())
        return;
    // Comes before the lock: a callback waiting for m_mutex could otherwise never return, and the
    // stop would wait for it forever.
    stopInterruptThread();
    const Lock lock(m_mutex);
    m_thread.reset();
}

void HwPelIfbIntHandler::startInterruptThread()
{
    const Lock lock(m_mutex);
    createInterruptThread();
    if (m_simulated || m_thread->running())
        return;
    sendRequest(getDriverHandle(), PciRequest::StartInterruptDelivery);
    m_thread->start(0);
}

// Without the lock, which a running callback may need before the thread can end.
void HwPelIfbIntHandler::stopInterruptThread()
{
    traceStop("begin - stop interrupt thread");
    if (!thread()) {
        traceStop("create interrupt thread");
        createInterruptThread();
    }
    traceStop("is interrupt thread running?");
    if (isInterruptThreadRunning()) {
        traceStop("wake up running interrupt thread");
        sendRequest(getDriverHandle(), PciRequest::StopInterruptDelivery);
        traceStop("stop interrupt thread");
        thread()->stop();
    }
    traceStop("end - stop interrupt thread");
}

bool HwPelIfbIntHandler::isInterruptThreadRunning()
{
    const Lock lock(m_mutex);
    return m_thread && m_thread->running();
}

// Stores the bare pointer without taking ownership, so the object has to outlive its registration.
// Numbers from 107 on are ignored.
void HwPelIfbIntHandler::installCallback(std::uint32_t source, HwCallback* callback)
{
    if (source < m_callbacks.size())
        m_callbacks[source] = callback;
}

// Does not return null: an empty slot or a number out of range leads to the default callback.
HwCallback* HwPelIfbIntHandler::getCallbackClass(std::uint32_t source)
{
    HwCallback* installed = source < m_callbacks.size() ? m_callbacks[source].load() : nullptr;
    return installed ? installed : &m_defaultCallback;
}

bool HwPelIfbIntHandler::isCallbackClassInstalled(std::uint32_t source)
{
    return getCallbackClass(source) != &m_defaultCallback;
}

void HwPelIfbIntHandler::removeCallback(std::uint32_t source)
{
    // Waits until a callback under way in onInterrupt() has returned, so its owner may destroy the
    // object after this call. Called from inside that callback, the recursive mutex lets it
    // through at once.
    const Lock dispatchLock(m_dispatchMutex);
    installCallback(source, nullptr);
}

bool HwPelIfbIntHandler::activateEnableInterrupt()
{
    // Opens the gate for enabling sources of the modulation board and the synthesis. No register
    // changes here, and the interface board's lines and all disabling ignore the gate.
    m_enableActive = true;
    return true;
}

bool HwPelIfbIntHandler::deactivateEnableInterrupt()
{
    m_enableActive = false;
    return true;
}

void HwPelIfbIntHandler::enableInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    startInterruptThread();
    if (m_simulated)
        return;
    // The first two cases may come back here with PelIfbEventAdu or PelIfbEventFSyn, which belong
    // to the interface board and end the recursion in the default case.
    switch (interruptSource(source).layer) {
    case InterruptLayer::Modulation: enableAduModInterrupt(source); break;
    case InterruptLayer::Synthesis: enableFSynInterrupt(source); break;
    default: sendRequest(getDriverHandle(), PciRequest::EnableInterrupt, source);
    }
}

void HwPelIfbIntHandler::disableInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    startInterruptThread();
    if (m_simulated)
        return;
    switch (interruptSource(source).layer) {
    case InterruptLayer::Modulation: disableAduModInterrupt(source); break;
    case InterruptLayer::Synthesis: disableFSynInterrupt(source); break;
    default: sendRequest(getDriverHandle(), PciRequest::DisableInterrupt, source);
    }
}

void HwPelIfbIntHandler::clearInterrupt(std::uint32_t source)
{
    const Lock lock(m_mutex);
    const InterruptSource& entry = interruptSource(source);
    if (m_simulated)
        return;
    // A modulation latch is reset whatever its signal does; a synthesis latch only after the
    // signal has gone back, so an event that still holds stays visible.
    if (entry.layer == InterruptLayer::Modulation)
        resetAduModInterrupt(source);
    else if (entry.watchesSignal() && !entry.isActive(readFSyn(FSynInterruptRegister::level)))
        resetFSynInterrupt(source);
}

bool HwPelIfbIntHandler::isInterruptOn(std::uint32_t source)
{
    const Lock lock(m_mutex);
    const InterruptSource& entry = interruptSource(source);
    switch (entry.layer) {
    case InterruptLayer::InterfaceBoard: return isLineBitSet(PelIfbRegister::interruptState, entry);
    case InterruptLayer::Modulation: return isAduBitSet(&IHwPelMod::getPrgIntStatus, entry);
    default:
        return entry.watchesSignal() && isBoardUsable(BoardSlot::frequencySynthesis) &&
               (readFSyn(FSynInterruptRegister::state) & entry.mask());
    }
}

bool HwPelIfbIntHandler::isInterruptEnabled(std::uint32_t source)
{
    const Lock lock(m_mutex);
    const InterruptSource& entry = interruptSource(source);
    switch (entry.layer) {
    case InterruptLayer::InterfaceBoard:
        return m_repository && !m_repository->isBoardInactive(BoardSlot::interfaceBoard) &&
               isLineBitSet(PelIfbRegister::interruptMask, entry);
    case InterruptLayer::Modulation: return isAduBitSet(&IHwPelMod::getPrgIntMask, entry);
    default:
        // The read also renews m_fsynMask, the copy that enableAllAllowedFsynInterrupt() writes
        // back.
        return entry.watchesSignal() && isBoardUsable(BoardSlot::frequencySynthesis) &&
               (refreshFSynMask() & entry.mask());
    }
}

void HwPelIfbIntHandler::setInterruptTriggerType(std::uint32_t source, HwEIntTriggerType type)
{
    // Only the lowest bit of the enumerator counts: 1 sets the line's bit, 0 clears it, and 2
    // would clear it as well.
    configureLine(triggerTypeRegister, source, static_cast<std::uint32_t>(type) & 1);
}

void HwPelIfbIntHandler::setInterruptPolarity(std::uint32_t source, HwEIntPolarity polarity)
{
    configureLine(polarityRegister, source, static_cast<std::uint32_t>(polarity) & 1);
}

HwEIntPolarity HwPelIfbIntHandler::getInterruptPolarity(std::uint32_t source)
{
    if (source != PelIfbInstrTrigger) {
        tracePrintf(*this, HwProtocolTypeInterrupt, HwProtocolLevelInfo,
                    "getInterruptPolarity(): Interrupt %s cannot change polarity!", interruptSource(source).name);
    }
    return HwEIntPolarity::Polarity0;
}

// Closes the two summary lines at the driver and leaves both boards' masks alone, so the single
// sources keep their setting.
void HwPelIfbIntHandler::disableAllInterrupt()
{
    const Lock lock(m_mutex);
    disableInterrupt(PelIfbEventAdu);
    disableInterrupt(PelIfbEventFSyn);
}

// Each call clears outdated events before it opens its line, and does nothing while the enable
// gate is closed.
void HwPelIfbIntHandler::enableAllInterrupt()
{
    const Lock lock(m_mutex);
    enableAllAllowedFsynInterrupt();
    enableAllAllowedAduInterrupt();
}

Platform::PciDriverHandle* HwPelIfbIntHandler::getDriverHandle()
{
    // Asked for each time, because the end of a service extension deletes the driver and leaves the handler.
    HwDriverAccess* driver = m_repository ? m_repository->getHwDriver(0) : nullptr;
    return driver ? driver->getDriverHandle() : nullptr;
}

void HwPelIfbIntHandler::onInterrupt(std::uint32_t source)
{
    // Held across the callback, which lets removeCallback() wait for it. It comes before m_mutex,
    // which the two branches for summary lines take next.
    const Lock dispatchLock(m_dispatchMutex);
    traceInterrupt("onInterrupt():", source);
    if (source == PelIfbEventAdu)
        onAduModInterrupt(source);
    else if (source == PelIfbEventFSyn)
        onFSynInterrupt();
    else
        callBack(source);
}

HwPelIfbIntThread* HwPelIfbIntHandler::thread()
{
    const Lock lock(m_mutex);
    return m_thread.get();
}

IHwHardwareAccess* HwPelIfbIntHandler::hardwareAccess() const
{
    return m_repository ? m_repository->getHwHardwareAccess(0) : nullptr;
}

bool HwPelIfbIntHandler::isBoardUsable(HwEBguDevice slot) const
{
    return m_repository && m_repository->isBoardPresent(slot) && !m_repository->isBoardInactive(slot);
}

bool HwPelIfbIntHandler::isLineBitSet(std::uint32_t offset, const InterruptSource& line) const
{
    IHwHardwareAccess* window = hardwareAccess();
    return window && (window->registerValue(offset) & line.mask());
}

void HwPelIfbIntHandler::configureLine(std::uint32_t offset, std::uint32_t source, bool set)
{
    const Lock lock(m_mutex);
    const InterruptSource& line = interruptSource(source);
    IHwHardwareAccess* window = hardwareAccess();
    // Sources of the other boards, a simulated device and a missing window are passed over
    // silently.
    if (window && !m_simulated && line.layer == InterruptLayer::InterfaceBoard)
        window->changeBits(offset, line.mask(), set);
}

void HwPelIfbIntHandler::callBack(std::uint32_t source)
{
    // The callback gets the address of this call's parameter, which is gone once it returns, so it
    // has to copy the number to keep it.
    getCallbackClass(source)->callbackMethod(&source);
}

void HwPelIfbIntHandler::traceInterrupt(const char* prefix, std::uint32_t source) const
{
    tracePrintf(*this, HwProtocolTypeInterrupt, HwProtocolLevelInfo, "%s Interrupt %s occurs!", prefix,
                interruptSource(source).name);
}

} // namespace VqTolm
