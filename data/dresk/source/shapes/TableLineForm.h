#pragma once

#include <dresk/shapes/HwTableDatablock.h>

#include <functional>

namespace VqTolm {

/// An ID line, a count line and one line with a colon for each row; "#" starts a comment. Whatever is wrong with the
/// text is reported on standard output, and the block is set from what could be read. The defaults are those of the
/// indexed tables.
struct TableLineForm
{
    /// Where the two counts are taken from.
    enum class Counts {
        BehindKeyword,
        /// From the line with "COUNT:" cut out.
        RestOfLine,
        /// The same, without the character before the "*", where the writer puts a blank.
        RestOfLineWithBlankBeforeStar,
    };
    /// What ends the rows, besides a line without a colon.
    enum class End { NothingElse, LastDeclaredRow, DeclaredRowsEvenIfNone };

    /// The values to store for the text behind a row's colon.
    using RowReader = std::function<std::vector<double>(const std::string& text)>;

    /// A row of blank-separated tokens, each of which gives one value.
    static RowReader eachToken(std::function<double(const std::string& token)> convert);
    /// A register word in hexadecimal. A negative one gives its 32-bit pattern.
    static double registerWord(const std::string& token);

    RowReader readRow;
    Counts counts = Counts::BehindKeyword;
    End end = End::NothingElse;
    /// Whether the text before a row's colon is its index.
    bool readsIndex = false;
    unsigned linesAllowedBeforeCounts = 5;
    const char* tooManyLinesMessage = "Number of lines between ID and Count to large";
    const char* columnCountMessage = " correspondent the number of columns not with the given value";
    const char* rowCountMessage = "Row value (COUNT) don't not equal with number of rows";

    /// Fills an all-zero image, except for its size and checksum.
    void read(std::istream& is, const std::string& name, std::uint16_t id, const TableLayout& layout,
              Bytes& image) const;

private:
    std::pair<std::uint32_t, std::uint32_t> countsOf(std::string line) const;
};

} // namespace VqTolm
