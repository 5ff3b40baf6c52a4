#pragma once

#include "multiplier/DeviceRecord.h"

namespace VqTolm {

/// dBm. More would damage the multiplier's RF input.
constexpr double highestGeneratorLevel = 10.0;

/// The base level plus the cable's loss, which is half of its 10 GHz value at 0 Hz and rises linearly.
inline double compensatedGeneratorLevel(const DeviceRecord& record)
{
    constexpr double referenceFrequency = 10e9;
    const double half = record.cableLoss * 0.5;
    return record.generatorBaseLevel + half + half * record.generatorFrequency() / referenceFrequency;
}

inline double generatorLevel(const DeviceRecord& record)
{
    return std::min(compensatedGeneratorLevel(record), highestGeneratorLevel);
}

/// Whether a command for the generator sets its level, and to anything that is not plainly within the limit, or sets a
/// unit other than dBm for later levels. It knows these two commands only: an offset, a list or a recalled state may
/// still raise the output.
bool mayExceedGeneratorLevel(const QString& command);

} // namespace VqTolm
