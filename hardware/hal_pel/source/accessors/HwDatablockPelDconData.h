/*
 * Serves the calibration tables of the DCON board, instance 0, through typed getters and setters.
 * The constructor loads the five tables in one call if the device family matches and remembers
 * whether that worked. Getters then read straight from the tables and report through found, while
 * setters go through write(), which needs both that flag and a store looked up at the time of the
 * call.
 */
#pragma once

#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelDconData.h>
#include <hal_common/repository/CHwVariantPromCache.h>

namespace VqTolm {

class HwDatablockPelDconData : public IHwDatablockPelDconData, private HwObject
{
public:
    HwDatablockPelDconData()
    {
        // The family test comes first, so another device attempts no load; the flag stays false
        // and the setters return -1.
        m_hasStore = currentDeviceFamily() == pelFamily &&
                     loadBoardBlocks("HwDatablockPelDconData", HwEDeviceBoard::DCON, 0, m_vtrim, m_levelPre2,
                                     m_limiterFrequencies, m_limiterVoltages, m_limiterVoltagesPumOn);
    }

    int getVtrimAValue(bool& found, int row, int column) override { return m_vtrim.truncatedValue(row, column, found); }

    int setVtrimAValue(int value, int row, int column) override { return write(m_vtrim, value, row, column); }

    // The A, B, C and D pairs work on one table, so the letter does not select anything: row 2
    // means the same cell in all four.
    int getVtrimBValue(bool& found, int row, int column) override { return m_vtrim.truncatedValue(row, column, found); }

    int setVtrimBValue(int value, int row, int column) override { return write(m_vtrim, value, row, column); }

    int getVtrimCValue(bool& found, int row, int column) override { return m_vtrim.truncatedValue(row, column, found); }

    int setVtrimCValue(int value, int row, int column) override { return write(m_vtrim, value, row, column); }

    int getVtrimDValue(bool& found, int row, int column) override { return m_vtrim.truncatedValue(row, column, found); }

    int setVtrimDValue(int value, int row, int column) override { return write(m_vtrim, value, row, column); }

    int getLevelPre2Value(bool& found, int row, int column) override
    {
        return m_levelPre2.truncatedValue(row, column, found);
    }

    int setLevelPre2Value(int value, int row, int column) override { return write(m_levelPre2, value, row, column); }

    unsigned getNumberOfVtrimCalValue(bool& found) override { return m_vtrim.usedRows(found); }

    unsigned getNumberOfDconLimiterFreq(bool& found) override { return m_limiterFrequencies.usedRows(found); }

    // Here found sits between the two ints, while the integer getters take it first. Row and
    // column are both int, so a swapped pair still compiles.
    double getDconLimiterFreqNodeValue(int row, bool& found, int column) override
    {
        return m_limiterFrequencies.value(row, column, found);
    }

    double getDconLimiterMaxVoltageValue(int row, bool& found, int column) override
    {
        return m_limiterVoltages.value(row, column, found);
    }

    double getDconLimiterMaxVoltagePumOnValue(int row, bool& found, int column) override
    {
        return m_limiterVoltagesPumOn.value(row, column, found);
    }

private:
    // Returns 0 when the table accepts the write, and -1 without a loaded store or when the table
    // refuses.
    template <typename Table>
    int write(Table& table, int value, int row, int column)
    {
        // Looked up anew, because the store ends with the layer's exit.
        IHwVariantEeprom* store = m_hasStore ? CHwVariantPromCache::findBoardStore(HwEDeviceBoard::DCON, 0) : nullptr;
        return store && table.write(*store, value, row, column) ? 0 : -1;
    }

    HwBoardTable<10, 1> m_vtrim{"PEL_DCON_VTRIM_VALUE", 12310, 1.0};
    HwBoardTable<1, 1> m_levelPre2{"PEL_DCON_LEVELPRE2", 12311, 1.0};
    HwBoardTable<100, 1> m_limiterFrequencies{"LIMITER_FREQUENCY_NODE_GHZ", 12313, 0.00001};
    HwBoardTable<100, 1> m_limiterVoltages{"LIMITER_MAX_VOLTAGE", 12314, 0.00001};
    HwBoardTable<100, 1> m_limiterVoltagesPumOn{"LIMITER_MAX_VOLTAGE_PUM_ON", 12315, 0.00001};
    // Set in the constructor body, after the tables' initializers have run.
    bool m_hasStore = false;
};

} // namespace VqTolm
