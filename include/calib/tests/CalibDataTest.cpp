/*
 * Exercises the row search and both kinds of calibration table against block images built in
 * memory. Each test puts tables into the shared static image, loads a table object through the
 * Eeprom policy, and compares lookups, descriptions or written text with values worked out by
 * hand. The image outlives a test, so a test has to fill it before its first load.
 */
#include <calib/CalibData.h>

#include <calib/CalibDataSingle.h>
#include <dresk/HwDatablock2Edition.h>
#include <testing/CalibText.h>

#include <numeric>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

constexpr int blockId = 20028;

/// An EEPROM with one block.
struct Eeprom
{
    // Static because the access policy is called without an object.
    static inline Bytes image;

    static void hold(const QByteArray& tables) { image = calibImage(tables, blockId); }

    // Builds the block anew from the current image, so a change to the image shows at the next
    // load. For another id the result is null, and the unique_ptr frees the unused block.
    static CommonDatablockAccess* getDatablockAccess(int id, int, int)
    {
        auto block = std::make_unique<HwDatablock2Edition>();
        block->setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
        return id == blockId ? new CommonDatablockAccess(block.release(), nullptr, true) : nullptr;
    }
};

struct KeepError
{
    // Keeps its text until the next error, also across tests.
    static inline std::string latest;

    static void handleError(const std::string& text) { latest = text; }
};

template <typename ColT>
using Table = CalibData<Eeprom, RoPathWrapper, KeepError, double, ColT, float>;

template <typename RowT, typename ColT>
using SingleTable = CalibDataSingle<Eeprom, RoPathWrapper, CalibDataNoErrorHandler, RowT, ColT>;

// The columns are stored out of order: identifier 10 holds 20, 31, 41 and identifier 0 holds 8,
// 19, -1.
QByteArray levels()
{
    return calibTable("DOUBLE", "INT32", "10 0", "FLOAT INT16", {"10e9 20 8", "12.75e9 31 19", "14e9 41 -1"});
}

} // namespace

TEST(CalibLookup, BracketsEveryValueInListsOfEveryLength)
{
    for (std::uint32_t count = 1; count <= 9; ++count) {
        std::vector<double> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        // Steps of a half are exact in binary. As the identifiers equal their indices, 1.5 must
        // give 1 and 2, while -1 and `count` must give the two ends.
        for (double x = -1; x <= count; x += 0.5) {
            CalibBracket found;
            ASSERT_TRUE(findRowIdx(ids, x, found));
            const double inside = std::clamp(x, 0.0, ids.back());
            EXPECT_EQ(found.lo, std::floor(inside)) << x << " in " << count;
            EXPECT_EQ(found.hi, std::ceil(inside)) << x << " in " << count;
        }
    }

    CalibBracket found;
    // In the first list the search meets index 1 directly; in the second it meets index 2 and has
    // to step back.
    for (const std::vector<int>& ids : {std::vector{0, 5, 5}, {0, 5, 5, 7, 9}}) {
        ASSERT_TRUE(findRowIdx(ids, 5, found));
        EXPECT_EQ(found.hi, 1u) << "the first of two equal identifiers";
    }
    EXPECT_FALSE(findRowIdx({}, 5, found));
}

TEST(CalibData, InterpolatesWithoutExtrapolating)
{
    Eeprom::hold(levels());
    Table<int> table("LEVEL", blockId, 123, 0);
    // Before any load a lookup gives 0.
    EXPECT_EQ(table.getInterpolatedValue(10e9, 0, false), 0);
    ASSERT_TRUE(table.loadCalibDataFromEeprom());

    const struct
    {
        double x;
        int column;
        float value;
    } cases[] = {{10e9, 0, 8}, {14e9, 10, 41}, {11e9, 0, 12}, {11e9, 5, 18}, {1e9, -5, 8}, {99e9, 99, 41}};
    for (const auto& [x, column, value] : cases) {
        EXPECT_FLOAT_EQ(table.getInterpolatedValue(x, column, false), value) << x << ' ' << column;
        EXPECT_FLOAT_EQ(table.getInterpolatedValue(x, column, true), value) << x << ' ' << column;
    }

    // Index 1 is identifier 10, although the block stores it first.
    EXPECT_FLOAT_EQ(table.getInterpolatedValueOfCol(11e9, 1), 24) << "columns are sorted";
    testing::internal::CaptureStderr();
    EXPECT_EQ(table.getInterpolatedValueOfCol(11e9, 2), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("USER_20028: getInterpolatedValueOfCol: colIdx exceed"),
              std::string::npos);
}

TEST(CalibData, KeepsItsContentsWhenALoadFails)
{
    Table<float> table("SCREW", blockId, 123, 0);
    Eeprom::hold(levels());
    ASSERT_TRUE(table.loadCalibDataFromEeprom());
    // One byte less makes the table incomplete, so the load fails and the 41 below must come from
    // the earlier one.
    Eeprom::image.pop_back();
    EXPECT_FALSE(table.loadCalibDataFromEeprom());
    EXPECT_EQ(KeepError::latest, "SCREW doesn't exist");
    EXPECT_EQ(table.getInterpolatedValue(14e9, 10, false), 41);

    // The row 1 holds 2, 3 and 4, so a 4 shows that the second 1.5 was kept. NaN has no place in
    // an ordering, yet the load must succeed.
    Eeprom::hold(calibTable("DOUBLE", "FLOAT", "1.5 nan 1.5", "FLOAT FLOAT FLOAT", {"1 2 3 4"}));
    ASSERT_TRUE(table.loadCalibDataFromEeprom());
    EXPECT_TRUE(table.describe().contains("calculated DataH:   [4; 4]\n")) << "the later of two equal columns";

    // The policy returns null for this id.
    EXPECT_FALSE(Table<int>("OTHER", blockId + 1, 123, 0).loadCalibDataFromEeprom());
}

TEST(CalibData, LoadsALaterTableOnlyWhenItIsComplete)
{
    // Two tables lie one after the other, so index 2 is past the end.
    Eeprom::hold(levels() + calibTable("DOUBLE", "INT32", "0", "FLOAT", {"10e9 5"}));
    EXPECT_FALSE(Table<int>("THIRD", blockId, 123, 0, 2).loadCalibDataFromEeprom());

    Table<int> second("SECOND", blockId, 123, 0, 1);
    ASSERT_TRUE(second.loadCalibDataFromEeprom());
    Eeprom::image.pop_back();
    EXPECT_FALSE(second.loadCalibDataFromEeprom());
    EXPECT_EQ(second.getInterpolatedValue(10e9, 0, false), 5);
}

TEST(CalibData, DescribesItsLatestLookup)
{
    Table<int> table("LEVEL", blockId, 123, 0);
    // A table starts out with Ascii as its source, hence this text before any load.
    EXPECT_EQ(table.describe(), "LEVEL ( invalid )\nuse ascii data\nDimension:          0 * 0\n"
                                "calculated RowIdx:  [0; 0]\ncalculated Row:     row id list is empty\n"
                                "calculated ColIdx:  [0; 0]\ncalculated Col:     col id list is empty\n"
                                "calculated DataL:   data list is empty\ncalculated DataH:   data list is empty\n\n");

    Eeprom::hold(levels());
    ASSERT_TRUE(table.loadCalibDataFromEeprom());
    // Only the lookup's side effect counts here: describe() reports the brackets it found. DataL
    // is the lower row across both columns, DataH the upper one.
    table.getInterpolatedValue(11e9, 5, false);
    EXPECT_EQ(table.describe(), "LEVEL ( valid )\nuse eeprom data\nDimension:          3 * 2\n"
                                "calculated RowIdx:  [0; 1]\ncalculated Row:     [1e+10; 1.275e+10]\n"
                                "calculated ColIdx:  [0; 1]\ncalculated Col:     [0; 10]\n"
                                "calculated DataL:   [8; 20]\ncalculated DataH:   [19; 31]\n\n");
}

TEST(CalibData, WritesAFileWithTheScalingUndone)
{
    Eeprom::hold(levels());
    Table<int> table("LEVEL", blockId, 123, 0, 0, 2.0, 3, 4.0f);
    ASSERT_TRUE(table.loadCalibDataFromEeprom());
    // With the factors 2, 3 and 4, the stored row 10e9 and column 10 are found at 20e9 and 30, and
    // the stored 20 becomes 80.
    EXPECT_EQ(table.getInterpolatedValue(20e9, 30, false), 80);

    std::ostringstream stream;
    ASSERT_TRUE(table.writeToFile(stream));
    const QByteArray text = QByteArray::fromStdString(stream.str());
    EXPECT_TRUE(text.startsWith("#               LEVEL\nID:             USER_20028\n"));
    const CalibFileParser file = parseCalibText(text, "USER_20028");
    ASSERT_EQ(file.getBlockCount(), 1u);
    EXPECT_EQ(file.blocks[0].rowIds.first(), "10000000000.000000");
    EXPECT_EQ(file.blocks[0].columnIds.join(' '), "0 10");
    // Each data line runs over the rows of one column; these are the stored values, without the
    // factor 4.
    EXPECT_EQ(file.blocks[0].data[0].join(' '), "8 19 -1");
}

TEST(CalibDataSingle, InterpolatesInTheColumnOfAnIdentifier)
{
    // After the row identifier come the values for columns 1, 2, 3 and 1. The first column 1 would
    // give 0 at every row, so 125 can only come from the last.
    Eeprom::hold(
        calibTable("DOUBLE", "UINT16", "1 2 3 1", "FLOAT DOUBLE INT16 FLOAT", {"10 0 1 7 100", "20 0 3 7 200"}));
    SingleTable<double, unsigned short> table("DAC", blockId, 123, 0);
    ASSERT_TRUE(table.loadCalibDataFromEeprom());

    EXPECT_EQ(table.getValueOfCol(12.5, 1, false), 125) << "the later of two equal columns";
    EXPECT_EQ(table.getValueOfCol(15, 2, false), 2);
    EXPECT_EQ(table.getValueOfCol(30, 1, true), 200);
    testing::internal::CaptureStdout();
    // Column 3 is INT16 and was not kept, so it counts as missing, but the dimension below still
    // includes it.
    EXPECT_EQ(table.getValueOfCol(15, 3, false), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CalibDataSingle::getValueOfCol: can't find column: 3 in DAC\n");
    EXPECT_EQ(table.describe(), "DAC ( valid )\nuse eeprom data\nDimension:          2 * 4\n\n");
}

TEST(CalibDataSingle, GivesTypedValuesByColumnName)
{
    // Text identifiers take the other branch of the load, getColIdTextList().
    Eeprom::hold(calibTable("INT32", "CHAR5", "MODEL COUNT FMIN", "STRING INT32 DOUBLE", {"0 ORV110 6 75e9"}));
    SingleTable<int, std::string> table("CONFIG", blockId, 123, 0);
    ASSERT_TRUE(table.loadCalibDataFromEeprom());

    EXPECT_EQ(table.getValueOfCol<std::string>(0, "MODEL"), "ORV110");
    // There is one row, so row 5 falls back to it.
    EXPECT_EQ(table.getValueOfCol<int>(5, "COUNT"), 6);
    EXPECT_EQ(table.getValueOfCol<double>(0, "FMIN"), 75e9);
    EXPECT_EQ(table.getValueOfCol<std::string>(0, "OPTION"), "");
    testing::internal::CaptureStderr();
    // The stored 6 is not converted; the message names the stored type first.
    EXPECT_EQ(table.getValueOfCol<double>(0, "COUNT"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CONFIG: getValueOfCol => type mismatch ( int / double )\n"),
              std::string::npos);
}
