#pragma once

namespace VqTolm {

/// The two offsets are stored in the other order.
struct HwSAduOffsetCalData
{
    double gain;
    double rfDetectorOffset;
    double refDetectorOffset;
};

/// The calibration of the ALC/DDS unit.
class IHwDatablockAdu
{
public:
    virtual int getNumberOfGainValues(bool& found) = 0;
    virtual HwSAduOffsetCalData getOffsetCalData(int index, bool& found) = 0;
    virtual int getNumberOfLevCoarseCalValues(bool& found) = 0;
    virtual double getLevCoarseCalValue(int index, bool& found) = 0;

    virtual ~IHwDatablockAdu() = default;
};

} // namespace VqTolm
