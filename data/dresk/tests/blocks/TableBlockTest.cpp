/*
 * Tests the table blocks, which hold a row count, a column count and a grid of stored numbers that
 * is scaled for searches and dumps. Counts and capacity are separate: a count can claim more rows
 * than the table has, and searches and dumps must still end. Most tests start from a small axis,
 * change it through the setters or a whole payload, and compare the dump. Whether a payload with a
 * wrong checksum is taken depends on the class.
 */
#include "BlockTesting.h"

#include <dresk/instruments/JurkBlocks.h>
#include <dresk/instruments/WerxBlocks.h>
#include <dresk/instruments/ZepBlocks.h>
#include <dresk/shapes/HwDatablockTemplate.h>

namespace VqTolm::Testing {
namespace {

using testing::HasSubstr;
using TableBlockTest = ErrorQueueTest;
using Axis = HwDatablockWerxVectorAlcFreq;

/// 100, 200, ... 500
Axis fivePoints()
{
    Axis axis(true);
    axis.setRowCount(5);
    axis.setColCount(1);
    // The stored numbers are 1 to 5. This class scales by 100, so a stored 4 is found and dumped
    // as 400.
    for (unsigned row = 0; row < 5; ++row)
        axis.setCalValue(row + 1, row, 0);
    return axis;
}

TEST_F(TableBlockTest, FindsTheFirstValueInRelation)
{
    const struct
    {
        Axis::THwERelationOperator op;
        double x;
        unsigned result;
        bool found;
    } cases[] = {{Axis::EQUAL, 400, 4, true},
                 {Axis::EQUAL, 0, 0, false},
                 {Axis::GREATER, 400, 4, true},
                 {Axis::GREATER_OR_EQUAL, 350, 3, true},
                 {Axis::GREATER_OR_EQUAL, 300, 3, true},
                 {Axis::LESS, 50, 0, false},
                 {Axis::LESS_OR_EQUAL, 100, 0, true},
                 {Axis::THwERelationOperator(5), 100, 0, false}};
    Axis axis = fivePoints();
    bool found = false;
    // The flag is reused from case to case, so a search that finds nothing must set it to false
    // itself. For x = 350, row 2 holds 300 and row 3 holds 400, which makes 3 the result for
    // GREATER_OR_EQUAL.
    for (const auto& search : cases) {
        EXPECT_EQ(axis.findFirstValueInCol(search.x, 0, found, search.op), search.result) << search.op << search.x;
        EXPECT_EQ(found, search.found) << search.op << search.x;
    }
    axis.setRowCount(0);
    EXPECT_EQ(axis.findFirstValueInCol(100, 0, found, Axis::EQUAL), 1U);
    // The count far exceeds the 32 rows the table can hold, and 7 is not among the values, so the
    // search has to end by its own bound.
    axis.setRowCount(0xFFFFFFFF);
    EXPECT_EQ(axis.findFirstValueInCol(7, 0, found, Axis::EQUAL), 0U);
}

TEST_F(TableBlockTest, RemovesValuesFromOneColumnOrRow)
{
    Axis axis = fivePoints();
    // The arguments are the column and the first and last position, both included. Rows 1 and 2,
    // with 200 and 300, go, 400 and 500 move up, and the count falls from 5 to 3. The vacated
    // places read 0.
    axis.removeValuesFromRow(0, 1, 2);
    EXPECT_EQ(dumpOf(axis), "ID:  VECTOR_ALC_FREQ\nCOUNT:  3*1\n1:  100.000\n2:  400.000\n3:  500.000\n\n");
    EXPECT_EQ(axis.getCalValue(3, 0), 0.0);
    EXPECT_TRUE(axis.verifyChecksum());

    HwDatablockBaseTemplateIndex<int, int, 2, 3> table("T", 1, 0, 1.0, true);
    // The column count 99 is bounded to the capacity of 3. Removing one value from row 0 leaves 2
    // columns for the whole table, so the 6 in row 1 drops out of the dump.
    decltype(table)::HwSDatablock record{{{}, 2, 99, {{1, 2, 3}, {4, 5, 6}}}, {10, 20}};
    ASSERT_EQ(table.setBlock(sealed(record)), 0);
    table.removeValuesFromCol(0, 0, 0);
    // There is no row 2, so neither this call nor the setIndex below changes anything.
    table.removeValuesFromCol(2, 0, 9);
    table.setIndex(1, 2);
    EXPECT_EQ(dumpOf(table), "ID:  T\nCOUNT:  2*2\n10: \t2.000\t3.000\n20: \t4.000\t5.000\n\n");
    // Just column 1 moves up: its 3 goes and the 5 of the next row takes its place, while the 2 in
    // column 0 and the index 10 stay. One row remains.
    table.removeValuesFromRow(1, 0, 0);
    EXPECT_EQ(dumpOf(table), "ID:  T\nCOUNT:  1*2\n10: \t2.000\t5.000\n\n");
}

TEST_F(TableBlockTest, OnlyTheZepTableTakesAPayloadWithAWrongChecksum)
{
    Axis axis = fivePoints();
    auto payload = *axis.getBlock();
    payload.header.id = 4711;
    EXPECT_EQ(axis.setBlock(&payload), 1);
    EXPECT_EQ(axis.getImage(), fivePoints().getImage());
    EXPECT_THAT(nextError(), HasSubstr("4711"));

    HwDatablockZepWiqRfImbalanceData zep("Z", 0, true);
    auto unsealed = *zep.getBlock();
    unsealed.values[49][6] = 2.5F;
    EXPECT_EQ(zep.setBlock(&unsealed), 0);
    EXPECT_EQ(zep.getCalValue(49, 6), 2.5);
    EXPECT_TRUE(zep.verifyChecksum());
}

TEST_F(TableBlockTest, ASetterOverwritesPartOfADescriptorAndAPayloadAllOfIt)
{
    HwDatablockWerxRfboExtCalVecUserData block(true);
    // The payload is copied before the setters run, so its descriptors hold none of the text
    // written below.
    auto payload = *block.getBlock();
    block.setDescriptor(9, "LONGTEXT90123456789");
    // The long text was cut to the 16 characters of the field. This shorter one replaces the first
    // two and adds no terminator, so the rest stays readable. getDescriptor appends to its
    // argument, and for position 10, past the last descriptor, it appends nothing.
    block.setDescriptor(9, "AB");
    block.setDescriptor(10, "none");
    block.setDescriptor(-1, "none");
    std::string text = ">";
    block.getDescriptor(9, text);
    block.getDescriptor(10, text);
    EXPECT_EQ(text, ">ABNGTEXT90123456");
    EXPECT_EQ(block.getRowCount(), 0U);

    std::strcpy(payload.descriptor[9], "AB");
    ASSERT_EQ(block.setBlock(sealed(payload)), 0);
    EXPECT_THAT(dumpOf(block), HasSubstr("DESCRIPTOR10: AB\n"));
    EXPECT_TRUE(block.verifyChecksum());
}

TEST_F(TableBlockTest, TheTcxoTableBoundsItsCountsAndReadsBack)
{
    HwDatablockJurkRfboTcxoCal block(true);
    EXPECT_EQ(block.setTcxoValue(5, 8), -1);
    EXPECT_EQ(block.setTcxoValue(5, -1), -1);
    EXPECT_EQ(block.getChecksum(), 0);
    EXPECT_EQ(block.setTcxoValue(5, 7), 0);
    // The last value, position 7, starts at 16 + 7 * 4 = 44, after 8 bytes of header and two
    // counts of 4 bytes. The refused calls before left even the checksum at 0.
    EXPECT_EQ(block.getImage()[44], 5);
    block.setRowCount(9);
    block.setColCount(100);
    EXPECT_EQ(block.getRowCount(), 8U);
    EXPECT_EQ(block.getColCount(), 8U);

    // 16 bytes hold the header and the counts but no value, so even position 0 is refused now.
    block.resizeData(16);
    EXPECT_EQ(block.setTcxoValue(5, 0), -1);
    EXPECT_THAT(nextError(), HasSubstr("Setting TXCO value failed"));
}

TEST_F(TableBlockTest, TheCounterTableTakesAnySourceAndLeavesItsChecksumStale)
{
    using Record = MiscData<unsigned char, 1, 2048>;
    // The id is the sum of the two numbers after the name: 65535 + 1 wraps to 0 in 16 bits. Taking
    // the source replaces it with 11304, while the size becomes 2064, 16 bytes plus 2048 values.
    HwDatablockTemplateWithoutChecksum<Record, unsigned char, double, 1, 2048> block("C", 65535, 1, 1.0, 1, 2048, true);
    EXPECT_EQ(block.getId(), 0U);
    const Record source{{{11304, 0, 0, 0}, 1, 2, {{255, 1}}}};
    EXPECT_EQ(block.setBlock(&source), 0);
    EXPECT_EQ(block.getId(), 11304U);
    EXPECT_EQ(block.getBlockSize(), 2064);
    EXPECT_EQ(dumpOf(block), "ID:  C\nCOUNT:  1*2\n1: \t255.000\t1.000\n\n");
    EXPECT_FALSE(block.verifyChecksum());
}

TEST_F(TableBlockTest, DumpsEndWhateverTheCountsSay)
{
    Axis axis = fivePoints();
    axis.setRowCount(0xFFFFFFFF);
    // The lines are two of heading, the 32 rows of the capacity, 65536 positions past it, and the
    // blank line at the end.
    EXPECT_EQ(lineCount(dumpOf(axis)), 2 + 32 + 65536 + 1);
    axis.setColCount(0);
    EXPECT_EQ(dumpOf(axis), "ID:  VECTOR_ALC_FREQ\nCOUNT:  4294967295*0\n\n");
    // The first row uses up the positions past the capacity; the values of the others are still shown.
    axis.setColCount(0xFFFFFFFF);
    const std::string text = dumpOf(axis);
    EXPECT_EQ(lineCount(text), 2 + 32 + 1);
    EXPECT_NE(text.find("\n5: \t500.000\n"), std::string::npos);
}

} // namespace
} // namespace VqTolm::Testing
