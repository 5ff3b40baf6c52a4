#include <dresk/shapes/HwDatablockTemplate.h>

#include <common/Bytes.h>

namespace VqTolm {

HwMiscDatablock::HwMiscDatablock(const TableLayout& layout, const char* name, std::uint32_t id, std::uint32_t instance,
                                 double factor, std::uint32_t rows, std::uint32_t cols, bool stopConversionOnError)
    : HwTableDatablock(layout, {layout.stored == TableNumber::UInt8 ? "%.3f" : "%.5f"}, name, static_cast<int>(id),
                       static_cast<int>(instance), factor, stopConversionOnError)
{
    limitTo(rows, cols);
}

void HwMiscDatablock::takeWithoutChecksum(const void* source)
{
    const TableLayout& table = layout();
    const Bytes record = copyOfRecord(source, table.size());
    growTo(table.size());
    setBlockId(readField<HwSDatablockHeader>(record, 0).id);
    setBlockSize(static_cast<std::uint16_t>(table.size()));
    setAlignment(0);

    const auto copy = [&](std::size_t offset, std::size_t length) { writeBytes(offset, &record[offset], length); };
    copy(table.rowCountOffset(), 2 * sizeof(std::uint32_t));
    for (unsigned row = 0; row < table.rows; ++row) {
        for (unsigned col = 0; holds(row, col); ++col)
            copy(table.cellOffset(row, col), table.cellSize);
    }
}

} // namespace VqTolm
