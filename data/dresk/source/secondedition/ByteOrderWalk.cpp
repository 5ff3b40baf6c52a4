#include "ByteOrderWalk.h"

#include "DatablockTable.h"

namespace VqTolm {

namespace {

/// `table` was read at `offset`, so whatever it holds lies inside the image.
void reverseTable(Bytes& image, std::size_t offset, const DatablockTable& table)
{
    using namespace SecondEdition;
    for (const std::size_t count : {offset + rowCountOffset, offset + columnCountOffset})
        writeField(image, count, byteSwapped(readField<std::uint16_t>(image, count)));
    offset += columnTypesOffset + table.columnTypes.size();

    const auto reverseSection = [&](const std::vector<std::string>& values, const std::vector<ETypeId>& types) {
        offset = aligned(offset);
        for (std::size_t index = 0; index < values.size(); ++index) {
            const std::string& value = values[index];
            if (!typeInfoOf(types[index % types.size()]).isText())
                std::reverse_copy(value.begin(), value.end(), &image[offset]);
            offset += value.size();
        }
    };
    reverseSection(table.rowIds, {table.rowIdType});
    reverseSection(table.columnIds, {table.columnIdType});
    reverseSection(table.cells, table.columnTypes);
}

} // namespace

void reverseByteOrder(Bytes& image, HwEDataFormatTyp from)
{
    ImageCursor cursor(image, SecondEdition::firstTableOffset);
    for (bool complete = true; complete;) {
        const std::size_t offset = cursor.offset();
        DatablockTable table;
        complete = table.read(cursor, from);
        reverseTable(image, offset, table);
    }
}

} // namespace VqTolm
