/*
 * Serves the loop gain tables of the MWIF board, instance 0, which are loaded only for the
 * matching device family. One set of tables holds a single curve over frequency, and a second set
 * holds one curve for each entry of the PK list. Getters translate the interface's argument order
 * into row and column, and the frequency getter also keeps equal neighbours apart.
 */
#pragma once

#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelExtLoopGainData.h>

namespace VqTolm {

class HwDatablockPelExtLoopGainData : public IHwDatablockPelExtLoopGainData, private HwObject
{
public:
    HwDatablockPelExtLoopGainData()
    {
        if (currentDeviceFamily() == pelFamily)
            loadBoardBlocks("HwDatablockPelExtLoopGainData", HwEDeviceBoard::MWIF, 0, m_frequencies, m_pk, m_pBase,
                            m_iBase, m_iOffset, m_pkList, m_pBaseLists, m_iBaseLists, m_iOffsetLists);
    }

    unsigned getNumberOfLoopGainFreq(bool& found) override { return m_frequencies.usedRows(found); }

    // A row in the same 100 Hz step as the row before it is raised by 0.001 Hz. With 2000.0 in
    // rows 3 and 4, row 3 reads 2000.0 and row 4 reads 2000.001. The comparison uses the table's
    // values, not the raised ones.
    double getLoopGainFreq(int row, bool& found, int column) override
    {
        const auto stepAt = [&](int index) {
            return std::floor(m_frequencies.value(index, column, found) / frequencyStep);
        };
        // The range and row > 0 tests must precede stepAt(), or row 0 would ask for row -1.
        const bool repeats =
            m_frequencies.isLoaded() && m_frequencies.holds(row, column) && row > 0 && stepAt(row) == stepAt(row - 1);
        // stepAt() writes found too, last for the previous row, so this read must come after it to
        // report on the requested row.
        return m_frequencies.value(row, column, found) + (repeats ? repeatOffset : 0.0);
    }

    // The index is the column here: index 7 with row 0 reads the eighth value of the only row.
    double getLoopGainPk(int index, bool& found, int row) override { return m_pk.value(row, index, found); }

    double getLoopGain_PValueBasePk(int index, bool& found, int row) override
    {
        return m_pBase.value(row, index, found);
    }

    double getLoopGain_IValueBasePk(int index, bool& found, int row) override
    {
        return m_iBase.value(row, index, found);
    }

    int getLoopGain_IOffsetBasePk(int index, bool& found, int row) override
    {
        return m_iOffset.truncatedValue(row, index, found);
    }

    unsigned getLoopGainPkListCount(bool& found) override { return m_pkList.usedRows(found); }

    double getLoopGainPkList(int row, bool& found, int column) override { return m_pkList.value(row, column, found); }

    // The list number selects the row and the index the column, so index 7 of list 2 is cell (2,
    // 7).
    double getLoopGain_PValueBasePkList(int index, int list, bool& found) override
    {
        return m_pBaseLists.value(list, index, found);
    }

    double getLoopGain_IValueBasePkList(int index, int list, bool& found) override
    {
        return m_iBaseLists.value(list, index, found);
    }

    int getLoopGain_IOffsetBasePkList(int index, int list, bool& found) override
    {
        return m_iOffsetLists.truncatedValue(list, index, found);
    }

private:
    // Also the resolution of the frequency table, so the two must change together.
    static constexpr double frequencyStep = 100.0; ///< Hz
    static constexpr double repeatOffset = 0.001;  ///< Hz

    HwBoardTable<200, 1> m_frequencies{"LOOPGAIN_FREQ", 12300, frequencyStep};
    HwBoardTable<1, 200> m_pk{"LOOPGAIN_PK", 12301, 0.001};
    HwBoardTable<1, 200> m_pBase{"LOOPGAIN_P_VALUE_BASE_PK", 12302, 0.001};
    HwBoardTable<1, 200> m_iBase{"LOOPGAIN_I_VALUE_BASE_PK", 12303, 0.001};
    HwBoardTable<1, 200> m_iOffset{"LOOPGAIN_I_VALUE_OFFSET_PK", 12304, 1.0};
    // Its 50 rows match the 50 rows of the list tables below.
    HwBoardTable<50, 1> m_pkList{"LOOPGAIN_PK_LIST", 12305, 1.0};
    HwBoardTable<50, 200> m_pBaseLists{"LOOPGAIN_P_VALUE_BASE_PK_LIST", 12306, 0.001};
    HwBoardTable<50, 200> m_iBaseLists{"LOOPGAIN_I_VALUE_BASE_PK_LIST", 12307, 0.001};
    HwBoardTable<50, 200> m_iOffsetLists{"LOOPGAIN_I_VALUE_OFFSET_PK_LIST", 12308, 1.0};
};

} // namespace VqTolm
