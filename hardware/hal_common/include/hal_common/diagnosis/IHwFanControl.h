#pragma once

namespace VqTolm {

class IHwFanControl
{
public:
    /// The last reading in °C, which is absolute zero when it failed.
    virtual double getDetectorTemp() = 0;

    virtual ~IHwFanControl() = default;
};

} // namespace VqTolm
