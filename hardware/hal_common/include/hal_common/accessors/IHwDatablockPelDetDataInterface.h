#pragma once

namespace VqTolm {

/// The temperature correction of a level detector.
class IHwDatablockPelDetDataInterface
{
public:
    virtual double getPelTemperatureValue(int row, bool& found, int column) = 0;
    virtual double getPelTempCorrLevelValue(int row, bool& found, int column) = 0;
    virtual int getDetDiffTemperatureValue(bool& found, int row, int column) = 0;
    virtual int getDetTempCorrLowFreqValue(bool& found, int row, int column) = 0;
    virtual int getDetTempCorrHighFreqValue(bool& found, int row, int column) = 0;
    virtual unsigned getNumberOfPelTempValues(bool& found) = 0;
    virtual unsigned getNumberOfPelTempCorrLevelValues(bool& found) = 0;
    virtual double getDetTempCorrMinFreqValue(int row, int column, bool& found) = 0;
    virtual double getDetTempCorrMaxFreqValue(int row, int column, bool& found) = 0;

    virtual ~IHwDatablockPelDetDataInterface() = default;
};

} // namespace VqTolm
