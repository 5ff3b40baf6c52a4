#pragma once

namespace VqTolm {

/// The highest voltages that a level detector's limiter permits, over frequency.
class IHwDatablockPelDetLimiterMaxVolt
{
public:
    virtual unsigned getNumberOfFreq(bool& found) = 0;
    virtual double getFreq(int index, bool& found) = 0;
    virtual double getDetLimiterMaxVolt(int index, bool& found) = 0;

    virtual ~IHwDatablockPelDetLimiterMaxVolt() = default;
};

} // namespace VqTolm
