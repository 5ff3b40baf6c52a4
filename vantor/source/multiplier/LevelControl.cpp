/*
 * Turns a wanted level into a screw position or a DAC code by linear interpolation on a
 * calibration curve. Both public functions look for the two points around the level, one by a
 * search from the middle and the other by a walk down from the end, and hand them to
 * controlBetween(). A level out of reach is reported in the returned LevelSetting, and no state is
 * kept between calls.
 */
#include "multiplier/LevelControl.h"

#include <cstdlib>

namespace VqTolm {

namespace {

double controlBetween(const CurvePoint& lower, const CurvePoint& upper, double level)
{
    // Equal levels, or the same point given twice, would divide by zero.
    if (upper.level == lower.level)
        return lower.control;
    return lower.control + (upper.control - lower.control) / (upper.level - lower.level) * (level - lower.level);
}

/// The column that brackets the level with its successor, or the end at which the search arrives.
int screwColumn(const LevelCurve& curve, double level)
{
    const int top = static_cast<int>(curve.size()) - 1;
    // With the top as the previous column, the first step is about a quarter of the curve. Later
    // steps halve down to 1.
    int previous = top;
    int current = top / 2;
    while (current != 0 && current != top && !(curve[current].level <= level && curve[current + 1].level >= level)) {
        const int step = std::max(std::abs(previous - current) / 2, 1);
        previous = current;
        current = std::clamp(curve[current].level > level ? current - step : current + step, 0, top);
    }
    return current;
}

LevelSetting settingAtLimit(const CurvePoint& limit, double level)
{
    if (level > limit.level)
        return {limit.control, LimitStatus::upper, limit.level, true, false};
    if (level < limit.level)
        return {limit.control, LimitStatus::lower, limit.level, false, true};
    return {limit.control};
}

LevelSetting unboundedDacSetting(const LevelCurve& curve, double level)
{
    if (curve.empty())
        return settingAtLimit({0.0, 0.0}, level);
    if (level > curve.back().level)
        return settingAtLimit(curve.back(), level);

    // The level is at most curve[upper].level here. With levels -20, -25, -10 and 5, a level of
    // -22 lies between the middle two, while -30 ends at -25 as the lower limit.
    for (std::size_t upper = curve.size() - 1; upper > 0; --upper) {
        const CurvePoint& lower = curve[upper - 1];
        if (level > lower.level)
            return {controlBetween(lower, curve[upper], level)};
        // Past the attenuator's deepest point the level rises again.
        if (lower.level > curve[upper].level)
            return settingAtLimit(curve[upper], level);
    }
    return settingAtLimit(curve.front(), level);
}

} // namespace

LevelSetting screwSetting(const LevelCurve& curve, double level)
{
    LevelSetting setting;
    if (curve.empty())
        return setting;

    const std::size_t column = screwColumn(curve, level);
    const CurvePoint& lower = curve[column];
    // At the last column both points are the same, so the control stays at the curve's end.
    const CurvePoint& upper = curve[std::min(column + 1, curve.size() - 1)];
    setting.control = controlBetween(lower, upper, level);
    // Below the first point the line is extended. With points (0.5, -10) and (1.0, -5), a level of
    // -12 gives 0.3 and stays within, while -20 gives -0.5, which becomes 0 with status lower.
    if (setting.control < 0.0) {
        setting.control = 0.0;
        setting.status = LimitStatus::lower;
    }
    if (level > upper.level) {
        setting.tooHigh = true;
        setting.status = LimitStatus::upper;
        setting.limitLevel = upper.level;
    }
    if (level < lower.level) {
        setting.tooLow = true;
        setting.limitLevel = lower.level;
    }
    return setting;
}

LevelSetting dacSetting(const LevelCurve& curve, double level)
{
    LevelSetting setting = unboundedDacSetting(curve, level);
    // Only the code is bounded here; status and limit level stay as they were found.
    setting.control = setting.control >= 1.0 ? std::min<double>(setting.control, highestDacCode) : 1.0;
    return setting;
}

} // namespace VqTolm
