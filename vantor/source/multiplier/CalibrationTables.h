#pragma once

#include <calib/CalibData.h>
#include <calib/CalibDataSingle.h>
#include <hal/HwEnumerations.h>

#include <array>

// The tables in a multiplier's EEPROM. Rows are output frequencies in Hz, and values are output levels in dBm.

namespace VqTolm {

/// The application's way to a board's datablocks.
struct COlCalibDataBrdEpromAccess
{
    /// The caller owns the result. Null when the board cannot be reached.
    static CommonDatablockAccess* getDatablockAccess(int blockId, int device, int instance);
};

template <typename ColT>
class OrvLevelTable
    : public CalibData<COlCalibDataBrdEpromAccess, RoPathWrapper, CalibDataNoErrorHandler, double, ColT, float>
{
public:
    OrvLevelTable(const char* name, int blockId)
        : OrvLevelTable::CalibData(name, blockId, static_cast<int>(HwEDeviceBoard::ORV), 0)
    {}

    const double* getDefaultRowIds() const override { return defaultRowIds.data(); }
    const ColT* getDefaultColIds() const override { return defaultColIds.data(); }
    const float* getDefaultData() const override { return defaultData.data(); }

private:
    static constexpr std::array defaultRowIds = {100e3, 10e9, 12.75e9};
    static constexpr std::array defaultColIds = {ColT{0}};
    static constexpr std::array defaultData = {8.0F, 14.0F, 18.0F};
};

struct orvMaxLevelCalibData : OrvLevelTable<int>
{
    orvMaxLevelCalibData() : OrvLevelTable("ORV_MAXLEVEL", 20028) {}
};

/// Columns are screw positions in mm.
struct orvTuneScrewData : OrvLevelTable<float>
{
    orvTuneScrewData() : OrvLevelTable("ORV_TUNE_SCREW", 20029) {}
};

/// Columns are DAC codes.
struct orvTuneDacData
    : CalibDataSingle<COlCalibDataBrdEpromAccess, DefaultPathWrapper, CalibDataNoErrorHandler, double, unsigned short>
{
    orvTuneDacData() : CalibDataSingle("ORV_TUNE_DAC", 20055, static_cast<int>(HwEDeviceBoard::ORV), 0) {}
};

} // namespace VqTolm
