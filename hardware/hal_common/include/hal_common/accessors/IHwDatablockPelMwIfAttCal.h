#pragma once

namespace VqTolm {

/// The calibration of the step attenuator. The larger Se blocks are preferred, and a damaged block is never used.
class IHwDatablockPelMwIfAttCal
{
public:
    virtual int getNumberOfPelAttLevelSteps(bool& found) = 0;
    virtual short getPelAttCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) = 0;
    virtual int getNumberOfPelAttFreq(bool& found) = 0;
    virtual double getPelAttFrequencyValue(int index, bool& found) = 0;

    virtual ~IHwDatablockPelMwIfAttCal() = default;
};

} // namespace VqTolm
