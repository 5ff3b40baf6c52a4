#include "DatablockTable.h"

namespace VqTolm {

namespace {

/// A STRING cell that is longer, with its NUL, is taken for damage.
constexpr std::size_t longestCell = 2048;

ETypeId typeOf(char code)
{
    return static_cast<ETypeId>(static_cast<std::uint8_t>(code));
}

bool readIds(ImageCursor& cursor, ETypeId type, std::size_t count, std::vector<std::string>& ids)
{
    while (type != ETypeId::NONE && ids.size() < count) {
        const auto id = cursor.takeValue(type);
        if (!id || id->empty())
            return false;
        ids.emplace_back(*id);
    }
    cursor.skipPadding();
    return true;
}

} // namespace

bool DatablockTable::read(ImageCursor& cursor, HwEDataFormatTyp order)
{
    using namespace SecondEdition;
    // A head that the image cuts short keeps what it has, so that it does not pass for the end of the tables.
    std::string head(cursor.takeUpTo(columnTypesOffset));
    const bool wholeHead = head.size() == columnTypesOffset;
    head.resize(columnTypesOffset);
    const auto countAt = [&](std::size_t offset) {
        const auto count = readField<std::uint16_t>(head, offset);
        return order == HwEDataFormatTyp::Intel ? count : byteSwapped(count);
    };
    rows = countAt(rowCountOffset);
    columns = countAt(columnCountOffset);
    rowIdType = typeOf(head[rowIdTypeOffset]);
    columnIdType = typeOf(head[columnIdTypeOffset]);
    if (!wholeHead)
        return false;

    // Zeros behind the last table must not pass for more tables. A table of row identifiers alone has no columns.
    const auto types = cursor.take(columns);
    const bool blank = rows == 0 && columns == 0 && rowIdType == ETypeId::NONE && columnIdType == ETypeId::NONE;
    if (!types || blank)
        return false;
    std::transform(types->begin(), types->end(), std::back_inserter(columnTypes), typeOf);
    cursor.skipPadding();

    if (!readIds(cursor, rowIdType, rows, rowIds) || !readIds(cursor, columnIdType, columns, columnIds))
        return false;

    while (cells.size() < std::size_t{rows} * columns) {
        const auto cell = cursor.takeValue(columnTypes[cells.size() % columns]);
        if (!cell || cell->empty() || cell->size() > longestCell)
            return false;
        cells.emplace_back(*cell);
    }
    return true;
}

void DatablockTable::appendTo(Bytes& image, bool padded) const
{
    const auto appendSection = [&](const std::vector<std::string>& values) {
        if (padded)
            image.resize(SecondEdition::aligned(image.size()));
        for (const std::string& value : values)
            image.insert(image.end(), value.begin(), value.end());
    };

    appendField(image, rows);
    appendField(image, columns);
    image.push_back(static_cast<std::uint8_t>(rowIdType));
    image.push_back(static_cast<std::uint8_t>(columnIdType));
    for (const ETypeId type : columnTypes)
        image.push_back(static_cast<std::uint8_t>(type));
    appendSection(rowIds);
    appendSection(columnIds);
    appendSection(cells);
}

} // namespace VqTolm
