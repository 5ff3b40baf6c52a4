#include <dresk/instruments/LifBlocks.h>

#include "shapes/BlockDump.h"
#include "shapes/TableLineForm.h"

#include <common/Text.h>

#include <cmath>

namespace VqTolm {

namespace {

constexpr const char* wideCell = "    %21.10f";
constexpr const char* columnCountMessage = ": Number of columns read inadequate!";

BlockDump& writeTable(BlockDump& dump, const char* kind, const std::string& name, const HwTableDatablock& block,
                      const TableLayout& layout, const BlockDump::CellText& cell)
{
    constexpr const char* blankComment = "#   ";
    const unsigned rows = block.getRowCount();
    dump.line(formatText("#   Kestrom, LIF - RF-Board - %s - Data", kind));
    for (int i = 0; i < 4; ++i)
        dump.line(blankComment);
    dump.line("ID:     ", name).line(blankComment).line("#       Parameter COUNT: <rows> * <columns>");
    dump.number("COUNT:  ", rows, " * " + std::to_string(block.getColCount()));
    for (int i = 0; i < 5; ++i)
        dump.line(blankComment);

    const int digits = rows == 0 ? 0 : static_cast<int>(1 + std::log10(static_cast<float>(rows)));
    const auto label = [digits](unsigned row) { return formatText("%*u:  ", digits, row + 1); };
    return dump.matrix({rows, layout.rows}, {block.getColCount(), layout.columns}, label, cell);
}

/// The form of the frequency and temperature tables.
TableLineForm measurementForm(unsigned linesAllowedBeforeCounts, std::function<double(double)> unscale)
{
    TableLineForm form;
    form.readRow = TableLineForm::eachToken(
        [unscale = std::move(unscale)](const std::string& token) { return unscale(leadingDouble(token)); });
    form.counts = TableLineForm::Counts::RestOfLine;
    form.end = TableLineForm::End::DeclaredRowsEvenIfNone;
    form.linesAllowedBeforeCounts = linesAllowedBeforeCounts;
    form.tooManyLinesMessage = "Number of lines between ID: and COUNT: too large!";
    form.columnCountMessage = columnCountMessage;
    form.rowCountMessage = "Number of rows read inadequate!";
    return form;
}

/// The form of the two attenuator register tables.
TableLineForm registerForm(double (*convert)(const std::string& token))
{
    TableLineForm form;
    form.readRow = TableLineForm::eachToken(convert);
    form.counts = TableLineForm::Counts::RestOfLine;
    form.end = TableLineForm::End::LastDeclaredRow;
    form.columnCountMessage = columnCountMessage;
    return form;
}

/// Rounds to 0.01 dB in single precision, so that a stored value survives being written and read.
double attenuation(const std::string& token)
{
    constexpr float step = 0.01F;
    const double steps = static_cast<float>(leadingDouble(token)) / step;
    return std::floor(steps + 0.5) * step;
}

} // namespace

std::ostream& HwDatablockLifRfboAttCalFreq::conv2ascii(std::ostream& os,
                                                       const HwDatablockLifRfboAttCalFreq& block) const
{
    const auto cell = BlockDump::cells(block.deliveredValues(), layout().columns, wideCell);
    BlockDump dump(os, block);
    return writeTable(dump, "ATT-CAL-FREQ", name(), block, layout(), cell).end();
}

std::istream& HwDatablockLifRfboAttCalFreq::searchascii(std::istream& is, HwDatablockLifRfboAttCalFreq& block) const
{
    TableLineForm form = measurementForm(2, [this](double value) { return unscaled(value); });
    form.tooManyLinesMessage = "Number of lines between ID: and COUNT: to large!";
    return readLines(is, form, block);
}

std::ostream& HwDatablockLifRfboTempCompFreq::conv2ascii(std::ostream& os,
                                                         const HwDatablockLifRfboTempCompFreq& block) const
{
    const auto cell = BlockDump::cells(block.deliveredValues(), layout().columns, wideCell);
    BlockDump dump(os, block);
    return writeTable(dump, "TEMP-COMP-FREQ", name(), block, layout(), cell).end();
}

std::istream& HwDatablockLifRfboTempCompFreq::searchascii(std::istream& is, HwDatablockLifRfboTempCompFreq& block) const
{
    return readLines(is, measurementForm(2, [this](double value) { return unscaled(value); }), block);
}

std::ostream& HwDatablockLifRfboTempCompData::conv2ascii(std::ostream& os,
                                                         const HwDatablockLifRfboTempCompData& block) const
{
    const auto cell = BlockDump::cells(block.deliveredValues(), layout().columns, wideCell);
    BlockDump dump(os, block);
    return writeTable(dump, "TEMP-COMP-DATA", name(), block, layout(), cell).end();
}

std::istream& HwDatablockLifRfboTempCompData::searchascii(std::istream& is, HwDatablockLifRfboTempCompData& block) const
{
    return readLines(is, measurementForm(51, [this](double value) { return unscaled(value); }), block);
}

std::ostream& HwDatablockLifRfboAttRegAttenuation::conv2ascii(std::ostream& os,
                                                              const HwDatablockLifRfboAttRegAttenuation& block) const
{
    const auto cell = BlockDump::cells(block.deliveredValues(), layout().columns, "    %12.2f");
    BlockDump dump(os, block);
    return writeTable(dump, "ATT-REG-ATTENUATION", name(), block, layout(), cell).end();
}

std::istream& HwDatablockLifRfboAttRegAttenuation::searchascii(std::istream& is,
                                                               HwDatablockLifRfboAttRegAttenuation& block) const
{
    return readLines(is, registerForm(attenuation), block);
}

std::ostream& HwDatablockLifRfboAttRegData::conv2ascii(std::ostream& os,
                                                       const HwDatablockLifRfboAttRegData& block) const
{
    const auto cell = [&](unsigned row, unsigned col) { return formatText("    0x%08X", block.getCalValue(row, col)); };
    BlockDump dump(os, block);
    return writeTable(dump, "ATT-REG-DATA", name(), block, layout(), cell).close();
}

std::istream& HwDatablockLifRfboAttRegData::searchascii(std::istream& is, HwDatablockLifRfboAttRegData& block) const
{
    return readLines(is, registerForm(TableLineForm::registerWord), block);
}

} // namespace VqTolm
