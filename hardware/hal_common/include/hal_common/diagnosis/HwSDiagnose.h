#pragma once

#include <cstdint>

namespace VqTolm {

/// The number of a test point.
using DIAG_POINT = std::uint32_t;

constexpr DIAG_POINT DIAG_NO_DP = 0;
constexpr DIAG_POINT DIAG_LAST_DP = 10587;

/// The device whose multiplexer carries a test point. 1 to 3 are also its slot behind the FIFO.
enum class HwEParallelIfDevice : std::int32_t {
    Fans = -2,
    None = -1,
    InterfaceBoard = 0,
    FrequencySynthesis = 1,
    DownConverter = 2,
    AlcDdsUnit = 3,
    DmaModule = 8
};

enum class HwEDiagRange : std::uint32_t { Automatic, Narrow, Wide };

/// A test point. A table of them begins with the row of DIAG_NO_DP and ends with that of DIAG_LAST_DP.
struct HwSDiagnose
{
    DIAG_POINT diagPoint = DIAG_NO_DP;
    HwEParallelIfDevice address = HwEParallelIfDevice::None;
    std::uint32_t muxaddr = 0;      ///< the channel; for a fan, its byte of the tachometer register
    std::uint32_t muxBase = 0;      ///< one bit, which picks a multiplexer chip
    double wait = 0.0;              ///< seconds to settle
    double skal = 0.0;              ///< from the converter's voltage to the point's
    std::uint32_t measures = 0;     ///< only traced
    DIAG_POINT ground = DIAG_NO_DP; ///< whose reading is subtracted
    const char* diagPointName = "";
    std::uint32_t adjustFunct = 0; ///< the treatment code
    std::uint32_t tpNumber = 0;
    HwEDiagRange muxRange = HwEDiagRange::Automatic;
};

} // namespace VqTolm
