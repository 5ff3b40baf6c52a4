#pragma once

#include "interrupts/PelIfbInterruptSources.h"
#include "modulation/HwPelModFifo.h"

#include <dresk/HwObject.h>
#include <hal/HwEnumerations.h>
#include <hal_common/interrupts/HwCallbackBase.h>
#include <hal_common/interrupts/HwInterruptHandlerBase.h>

#include <array>
#include <memory>
#include <mutex>

namespace VqTolm {

class HwPelIfbIntThread;
class HwSerialBusInterface;
class IHwPelMod;

/// All interrupts of the generator. The interface board's own lines are switched by the driver. Two of them sum up
/// the sources of the modulation board and of the frequency synthesis, which are switched in those boards' registers.
///
/// A source of those two boards is disabled before its callback runs; its owner clears and enables it again.
/// A callback may call the handler, but must not wait for another thread that does.
class HwPelIfbIntHandler final : public HwInterruptHandlerBase, private HwObject
{
public:
    explicit HwPelIfbIntHandler(IHwRepository* repository);
    ~HwPelIfbIntHandler() override;

    void createInterruptThread() override;
    void deleteInterruptThread() override;
    bool isInterruptThreadCreated() override { return thread() != nullptr; }
    void startInterruptThread() override;
    void stopInterruptThread() override;
    bool isInterruptThreadRunning() override;

    void installCallback(std::uint32_t source, HwCallback* callback) override;
    HwCallback* getCallbackClass(std::uint32_t source) override;
    bool isCallbackClassInstalled(std::uint32_t source) override;
    void removeCallback(std::uint32_t source) override;

    bool activateEnableInterrupt() override;
    bool deactivateEnableInterrupt() override;
    /// Both start the thread if need be.
    void enableInterrupt(std::uint32_t source) override;
    void disableInterrupt(std::uint32_t source) override;
    void clearInterrupt(std::uint32_t source) override;
    bool isInterruptOn(std::uint32_t source) override;
    bool isInterruptEnabled(std::uint32_t source) override;
    void setInterruptTriggerType(std::uint32_t source, HwEIntTriggerType type) override;
    void setInterruptPolarity(std::uint32_t source, HwEIntPolarity polarity) override;
    HwEIntPolarity getInterruptPolarity(std::uint32_t source) override;
    /// These two concern only the summary lines.
    void disableAllInterrupt() override;
    void enableAllInterrupt() override;
    QString debugPage() override { return {}; }
    Platform::PciDriverHandle* getDriverHandle() override;

    void onInterrupt(std::uint32_t source);
    std::uint32_t waitForInterrupt() { return IfBoardEventLast; }
    /// No source of this model needs the serial bus.
    void setSerialBusInterface(HwSerialBusInterface*) {}
    /// The interrupt registers of the three boards as plain text.
    QString debugPageInterrupts();

    // The modulation board
    void onAduModInterrupt(std::uint32_t line);
    void enableAduModInterrupt(std::uint32_t source);
    void disableAduModInterrupt(std::uint32_t source);
    void resetAduModInterrupt(std::uint32_t source);
    /// Forgets the rises of signals that have fallen again, and restores the wanted mask.
    void enableAllAllowedAduInterrupt();
    void disableAllAduInterrupt();

    // The frequency synthesis
    void onFSynInterrupt();
    void enableFSynInterrupt(std::uint32_t source);
    void disableFSynInterrupt(std::uint32_t source);
    void resetFSynInterrupt(std::uint32_t source);
    void setFSynInterrupt(std::uint32_t source);
    /// Forgets the events of enabled sources whose cause is gone, and restores the last known mask.
    void enableAllAllowedFsynInterrupt();
    void disableAllFsynInterrupt();

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    HwPelIfbIntThread* thread();
    IHwHardwareAccess* hardwareAccess() const;
    bool isBoardUsable(HwEBguDevice slot) const;
    bool isLineBitSet(std::uint32_t offset, const InterruptSource& line) const;
    void configureLine(std::uint32_t offset, std::uint32_t source, bool set);
    void callBack(std::uint32_t source);
    void traceInterrupt(const char* prefix, std::uint32_t source) const;

    void writeAduMask(std::uint32_t mask);
    void pulseAduReset(std::uint32_t bits);
    bool isAduBitSet(int (IHwPelMod::*getter)(std::uint32_t&), const InterruptSource& source);

    std::uint16_t readFSyn(std::uint32_t address);
    std::uint16_t refreshFSynMask();
    void switchFSynSource(std::uint32_t source, bool on);
    void pulseFSynReset(std::uint16_t bits);

    IHwRepository* m_repository;
    const bool m_simulated;
    /// Guards the thread object, the masks and every sequence of register accesses.
    std::recursive_mutex m_mutex;
    /// Held from the look-up of a callback to its return. Taken before `m_mutex`.
    std::recursive_mutex m_dispatchMutex;
    std::atomic<bool> m_enableActive{false};
    HwCallbackBase m_defaultCallback;
    /// Null stands for the default callback.
    std::array<std::atomic<HwCallback*>, 107> m_callbacks{};
    std::unique_ptr<IHwPelMod> m_modBoard;
    HwPelModFifo m_fsynFifo;
    std::uint32_t m_aduMask = 0;
    std::uint16_t m_fsynMask = 0;
    std::unique_ptr<HwPelIfbIntThread> m_thread;
};

} // namespace VqTolm
