#pragma once

#include "multiplier/DeviceRecord.h"

#include <vector>

namespace VqTolm {

struct CurvePoint
{
    double control; ///< A screw position or a DAC code.
    double level;   ///< dBm
};

/// The columns of a calibration table at one frequency. All numbers are finite.
using LevelCurve = std::vector<CurvePoint>;

struct LevelSetting
{
    double control = 0.0;
    LimitStatus status = LimitStatus::within;
    double limitLevel = 0.0; ///< What the multiplier delivers in place of a level that is out of its reach.
    bool tooHigh = false;
    bool tooLow = false; ///< A screw may still have travel left, in which case `status` is `within`.
};

/// The curve is in ascending order of position. An empty one gives position 0.
LevelSetting screwSetting(const LevelCurve& curve, double level);

/// A code from 1 to 65535, with its fraction. Of the curve, only the part that falls steadily from its end is used.
LevelSetting dacSetting(const LevelCurve& curve, double level);

} // namespace VqTolm
