#pragma once

#include <common/OutputBudget.h>
#include <dresk/shapes/HwListDatablock.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace VqTolm {

/// Writes the lines of a block's dump. It formats every number itself, so the stream's formatting state neither
/// shows in the text nor changes.
///
/// Counts come from the image and may be anything. They are printed as stored and followed past the capacity, where
/// the values are 0, but for no more than 65,536 such positions in one dump, and the whole dump keeps to the output
/// budget of the block's image.
class BlockDump
{
public:
    using EntryText = std::function<std::string(std::uint32_t index)>;
    using CellText = std::function<std::string(std::uint32_t row, std::uint32_t column)>;

    struct Extent
    {
        std::uint32_t count;
        std::size_t capacity;
    };

    BlockDump(std::ostream& stream, const HwDatablock& block)
        : m_stream(stream), m_budget(stream, block.getImageLength())
    {}

    /// The text may hold several lines.
    BlockDump& line(std::string_view text = {}, std::string_view more = {});
    BlockDump& number(std::string_view label, std::int64_t value, std::string_view suffix = {});
    /// The ID and count lines with the spacing that most blocks use.
    BlockDump& id(std::string_view name) { return line("ID:              ", name); }
    BlockDump& count(std::uint32_t count, std::string_view suffix = {});

    /// One line for each entry.
    BlockDump& list(Extent extent, const EntryText& text);
    /// One line for each value: its number, the separator and the value in a format for one double.
    BlockDump& entries(std::uint32_t count, const std::vector<double>& values, const char* format,
                       const char* separator = ListText::standardSeparator, unsigned firstNumber = 1);
    /// One line for each row: its label and its cells.
    BlockDump& matrix(Extent rows, Extent columns, const EntryText& label, const CellText& cell);
    /// One line for each cell: its row's number and the cell.
    BlockDump& cellLines(Extent rows, Extent columns, const CellText& cell);

    /// Closes the dump with an empty line.
    std::ostream& end() { return line().close(); }
    /// Closes the dump as it stands. Nothing can be written through it afterwards.
    std::ostream& close()
    {
        m_budget.close();
        return m_stream;
    }

    /// The cells of a matrix that is given row by row, in a format for one double.
    static CellText cells(std::vector<double> values, std::size_t columns, const char* format);
    /// The labels first, first + step and so on, each followed by the separator.
    static EntryText labels(unsigned first, unsigned step, const char* separator);

private:
    bool admitsPosition(bool insideCapacity);
    bool admitsRow(std::uint32_t row, Extent rows, Extent columns);

    std::ostream& m_stream;
    OutputBudget m_budget;
    std::size_t m_positionsLeftPastCapacity = 65536;
};

/// Most frequency axes begin their dump with this line.
inline constexpr const char* frequencyAxisHeading = "#Das sind die Frequenzst\uFFFDtzstellen";

} // namespace VqTolm
