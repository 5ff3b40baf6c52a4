#pragma once

namespace VqTolm {

/// The calibration of the output level.
class IHwDatablockPelMwIfExtLevCal
{
public:
    virtual int getNumberOfPelLevelSteps(bool& found) = 0;
    virtual int getNumberOfPelRelCorrLevelSteps(bool& found) = 0;
    virtual short getPelCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) = 0;
    virtual short getPelRelCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) = 0;
    virtual int getNumberOfPelFreq(bool& found) = 0;
    virtual int getNumberOfPelAbsCorr(bool& found) = 0;
    virtual double getPelFrequencyValue(int index, bool& found) = 0;
    virtual double getPelAbsCorrValue(int index, bool& found) = 0;

    virtual ~IHwDatablockPelMwIfExtLevCal() = default;
};

} // namespace VqTolm
