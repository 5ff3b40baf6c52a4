/*
 * Handles two table blocks: one with calibration values, whose writes are read back, and one with
 * register data that can be written as text and read in again. The count line and cell format in
 * conv2ascii() have to fit the form set up in searchascii().
 */
#include <dresk/instruments/JurkBlocks.h>

#include "shapes/BlockDump.h"
#include "shapes/TableLineForm.h"

#include <common/Text.h>
#include <pirrel/Pirrel.h>

namespace VqTolm {

void HwDatablockJurkRfboTcxoCal::setRowCount(unsigned count)
{
    HwTableDatablock::setRowCount(std::min(count, layout().rows));
}

void HwDatablockJurkRfboTcxoCal::setColCount(unsigned count)
{
    HwTableDatablock::setColCount(std::min(count, layout().rows));
}

int HwDatablockJurkRfboTcxoCal::setTcxoValue(int value, int index)
{
    // A negative index becomes a very large row number here, so holds() needs to check only the
    // upper end.
    const auto row = static_cast<unsigned>(index);
    if (!holds(row, 0))
        return -1;
    setCalValue(value, row, 0);
    // Reading back shows whether the cell really took the value.
    if (getCalValue(row, 0) == value)
        return 0;
    Pirrel().signal(DatablockError::writeToEepromFailed, "Setting TXCO value failed");
    refreshChecksum();
    return -1;
}

std::ostream& HwDatablockJurkRfboAttRegData::conv2ascii(std::ostream& os,
                                                        const HwDatablockJurkRfboAttRegData& block) const
{
    return BlockDump(os, block)
        .line("ID:  ", name())
        .number("COUNT:  ", block.getRowCount(), " * " + std::to_string(block.getColCount()))
        .cellLines({block.getRowCount(), layout().rows}, {block.getColCount(), layout().columns},
                   [&](unsigned row, unsigned col) { return formatText("%#x", block.getCalValue(row, col)); })
        .close();
}

std::istream& HwDatablockJurkRfboAttRegData::searchascii(std::istream& is, HwDatablockJurkRfboAttRegData& block) const
{
    TableLineForm form;
    form.readRow = TableLineForm::eachToken(TableLineForm::registerWord);
    // Matches the blank before the star that conv2ascii() writes between the two counts.
    form.counts = TableLineForm::Counts::RestOfLineWithBlankBeforeStar;
    return readLines(is, form, block);
}

} // namespace VqTolm
