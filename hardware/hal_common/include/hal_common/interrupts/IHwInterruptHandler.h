#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

class HwCallback;
struct tag_IntQueueInfo;

enum class HwEIntTriggerType : std::uint32_t { Type0, Type1 };
enum class HwEIntPolarity : std::uint32_t { Polarity0, Polarity1 };
enum class HwEIntDebugState : std::uint32_t { Off };
enum class HwEIntLineState : std::uint32_t { Low };

/// The interrupts of one device, by source number. Callbacks run on the handler's thread.
class IHwInterruptHandler
{
public:
    virtual ~IHwInterruptHandler() = default;

    virtual void createInterruptThread() = 0;
    virtual void deleteInterruptThread() = 0;
    virtual bool isInterruptThreadCreated() = 0;
    virtual void startInterruptThread() = 0;
    virtual void stopInterruptThread() = 0;
    virtual bool isInterruptThreadRunning() = 0;

    /// The callback stays the caller's.
    virtual void installCallback(std::uint32_t source, HwCallback* callback) = 0;
    virtual HwCallback* getCallbackClass(std::uint32_t source) = 0;
    virtual bool isCallbackClassInstalled(std::uint32_t source) = 0;
    /// Waits for a callback that another thread is running, so that the object may be deleted afterwards.
    virtual void removeCallback(std::uint32_t source) = 0;

    /// The sources of other boards can be enabled only between these two calls.
    virtual bool activateEnableInterrupt() = 0;
    virtual bool deactivateEnableInterrupt() = 0;

    virtual void enableInterrupt(std::uint32_t source) = 0;
    virtual void disableInterrupt(std::uint32_t source) = 0;
    virtual void clearInterrupt(std::uint32_t source) = 0;
    virtual void storeInterruptState(std::uint32_t source) = 0;
    virtual void recoverInterruptState(std::uint32_t source) = 0;
    virtual bool isInterruptOn(std::uint32_t source) = 0;
    virtual bool isInterruptEnabled(std::uint32_t source) = 0;
    virtual void resetInterruptEdge(std::uint32_t source) = 0;
    virtual void setInterruptTriggerType(std::uint32_t source, HwEIntTriggerType type) = 0;
    virtual bool isInterruptTriggerEdge(std::uint32_t source) = 0;
    virtual void setInterrupt2TriggerEdge(std::uint32_t source) = 0;
    virtual void setInterruptPolarity(std::uint32_t source, HwEIntPolarity polarity) = 0;
    virtual HwEIntPolarity getInterruptPolarity(std::uint32_t source) = 0;
    virtual void setInterruptDebug(std::uint32_t source, HwEIntDebugState state) = 0;
    virtual HwEIntDebugState getInterruptDebug(std::uint32_t source) = 0;
    virtual void setInterruptSegment(std::uint32_t source, std::uint8_t segment) = 0;
    virtual std::uint8_t getInterruptSegment(std::uint32_t source) = 0;
    virtual HwEIntLineState getInterruptLineState(std::uint32_t source) = 0;

    virtual void resetDcmUnlock() = 0;
    virtual void disableAllInterrupt() = 0;
    virtual void enableAllInterrupt() = 0;
    virtual void disableAllInts4Calib() = 0;
    virtual void restoreAllInts4Calib() = 0;
    virtual int getInterruptQueueInfo(tag_IntQueueInfo* info) = 0;
    virtual QString debugPage() = 0;
};

} // namespace VqTolm
