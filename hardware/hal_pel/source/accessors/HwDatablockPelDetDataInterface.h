/*
 * Gives access to the temperature correction tables of one DET board. The constructor turns the
 * instance number into a device path and loads seven tables for it, but only if that board is
 * fitted. The getters afterwards read the tables without touching the path again, and each passes
 * the table's verdict back through found.
 */
#pragma once

#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelDetDataInterface.h>

namespace VqTolm {

class HwDatablockPelDetDataInterface : public IHwDatablockPelDetDataInterface, private HwObject
{
public:
    explicit HwDatablockPelDetDataInterface(unsigned instance)
    {
        // The same path serves the fitted test and the load, so both speak about the same board.
        const auto path = static_cast<HwEDeviceInstance>(instance);
        // A missing board is not an error here: the object is still built, just with nothing
        // loaded into its tables.
        if (isBoardFitted(HwEDeviceBoard::DET, path))
            loadBoardBlocks("HwDatablockPelDetDataInterface", HwEDeviceBoard::DET, path, m_temperatures, m_levels,
                            m_temperatureDifference, m_lowFrequency, m_highFrequency, m_minFrequencyValues,
                            m_maxFrequencyValues);
    }

    double getPelTemperatureValue(int row, bool& found, int column) override
    {
        return m_temperatures.value(row, column, found);
    }

    double getPelTempCorrLevelValue(int row, bool& found, int column) override
    {
        return m_levels.value(row, column, found);
    }

    // The table has a resolution of 0.01 but the interface returns int, so a caller sees no
    // fraction.
    int getDetDiffTemperatureValue(bool& found, int row, int column) override
    {
        return m_temperatureDifference.truncatedValue(row, column, found);
    }

    int getDetTempCorrLowFreqValue(bool& found, int row, int column) override
    {
        return m_lowFrequency.truncatedValue(row, column, found);
    }

    int getDetTempCorrHighFreqValue(bool& found, int row, int column) override
    {
        return m_highFrequency.truncatedValue(row, column, found);
    }

    unsigned getNumberOfPelTempValues(bool& found) override { return m_temperatures.usedRows(found); }

    unsigned getNumberOfPelTempCorrLevelValues(bool& found) override { return m_levels.usedRows(found); }

    // Both indices come before found here, unlike in the one-column getters above, where column is
    // last.
    double getDetTempCorrMinFreqValue(int row, int column, bool& found) override
    {
        return m_minFrequencyValues.value(row, column, found);
    }

    double getDetTempCorrMaxFreqValue(int row, int column, bool& found) override
    {
        return m_maxFrequencyValues.value(row, column, found);
    }

private:
    HwBoardTable<10, 1> m_temperatures{"PEL_TEMPERATURE", 15022, 0.01};
    HwBoardTable<10, 1> m_levels{"PEL_TEMPCORR_LEVEL", 15023, 0.01};
    HwBoardTable<1, 1> m_temperatureDifference{"DET_DIFF_TEMPERATURE", 15024, 0.01};
    HwBoardTable<1, 1> m_lowFrequency{"DET_TEMPCORR_LOW_FREQ", 15025, 0.01};
    HwBoardTable<1, 1> m_highFrequency{"DET_TEMPCORR_HIGH_FREQ", 15026, 0.01};
    // The two 10 by 10 tables are addressed by row and column alike, so the same pair picks a
    // minimum and its maximum.
    HwBoardTable<10, 10> m_minFrequencyValues{"DET_TEMPCORR_MIN_FREQ_VALUES", 15027, 0.01};
    HwBoardTable<10, 10> m_maxFrequencyValues{"DET_TEMPCORR_MAX_FREQ_VALUES", 15028, 0.01};
};

} // namespace VqTolm
