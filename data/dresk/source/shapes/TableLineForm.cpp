/*
 * Turns the text form of a table into the binary image of its data block. The read method finds
 * the ID line, then the count line, and stores the id and both counts before any row. Each row's
 * text then goes through readRow, and writeCell puts the values into the image. Problems are
 * printed and reading goes on, but a missing ID or count line ends it.
 */
#include "shapes/TableLineForm.h"

#include "shapes/BlockDump.h"
#include "shapes/TableNumbers.h"

#include <iostream>
#include <sstream>

namespace VqTolm {

namespace {

constexpr std::string_view countKeyword = "COUNT:";

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

/// The decimal number at the start of the text; 0 when there is none.
std::int32_t leadingInteger(const std::string& text)
{
    return toInteger<std::int32_t>(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

/// The next line that is neither empty nor a comment, without a comment at its end.
bool nextLine(std::istream& is, std::string& line)
{
    while (std::getline(is, line)) {
        // The carriage return goes first, so that a blank line with a Windows ending counts as
        // empty. A line of spaces is not empty and is returned.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = line.substr(0, line.find('#'));
        if (!line.empty())
            return true;
    }
    return false;
}

void complain(const std::string& message)
{
    std::cout << "ERROR: " << message << std::endl;
}

} // namespace

TableLineForm::RowReader TableLineForm::eachToken(std::function<double(const std::string&)> convert)
{
    return [convert = std::move(convert)](const std::string& text) {
        std::vector<double> values;
        std::istringstream tokens(text);
        for (std::string token; tokens >> token;)
            values.push_back(convert(token));
        return values;
    };
}

double TableLineForm::registerWord(const std::string& token)
{
    const long long word = std::strtoll(token.c_str(), nullptr, 16);
    // Clamping comes before the cast: "100000000" gives 4294967295 instead of wrapping to 0, and
    // "-1" gives 4294967295 too.
    return static_cast<std::uint32_t>(std::clamp<long long>(word, INT32_MIN, UINT32_MAX));
}

// The line must contain "COUNT:". Without a "*" its one number serves as both counts.
std::pair<std::uint32_t, std::uint32_t> TableLineForm::countsOf(std::string line) const
{
    const std::size_t keyword = line.find(countKeyword);
    if (counts == Counts::BehindKeyword)
        line.erase(0, keyword + countKeyword.size());
    else
        line.erase(keyword, countKeyword.size());

    const std::size_t star = line.find('*');
    if (star == std::string::npos)
        return {leadingInteger(line), leadingInteger(line)};
    // "12 *3" is cut to "12"; without the blank, "12*3" gives 1 row. With the star at 0, star - 1
    // would wrap round and keep the whole text.
    const bool dropsBlank = counts == Counts::RestOfLineWithBlankBeforeStar && star > 0;
    return {leadingInteger(line.substr(0, dropsBlank ? star - 1 : star)), leadingInteger(line.substr(star + 1))};
}

void TableLineForm::read(std::istream& is, const std::string& name, std::uint16_t id, const TableLayout& layout,
                         Bytes& image) const
{
    std::string line;
    do {
        if (!nextLine(is, line))
            return complain("FOUND NO ID !");
    } while (!contains(line, "ID:") || !contains(line, name));
    writeField(image, offsetof(HwSDatablockHeader, id), id);

    // Comments and empty lines do not count; with 5 lines allowed, the message first comes at the
    // sixth.
    for (unsigned linesBetween = 1;; ++linesBetween) {
        if (!nextLine(is, line))
            return complain("FOUND NO COUNT VALUES !");
        if (contains(line, countKeyword))
            break;
        if (linesBetween > linesAllowedBeforeCounts)
            complain(tooManyLinesMessage);
    }
    const auto [rowCount, columnCount] = countsOf(line);
    writeField(image, layout.rowCountOffset(), rowCount);
    writeField(image, layout.columnCountOffset(), columnCount);

    std::uint32_t rowsRead = 0;
    bool done = end == End::DeclaredRowsEvenIfNone && rowCount == 0;
    while (nextLine(is, line)) {
        const std::size_t colon = line.find(':');
        done = done || colon == std::string::npos;
        // Once done, the remaining lines are still consumed, up to the end of the stream.
        if (done)
            continue;
        if (readsIndex && rowsRead < layout.rows)
            writeField(image, layout.indexOffset(rowsRead), leadingInteger(line));
        // A row that is too long runs on into the next one.
        const std::vector<double> values = readRow(line.substr(colon + 1));
        // Rows are layout.columns cells apart, whatever columnCount the text declares.
        for (std::size_t i = 0; i < values.size(); ++i)
            writeCell(image, layout, std::size_t(rowsRead) * layout.columns + i, values[i]);
        ++rowsRead;
        if (values.size() != columnCount)
            complain("In Row =" + std::to_string(rowsRead) + columnCountMessage);
        // With LastDeclaredRow and 0 declared rows this never holds, as rowsRead is at least 1
        // here.
        done = end != End::NothingElse && rowsRead == rowCount;
    }
    if (rowsRead != rowCount)
        complain(rowCountMessage);
}

} // namespace VqTolm
