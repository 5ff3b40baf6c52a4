#pragma once

#include <hal_common/board/HwDriverRecords.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>

namespace VqTolm {

namespace Platform {
class PciDriverHandle;
}

/// A handler that does nothing. That of a board overrides what the board can do.
class HwInterruptHandlerBase : public IHwInterruptHandler
{
public:
    void createInterruptThread() override {}
    void deleteInterruptThread() override {}
    bool isInterruptThreadCreated() override { return false; }
    void startInterruptThread() override {}
    void stopInterruptThread() override {}
    bool isInterruptThreadRunning() override { return false; }
    void installCallback(std::uint32_t, HwCallback*) override {}
    HwCallback* getCallbackClass(std::uint32_t) override { return nullptr; }
    bool isCallbackClassInstalled(std::uint32_t) override { return false; }
    void removeCallback(std::uint32_t) override {}
    bool activateEnableInterrupt() override { return false; }
    bool deactivateEnableInterrupt() override { return false; }
    void enableInterrupt(std::uint32_t) override {}
    void disableInterrupt(std::uint32_t) override {}
    void clearInterrupt(std::uint32_t) override {}
    void storeInterruptState(std::uint32_t) override {}
    void recoverInterruptState(std::uint32_t) override {}
    bool isInterruptOn(std::uint32_t) override { return false; }
    bool isInterruptEnabled(std::uint32_t) override { return false; }
    void resetInterruptEdge(std::uint32_t) override {}
    void setInterruptTriggerType(std::uint32_t, HwEIntTriggerType) override {}
    bool isInterruptTriggerEdge(std::uint32_t) override { return false; }
    void setInterrupt2TriggerEdge(std::uint32_t) override {}
    void setInterruptPolarity(std::uint32_t, HwEIntPolarity) override {}
    HwEIntPolarity getInterruptPolarity(std::uint32_t) override { return {}; }
    void setInterruptDebug(std::uint32_t, HwEIntDebugState) override {}
    HwEIntDebugState getInterruptDebug(std::uint32_t) override { return {}; }
    void setInterruptSegment(std::uint32_t, std::uint8_t) override {}
    std::uint8_t getInterruptSegment(std::uint32_t) override { return 0; }
    HwEIntLineState getInterruptLineState(std::uint32_t) override { return {}; }
    void resetDcmUnlock() override {}
    void disableAllInterrupt() override {}
    void enableAllInterrupt() override {}
    void disableAllInts4Calib() override {}
    void restoreAllInts4Calib() override {}
    int getInterruptQueueInfo(tag_IntQueueInfo* info) override
    {
        *info = {};
        return 0;
    }
    QString debugPage() override { return "???"; }

    virtual Platform::PciDriverHandle* getDriverHandle() { return nullptr; }
};

} // namespace VqTolm
