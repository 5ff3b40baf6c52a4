#include <dresk/shapes/HwTableDatablock.h>

#include "shapes/BlockDump.h"
#include "shapes/TableLineForm.h"
#include "shapes/TableNumbers.h"

#include <pirrel/Pirrel.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace VqTolm {

namespace {

constexpr int exitCodeMissingText = 1;
constexpr int exitCodeCountTooHigh = 2;

/// Skips blanks itself, since readbin() leaves a stream that does not. Gives 0 when nothing can be read.
template <typename T>
T readNext(std::istream& is)
{
    T value{};
    is >> std::ws >> value;
    return value;
}

template <typename T>
bool skipPast(std::istream& is, const T& wanted)
{
    while (is) {
        if (readNext<T>(is) == wanted && is)
            return true;
    }
    return false;
}

double readNumber(std::istream& is, TableNumber type)
{
    return withType(type, [&](auto zero) -> double { return readNext<decltype(zero)>(is); });
}

std::string descriptorKey(unsigned i)
{
    return "DESCRIPTOR" + std::to_string(i + 1) + ":";
}

void rewindStream(std::istream& is)
{
    is.clear();
    is.seekg(0);
}

} // namespace

void reportMissingAsciiString(const std::string& text)
{
    std::cerr << "can not find string:  " << text << "  in ASCII-File" << std::endl;
    std::exit(exitCodeMissingText);
}

bool findStringInAscii(std::istream& is, const std::string& key, bool stop)
{
    const bool found = skipPast(is, key);
    if (!found && stop)
        reportMissingAsciiString(key);
    return found;
}

bool findCharInAscii(std::istream& is, char c, bool stop)
{
    const bool found = skipPast(is, c);
    if (!found && stop)
        reportMissingAsciiString({' ', c});
    return found;
}

std::ostream& HwTableDatablock::printToStream(std::ostream& os) const
{
    return conv2ascii(os, *this);
}

std::ostream& HwTableDatablock::conv2ascii(std::ostream& os, const HwTableDatablock& block) const
{
    const TableLayout& layout = block.m_layout;
    BlockDump dump(os, block);
    dump.line("ID:  ", m_name);
    if (layout.descriptors > 0) {
        dump.line();
        for (unsigned i = 0; i < layout.descriptors; ++i) {
            std::string text;
            block.getDescriptor(static_cast<int>(i), text);
            dump.line(descriptorKey(i) + " ", text.substr(0, text.find('\0')));
        }
        dump.line().line();
    }

    const BlockDump::Extent rows{block.getRowCount(), layout.rows};
    const BlockDump::Extent columns{block.getColCount(), layout.columns};
    dump.number("COUNT:  ", rows.count, "*" + std::to_string(columns.count));

    const char* format = block.m_behaviour.valueFormat;
    if (rows.count > columns.count && !layout.indexed && !block.m_behaviour.alwaysWritesRows)
        return dump.cellLines(rows, columns, BlockDump::cells(block.deliveredValues(), layout.columns, format)).end();

    const auto label = [&](std::uint32_t row) {
        return (layout.indexed ? std::to_string(block.getIndex(row)) : std::to_string(row + 1)) + ": ";
    };
    const std::string cell = std::string("\t") + format;
    return dump.matrix(rows, columns, label, BlockDump::cells(block.deliveredValues(), layout.columns, cell.c_str()))
        .end();
}

double HwTableDatablock::unscaled(double value) const
{
    const double quotient = value / m_factor;
    if (m_layout.stored == TableNumber::Float || m_layout.stored == TableNumber::Double)
        return quotient;
    // 0.29 / 0.01 is 28.999999999999996, which truncation would store as 28.
    constexpr double tolerance = 1e-6;
    const double whole = std::round(quotient);
    return std::abs(quotient - whole) <= tolerance ? whole : quotient;
}

std::istream& HwTableDatablock::searchascii(std::istream& is, HwTableDatablock& block) const
{
    if (!m_layout.indexed)
        return readWords(is, block);

    TableLineForm form;
    form.readsIndex = true;
    form.readRow = [this](const std::string& text) {
        std::vector<double> values;
        std::istringstream numbers(text);
        for (double value = readNumber(numbers, m_layout.delivered); numbers;
             value = readNumber(numbers, m_layout.delivered))
            values.push_back(m_factor == 0.0 ? value : unscaled(value));
        return values;
    };
    return readLines(is, form, block);
}

std::istream& HwTableDatablock::readLines(std::istream& is, const TableLineForm& form, HwTableDatablock& block) const
{
    rewindStream(is);
    Bytes image(block.m_layout.size());
    form.read(is, m_name, idOf(m_id, m_instance), block.m_layout, image);
    block.takeReadImage(image);
    return is;
}

std::istream& HwTableDatablock::readWords(std::istream& is, HwTableDatablock& block) const
{
    const TableLayout& layout = block.m_layout;
    const bool stop = block.getStopConversionOnError();
    rewindStream(is);
    Bytes image(layout.size());

    findStringInAscii(is, "ID:", stop);
    if (findStringInAscii(is, m_name, stop)) {
        writeField(image, offsetof(HwSDatablockHeader, id), idOf(m_id, m_instance));
        for (unsigned i = 0; i < layout.descriptors && findStringInAscii(is, descriptorKey(i), false); ++i) {
            auto text = readNext<std::string>(is);
            text.resize(TableLayout::descriptorLength, ' ');
            std::memcpy(&image[layout.descriptorOffset(i)], text.data(), text.size());
        }

        findStringInAscii(is, "COUNT:", true);
        const auto rowCount = readNext<std::uint32_t>(is);
        findCharInAscii(is, '*', true);
        const auto columnCount = readNext<std::uint32_t>(is);
        if (rowCount > layout.rows || columnCount > layout.columns) {
            std::cerr << " count of Block " << m_name << " is too high" << std::endl;
            std::exit(exitCodeCountTooHigh);
        }
        writeField(image, layout.rowCountOffset(), rowCount);
        writeField(image, layout.columnCountOffset(), columnCount);

        for (std::size_t row = 0; row < rowCount; ++row) {
            findCharInAscii(is, ':', true);
            for (std::size_t column = 0; column < columnCount; ++column)
                writeCell(image, layout, row * layout.columns + column, unscaled(readNumber(is, layout.delivered)));
        }
    }
    block.takeReadImage(image);
    return is;
}

void HwTableDatablock::takeReadImage(Bytes& image)
{
    const auto size = static_cast<std::uint16_t>(image.size());
    writeField(image, offsetof(HwSDatablockHeader, size), size);
    const std::uint16_t checksum = computeChecksum(reinterpret_cast<std::uint16_t*>(image.data()), size);
    writeField(image, offsetof(HwSDatablockHeader, checksum), checksum);
    takeRecord(image.data());
}

std::istream& HwTableDatablock::readbin(std::istream& is, HwTableDatablock& block) const
{
    is.unsetf(std::ios::skipws);
    std::uint16_t size = 0;
    is.read(reinterpret_cast<char*>(&size), sizeof size);
    is.seekg(-static_cast<std::streamoff>(offsetof(HwSDatablockHeader, checksum)), std::ios::cur);

    // A block that is cut short is refused here, since the zeros in place of its missing bytes might verify.
    Bytes image(std::max<std::size_t>(size, block.m_layout.size()));
    if (is.read(reinterpret_cast<char*>(image.data()), size) && size >= block.m_layout.size())
        block.takeRecord(image.data());
    else
        Pirrel().signal(DatablockError::downloadDenied, QString::number(readField<HwSDatablockHeader>(image, 0).id));
    return is;
}

} // namespace VqTolm
