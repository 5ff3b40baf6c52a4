#pragma once

namespace VqTolm {

/// Blanks the RF output while settings change. Starting, stopping and the timed blank are seen by list mode.
class IHwBlankPEL
{
public:
    virtual void resetBlankControlBit1() = 0;
    virtual void setBlankControlBit1() = 0;
    virtual void startBlank() = 0;
    virtual void stopBlank() = 0;
    virtual void setTimedBlank() = 0;
    virtual void resetTimedBlank() = 0;
    /// Only recorded, and only while the blank is timed. Steps of 40 ns; the count wraps after 16 bits.
    virtual void setBlankTime(double seconds) = 0;
    virtual void clearBlankTime() = 0;
    /// With the delay, stopBlank() keeps the output blanked 3 ms longer. It holds for all blanking objects.
    virtual void disableBlankDelay() = 0;
    virtual void enableBlankDelay() = 0;
    virtual void resetBlankRegister2Bit2() = 0;
    virtual void setBlankRegister2Bit2() = 0;

    virtual ~IHwBlankPEL() = default;
};

} // namespace VqTolm
