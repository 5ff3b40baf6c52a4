#include <dresk/HwDatablock2Edition.h>

#include "FixedPoint.h"
#include "ImageCursor.h"

#include <common/OutputBudget.h>
#include <common/StreamFormatGuard.h>
#include <common/Text.h>
#include <dresk/CommonDatablockAccess.h>

#include <algorithm>
#include <iomanip>
#include <optional>

namespace VqTolm {

namespace {

using Texts = std::vector<std::string>;

constexpr char pageTitle[] = "############# NEW CONCEPT  #####################################\n\n";
constexpr char rule[] = "#=======================================================================\n";
constexpr int valueWidth = 15;
constexpr int labelWidth = 7;

/// The line with which a page ends where the image holds less than a head claims, or holds a table that cannot be read.
/// Heads come from outside, and a few bytes may claim billions of cells, so a page prints what the image holds and says
/// here where that ended. A table or row is counted from 1, as the pages show it.
void printStop(std::ostream& os, std::uint32_t table, const char* part = nullptr, std::size_t number = 0,
               std::size_t count = 0)
{
    std::string place = "table " + std::to_string(table + 1);
    if (part)
        place += ", " + std::string(part) + ' ' + std::to_string(number) + " of " + std::to_string(count);
    os << "# Stopped at " << place << ": the image yields no more" << std::endl;
}

/// The texts of one table, in columns of equal width.
class TableGrid
{
public:
    TableGrid(const CommonDatablockAccess& access, std::uint32_t table)
        : m_access(access), m_table(table), m_rowIds(read(VECTOR_ROW_ID, access.getRowIdType(table), 0)),
          m_columnIds(read(VECTOR_COL_ID, access.getColumnIdType(table), 0))
    {
        access.getDataTypeList(m_typeNames, table);
        widenFor(m_typeNames);
        for (std::uint32_t col = 0; col < access.getColCount(table); ++col)
            m_columns.push_back(read(VECTOR_COL_DATA, access.getDataType(col, table), col));
    }

    void print(std::ostream& os) const
    {
        if (m_access.getColumnIdType(m_table) != ETypeId::NONE)
            printHeading(os, "DESC:", m_columnIds);
        printHeading(os, "TYPE:", m_typeNames);
        const std::size_t rows = m_access.getRowCount(m_table);
        const std::size_t held = heldRows();
        for (std::size_t row = 0; row < held && os; ++row) {
            os << std::setw(labelWidth) << std::to_string(row + 1) + ':';
            if (row < m_rowIds.size())
                printCell(os, m_rowIds[row]);
            for (const Texts& column : m_columns)
                printCell(os, column[row]);
            os << '\n';
        }
        // The tables behind it may still be whole, so the page goes on.
        if (held < rows)
            os << "# Table " << m_table + 1 << ": the image holds none of its " << rows << " rows\n";
        os << std::endl;
    }

private:
    /// A row is in the image through its identifier or its cells, and a complete table holds them for every row. A
    /// table of rows alone, without columns or identifiers, holds all of them in its head.
    std::size_t heldRows() const
    {
        std::optional<std::size_t> held;
        if (m_access.getRowIdType(m_table) != ETypeId::NONE)
            held = m_rowIds.size();
        for (const Texts& column : m_columns)
            held = std::min(held.value_or(column.size()), column.size());
        const std::size_t rows = m_access.getRowCount(m_table);
        return std::min(held.value_or(rows), rows);
    }

    Texts read(VECTOR_TYPE what, ETypeId type, std::uint32_t col)
    {
        Texts texts;
        m_access.getDataInStringVector(texts, what, type, col, m_table);
        widenFor(texts);
        if (type == ETypeId::STRING) {
            for (std::string& text : texts)
                text = '"' + text + '"';
        }
        return texts;
    }

    /// Every column is as wide as the longest text of the table, without the quotes of a STRING. A long text among
    /// many short ones widens every cell; the budget of the page bounds what that costs.
    void widenFor(const Texts& texts)
    {
        for (const std::string& text : texts)
            m_longestText = std::max(m_longestText, text.size());
    }

    void printCell(std::ostream& os, const std::string& text) const
    {
        constexpr std::size_t gap = 4;
        os << std::setw(static_cast<int>(m_longestText + gap)) << text;
    }

    void printHeading(std::ostream& os, const char* label, const Texts& texts) const
    {
        os << std::setw(labelWidth) << label;
        if (m_access.getRowIdType(m_table) != ETypeId::NONE)
            printCell(os, " ");
        for (const std::string& text : texts)
            printCell(os, text);
        os << '\n';
    }

    const CommonDatablockAccess& m_access;
    std::uint32_t m_table;
    std::size_t m_longestText = 0;
    Texts m_rowIds;
    Texts m_columnIds;
    Texts m_typeNames;
    std::vector<Texts> m_columns;
};

void printStored(std::ostream& os, std::string_view raw, const STypeInfo& type)
{
    switch (type.type) {
    case ETypeId::UINT8: os << int{readField<std::uint8_t>(raw, 0)}; break;
    case ETypeId::INT8: os << int{readField<std::int8_t>(raw, 0)}; break;
    case ETypeId::UINT16: os << readField<std::uint16_t>(raw, 0); break;
    case ETypeId::INT16: os << readField<std::int16_t>(raw, 0); break;
    case ETypeId::UINT32: os << readField<std::uint32_t>(raw, 0); break;
    case ETypeId::INT32: os << readField<std::int32_t>(raw, 0); break;
    case ETypeId::UINT64: os << readField<std::uint64_t>(raw, 0); break;
    case ETypeId::INT64: os << readField<std::int64_t>(raw, 0); break;
    case ETypeId::FLOAT: os << readField<float>(raw, 0); break;
    case ETypeId::DOUBLE:
    case ETypeId::LONG_DOUBLE: os << readField<double>(raw, 0); break;
    default:
        if (type.isText())
            os << raw.substr(0, raw.find('\0'));
        else
            os << formatText("%.*f", type.decimals, fixedPointValue(raw, type));
    }
}

/// False when there is no value to print.
bool printNextValue(std::ostream& os, ImageCursor& cursor, ETypeId type)
{
    const auto raw = cursor.takeValue(type);
    if (!raw || raw->empty())
        return false;
    printStored(os, *raw, typeInfoOf(type));
    os << "    ";
    return true;
}

/// The cursor behind that many values.
ImageCursor behind(ImageCursor cursor, ETypeId type, std::size_t count)
{
    for (std::size_t index = 0; index < count && !cursor.atEnd(); ++index)
        cursor.takeValue(type);
    return cursor;
}

} // namespace

std::ostream& HwDatablock2Edition::printToStream2Edition(std::ostream& os, const HwSDataBlockCfg& cfg) const
{
    return printDebugPageComplete(os, cfg);
}

std::ostream& HwDatablock2Edition::printDebugPageHeading(std::ostream& os, bool summary)
{
    return os << "\n##################################################\n"
              << "         D E B U G - I N F O R M A T I O N        \n"
              << "         EEPROM / FLASH                           \n"
              << (summary ? "         Block Summary                            \n"
                          : "         Block Details                            \n")
              << "##################################################\n"
              << std::endl;
}

std::ostream& HwDatablock2Edition::printDebugPageSummary(std::ostream& os, const HwSDataBlockCfg& cfg) const
{
    const std::string gap(20, ' ');
    return os << std::dec << "############# NEW CONCEPT #####################################\n"
              << "SECTOR:     " << getEepromSector() << "\n\n"
              << "Block Id:           Block Name:           Update Index:           Date:\n\n"
              << getId() << gap << cfg.blockString.toLatin1().constData() << gap << getUpdateIndex() << gap << '\n'
              << std::endl;
}

std::ostream& HwDatablock2Edition::printDebugPageComplete(std::ostream& target, const HwSDataBlockCfg&) const
{
    OutputBudget budget(target, getImageLength());
    std::ostream& os = budget.stream();
    const CommonDatablockAccess access(new HwDatablock2Edition(*this), nullptr, true);
    const auto printLine = [&os](const char* label, const auto& value) {
        os << label << std::setw(valueWidth) << value << '\n';
    };

    os << std::dec << std::left << std::setfill(' ') << std::fixed << std::setprecision(2) << pageTitle;
    printLine("ID:                 ", "USER_" + std::to_string(getId()));
    os << "UPDATE_INDEX:       " << access.getUpdateIndex() << std::endl;
    const auto tables = static_cast<std::uint32_t>(access.getBlockCount());
    for (std::uint32_t table = 0; table < tables && os; ++table) {
        printLine("ROWS:               ", access.getRowCount(table));
        printLine("COLUMNS:            ", access.getColCount(table));
        printLine("ROW_ID_TYPE:        ", getTypeString(access.getRowIdType(table)));
        printLine("COLUMN_ID_TYPE:     ", getTypeString(access.getColumnIdType(table)));
        os << rule;
        TableGrid(access, table).print(os);
    }
    // The record behind the complete tables is empty where the tables end with the image or with a head of zeros;
    // anything else there is a table cut short or damaged. A list keeps its words in that record.
    const bool cutShort = access.getRowCount(tables) != 0 || access.getColCount(tables) != 0 ||
                          access.getRowIdType(tables) != ETypeId::NONE ||
                          access.getColumnIdType(tables) != ETypeId::NONE;
    if (cutShort && !isListFormat())
        printStop(os, tables);
    budget.close();
    return target;
}

std::ostream& HwDatablock2Edition::printDebugPageDetail(std::ostream& target, const HwSDataBlockCfg&) const
{
    const StreamFormatGuard guard(target);
    // No image brings this page to its budget. It prints in the default format, and all it prints but the rows of a
    // table of rows alone takes bytes of the image: at most 34 characters for a column's type byte and 16 for each byte
    // of a row or an identifier. A table of rows alone prints at most 65,535 short rows, 513,603 bytes, half of the
    // fixed allowance; the most that 64 KiB of column types print is 2.2 MB against 7.6 MB. The budget stays as the
    // guard that it is on the complete page, so that a wider value or a new section cannot make a page unbounded.
    OutputBudget budget(target, getImageLength());
    std::ostream& os = budget.stream();
    const int rows = getNumberOfRows(0);
    const int claimedColumns = getNumberOfColumns(0);
    const char* gap = "         ";

    os << pageTitle << "# SECTOR:              " << getEepromSector() << '\n'
       << "# DATABLOCKADDRESS:  0x" << std::hex << getEepromAddress() << std::dec << "\n\n\n"
       << "BLOCK ID:           USER_" << getId() << '\n'
       << "UPDATE INDEX:       " << getUpdateIndex() << '\n'
       << "ROWS:               " << rows << '\n'
       << "COLUMNS:            " << claimedColumns << '\n'
       << "ROW_ID_TYPE:        " << getTypeString(getRowIdType()) << '\n'
       << "COLUMN_ID_TYPE:     " << getTypeString(getColumnIdType()) << '\n'
       << rule << '\n';

    // One byte of the image for each column's type: the columns whose type is missing are not in the image.
    const std::size_t columnTypes = firstTableOffset() + SecondEdition::columnTypesOffset;
    const int columns = static_cast<int>(
        std::min<std::size_t>(claimedColumns, getImageLength() - std::min<std::size_t>(columnTypes, getImageLength())));
    for (int column = 1; column <= columns; ++column)
        os << (column == 1 ? "# COL" : "") << gap << column;
    os << '\n';

    ImageCursor rowIds(getImage(), columnTypes + columns);
    if (!isCompact())
        rowIds.skipPadding();
    const ImageCursor behindRowIds = behind(rowIds, getRowIdType(), rows);
    ImageCursor columnIds = behindRowIds;
    columnIds.skipPadding();
    // The padding before the column identifiers does not move the cells of a compact image.
    ImageCursor cells = behind(isCompact() ? behindRowIds : columnIds, getColumnIdType(), columns);
    if (!isCompact())
        cells.skipPadding();

    if (getColumnIdType() != ETypeId::NONE) {
        os << "DESC:         ";
        for (int column = 0; column < columns; ++column)
            printNextValue(os, columnIds, getColumnIdType());
        os << '\n';
    }

    DatatypeMap2Print columnTypeMap;
    os << "TYPE: ";
    for (int column = 0; column < columns; ++column) {
        const STypeInfo& type = typeInfoOf(getColumnType(column));
        os << gap << type.name;
        columnTypeMap.insert(static_cast<unsigned int>(column), type.type);
    }
    os << '\n' << rule << '\n';
    if (columns < claimedColumns) {
        os << '\n';
        printStop(os, 0, "column", static_cast<std::size_t>(columns) + 1, claimedColumns);
        return target;
    }

    // A column of a type without a size holds nothing, and a row of nothing but such values is not in the image. A
    // table of rows alone, without columns or identifiers, holds all of them in its head.
    const bool rowsAlone = columns == 0 && getRowIdType() == ETypeId::NONE;
    const bool rowIdsStored = typeInfoOf(getRowIdType()).size != 0;
    std::vector<ETypeId> storedTypes;
    std::copy_if(columnTypeMap.begin(), columnTypeMap.end(), std::back_inserter(storedTypes),
                 [](ETypeId type) { return typeInfoOf(type).size != 0; });
    for (int row = 1; row <= rows && os; ++row) {
        bool held = rowsAlone || rowIdsStored || !storedTypes.empty();
        if (held) {
            os << '\n' << row << ": ";
            held = (!rowIdsStored || printNextValue(os, rowIds, getRowIdType())) &&
                   std::all_of(storedTypes.begin(), storedTypes.end(),
                               [&](ETypeId type) { return printNextValue(os, cells, type); });
        }
        if (!held) {
            os << '\n';
            printStop(os, 0, "row", static_cast<std::size_t>(row), rows);
            return target;
        }
    }
    os << std::endl;
    return target;
}

const unsigned char* HwDatablock2Edition::printDataTypeToStream(std::ostream& os, const unsigned char* position,
                                                                ETypeId type) const
{
    // A position before the image wraps round to one behind it.
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(position) - reinterpret_cast<std::uintptr_t>(getImage().data());
    ImageCursor cursor(getImage(), offset);
    return printNextValue(os, cursor, type) ? getImage().data() + cursor.offset() : position;
}

} // namespace VqTolm
