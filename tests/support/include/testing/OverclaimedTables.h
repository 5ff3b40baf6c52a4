#pragma once

#include <dresk/HwDatablock2Edition.h>
#include <testing/OutputAllowance.h>

#include <QByteArray>

#include <vector>

// For test programs that link Dresk.

namespace VqTolm::Testing {

/// A second-edition image with update index 1.05 and these tables, given in hexadecimal, with its size and both
/// checksums right: a store takes it as intact.
inline Bytes sealedTables(const char* tablesInHex, std::uint16_t id = 21000)
{
    constexpr std::size_t updateIndexOffset = 12;
    constexpr std::size_t firstTableOffset = 14;
    const QByteArray tables = QByteArray::fromHex(tablesInHex);
    Bytes image(firstTableOffset);
    image.insert(image.end(), tables.begin(), tables.end());
    writeField(image, 0, HwSDatablockHeader{id, static_cast<std::uint16_t>(image.size()), 0, 0});
    writeField<std::int16_t>(image, updateIndexOffset, 105);
    HwDatablock2Edition block;
    block.setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
    block.setChecksum32(block.computeChecksum32());
    block.setChecksum(block.computeChecksum());
    return block.getImage();
}

/// An image from outside whose pages must not take its heads at their word, and the lines with which its pages stop.
struct OverclaimedTables
{
    const char* what;
    Bytes image;
    /// Empty where every table is whole and the page keeps to its allowance, so that it has no reason to stop.
    std::string completePageStop;
    /// Empty where the first table is whole and the page keeps to its allowance.
    std::string detailPageStop;
};

inline std::vector<OverclaimedTables> overclaimedTables(std::uint16_t id = 21000)
{
    // Heads of tables of rows alone, whose rows take no bytes: each head occupies 8 bytes with its padding, but the
    // first, which begins 2 bytes before a multiple of 4. The first table alone fills half the allowance.
    const Bytes emptyRows =
        sealedTables("ffff 0000 00 00" + QByteArray("ffff 0000 00 00 0000").repeated((1020 - 20) / 8), id);
    // 2 rows with UINT8 identifiers, and one UINT16 column.
    const QByteArray table = "0200 0100 01 00 03 000000 0102 0000 3412 7856";
    // 330 rows whose first text is 660 characters long, and every other one empty: whole tables, whose columns are as
    // wide as that text, in 330 lines of 1,300 characters.
    const QByteArray wideText = QByteArray(660, 'A').toHex();
    const QByteArray wideRowIds = "4a01 0100 19 00 01 000000" + wideText + QByteArray("00").repeated(330) + "0000" +
                                  QByteArray("07").repeated(330);
    const QByteArray wideCell = "4a01 0200 00 00 19 01 0000" + wideText + "00 07" + QByteArray("00 07").repeated(329);

    return {
        {"65535 rows and columns in 18 bytes", sealedTables("ffff ffff", id),
         "# Stopped at table 1: the image yields no more",
         "# Stopped at table 1, column 1 of 65535: the image yields no more"},
        {"16384 rows and columns, with 16 column types",
         sealedTables("0040 0040 01 01 " + QByteArray("01").repeated(16), id),
         "# Stopped at table 1: the image yields no more",
         "# Stopped at table 1, column 17 of 16384: the image yields no more"},
        {"1020 bytes of heads of empty rows", emptyRows, budgetStop(emptyRows.size()), {}},
        {"a table cut short in its cells", sealedTables("0200 0100 01 00 03 000000 0102 0000 3412", id),
         "# Stopped at table 1: the image yields no more",
         "# Stopped at table 1, row 2 of 2: the image yields no more"},
        {"a whole table and one cut short",
         sealedTables(table + "0100 0100 01 00 03 00", id),
         "# Stopped at table 2: the image yields no more",
         {}},
        {"a whole table and one with a column of a type without a size",
         sealedTables(table + "0100 0100 00 00 00 000000 ffff ffff", id),
         "# Stopped at table 2: the image yields no more",
         {}},
        {"one long STRING row identifier among 330 short ones", sealedTables(wideRowIds, id), {}, {}},
        {"one long STRING cell among 330 short ones", sealedTables(wideCell, id), {}, {}},
    };
}

} // namespace VqTolm::Testing
