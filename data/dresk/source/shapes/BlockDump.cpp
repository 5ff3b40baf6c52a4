#include "shapes/BlockDump.h"

#include <common/Text.h>
#include <dresk/shapes/HwStepTableDatablock.h>

#include <ostream>

namespace VqTolm {

BlockDump& BlockDump::line(std::string_view text, std::string_view more)
{
    // In one piece, so that a dump that reaches its budget ends with a whole line.
    std::string whole;
    whole.reserve(text.size() + more.size() + 1);
    whole.append(text).append(more).push_back('\n');
    m_budget.stream().write(whole.data(), static_cast<std::streamsize>(whole.size())).flush();
    return *this;
}

BlockDump& BlockDump::number(std::string_view label, std::int64_t value, std::string_view suffix)
{
    return line(label, std::to_string(value).append(suffix));
}

BlockDump& BlockDump::count(std::uint32_t count, std::string_view suffix)
{
    return number(ListText::standardCountLabel, count, suffix);
}

BlockDump& BlockDump::list(Extent extent, const EntryText& text)
{
    for (std::uint32_t index = 0; index < extent.count && admitsPosition(index < extent.capacity); ++index)
        line(text(index));
    return *this;
}

BlockDump& BlockDump::entries(std::uint32_t count, const std::vector<double>& values, const char* format,
                              const char* separator, unsigned firstNumber)
{
    const std::string zero = separator + formatText(format, 0.0);
    for (std::uint32_t index = 0; index < count && admitsPosition(index < values.size()); ++index) {
        const std::string label = std::to_string(firstNumber + index);
        if (index < values.size())
            line(label, separator + formatText(format, values[index]));
        else
            line(label, zero);
    }
    return *this;
}

BlockDump& BlockDump::matrix(Extent rows, Extent columns, const EntryText& label, const CellText& cell)
{
    for (std::uint32_t row = 0; admitsRow(row, rows, columns); ++row) {
        std::string text = label(row);
        for (std::uint32_t column = 0;
             column < columns.count && admitsPosition(row < rows.capacity && column < columns.capacity); ++column)
            text += cell(row, column);
        line(text);
    }
    return *this;
}

BlockDump& BlockDump::cellLines(Extent rows, Extent columns, const CellText& cell)
{
    for (std::uint32_t row = 0; admitsRow(row, rows, columns); ++row) {
        const std::string label = std::to_string(row + 1) + ":  ";
        list({columns.count, row < rows.capacity ? columns.capacity : 0},
             [&](std::uint32_t column) { return label + cell(row, column); });
    }
    return *this;
}

BlockDump::CellText BlockDump::cells(std::vector<double> values, std::size_t columns, const char* format)
{
    return [values = std::move(values), columns, format, zero = formatText(format, 0.0)](std::uint32_t row,
                                                                                         std::uint32_t column) {
        const bool inside = column < columns && row < values.size() / columns;
        return inside ? formatText(format, values[row * columns + column]) : zero;
    };
}

BlockDump::EntryText BlockDump::labels(unsigned first, unsigned step, const char* separator)
{
    return [=](std::uint32_t row) { return std::to_string(first + step * row) + separator; };
}

bool BlockDump::admitsPosition(bool insideCapacity)
{
    if (m_budget.isSpent())
        return false;
    if (insideCapacity)
        return true;
    if (m_positionsLeftPastCapacity == 0)
        return false;
    --m_positionsLeftPastCapacity;
    return true;
}

bool BlockDump::admitsRow(std::uint32_t row, Extent rows, Extent columns)
{
    if (row >= rows.count || m_budget.isSpent())
        return false;
    // A row without cells counts as one position, or a table with no columns would never end.
    if (columns.count == 0)
        return admitsPosition(row < rows.capacity);
    return row < rows.capacity || m_positionsLeftPastCapacity > 0;
}

std::ostream& ListText::print(std::ostream& os, const HwDatablock& block, std::uint32_t count,
                              std::vector<double> values) const
{
    // Backwards, so that each point is compared with a predecessor that is still unscaled.
    for (std::size_t i = values.size(); i-- > 0;)
        values[i] = scale.toHertz(values[i], i > 0 && values[i] == values[i - 1]);

    BlockDump dump(os, block);
    dump.line(heading).id(name.forId(block.getId()));
    if (countLabel)
        dump.number(countLabel, count);
    return dump.entries(count, values, format, separator, firstNumber).end();
}

std::ostream& StepTableText::print(std::ostream& os, const HwDatablock& block, unsigned steps,
                                   std::vector<double> values, std::size_t columns) const
{
    const unsigned id = block.getId();
    BlockDump dump(os, block);
    dump.line(heading).id(name.forId(id)).count(steps, " *" + countName.forId(id));
    if (notes)
        dump.line(notes);
    const std::size_t rows = values.size() / columns;
    return dump
        .matrix({steps, rows}, {static_cast<std::uint32_t>(columns), columns},
                BlockDump::labels(0, labelStep, labelSeparator),
                BlockDump::cells(std::move(values), columns, cellFormat))
        .end();
}

std::string BlockName::forId(unsigned id) const
{
    if (idCount == 0)
        return pattern;
    for (const BlockName* name = this; name; name = name->predecessor) {
        const unsigned path = id - name->firstId;
        if (path < idCount) {
            std::string text = name->pattern;
            std::replace(text.begin(), text.end(), '?', static_cast<char>('A' + path));
            return text;
        }
    }
    return {};
}

} // namespace VqTolm
