/*
 * Checks the board items and the conversions of the configuration interface against literal
 * values. Part numbers, names, dates and packed integers go in and are read back as text. Bad
 * input shows in a return value, an exception or a line on the error stream, so tests capture that
 * stream and empty it with take() between steps.
 */
#include "FootprintTesting.h"

#include "configuration/Conversions.h"

#include <morrin/CMorrin.h>

using namespace VqTolm;
using namespace VqTolm::Morrin;
using namespace VqTolm::Testing;
using VqTarvik::narrow;

TEST(BoardItem, KeepsEachValidPartNumberOnce)
{
    HwBoardDescItem board;
    // A refused text gives -1, an accepted one its index. 10000 is refused here, although 10001 is
    // accepted below.
    for (const char16_t* text : {u"1234.5678", u"1.2.3.4", u"abc", u"", u"1234.5678.x2", u"10000.00", u"10001.100"})
        EXPECT_EQ(board.addPartNumberText(text), -1) << narrow(text);
    EXPECT_EQ(board.addPartNumberText(u"1234.5678.02"), 0);
    EXPECT_EQ(board.addPartNumberVariant(10001, 99), 1);
    // The missing first dot makes no difference: this is the number at index 0 again, so the count
    // stays at 2.
    EXPECT_EQ(board.addPartNumberText(u"12345678.02"), 0);
    EXPECT_EQ(board.getPartNumberCount(), 2u);

    bool found = false;
    EXPECT_EQ(board.getPartNumberText(0, &found), u" 1234.5678.02");
    EXPECT_TRUE(found);
    // 10001 splits into 1 and 0001, four digits from the right. The leading blanks are part of the
    // text.
    EXPECT_EQ(board.getPartNumberText(1), u"   1.0001.99");
    EXPECT_EQ(board.getPartNumber(2, &found), 0);
    EXPECT_FALSE(found);
}

TEST(BoardItem, DecodesPackedValues)
{
    HwBoardDescItem board;
    board.setName(u"Board[2,1]");
    board.setId(123456);
    // The low 16 bits hold the date: 35 years after 1980, month 3, day 7. The upper bits are set
    // to show that they are ignored.
    board.setProductDatePacked(0xFFFF0000 | 35 << 9 | 3 << 5 | 7);
    // Again the low 16 bits count: 1205 is 12 * 100 + 5, and the 5 is written without a zero.
    board.setTestInstructionNumber(0x10000 + 1205);
    EXPECT_EQ(board.getName(), u"Board");
    EXPECT_EQ(board.getIdGroup(), 123u);
    EXPECT_EQ(board.getProductDate(), u"2015-3-7");
    EXPECT_EQ(board.getTestInstruction(), u"12.5");
}

TEST(BoardItem, DeletesWhatItHoldsButNotWhatASetterDisplaced)
{
    struct Property : DevFpPropertyDescItem
    {
        explicit Property(std::shared_ptr<int> shared) : token(std::move(shared)) {}
        std::shared_ptr<int> token;
    };
    const auto token = std::make_shared<int>();
    // These two live on the stack, so the board must not delete them, and they are declared ahead
    // of it to outlive it.
    DevFpServiceDescItem service;
    DevFpMaintenanceDataDescItem displaced;
    {
        HwBoardDescItem board;
        board.setServices({&service});
        board.setMaintenanceData(&displaced);
        board.setMaintenanceData(nullptr);
        for (int count = 0; count < 2; ++count) {
            // The first property is in both the old and the new list in the second round. If the
            // setter deleted the old entries, the count below would be 2, not 3.
            auto properties = board.getProperties();
            properties.push_back(new Property(token));
            board.setProperties(properties);
        }
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Conversions, DatesAreCheckedByFormAndNormalised)
{
    const std::tuple<const char16_t*, bool, const char16_t*> cases[] = {
        {u"", true, u""},
        {u"2019-4-7", true, u"2019-04-07"},
        {u"2019-4-17", true, u"2019-04-17"},
        {u"2019-11-7", true, u"2019-11-07"},
        {u"2019-02-30", true, u""},
        {u"2019-04-07T08:00", false, u"2019-04-07"},
        {u"19-11-17", false, u"0019-11-17"},
        {u"7.4.2019", false, u"7.4.2019"},
        {u"2019-4", false, u"2019-4"},
        {u"2019-x-7", false, u""},
        {u"99999999999-1-1", false, u""},
    };
    // Check and conversion are independent: 2019-02-30 has a valid form but no such day exists, so
    // it converts to nothing, while a date with a time fails the check and still converts.
    for (const auto& [text, valid, normalised] : cases) {
        EXPECT_EQ(validateDate(text), valid) << narrow(text);
        EXPECT_EQ(to_mosk_date(text), normalised) << narrow(text);
    }
}

TEST(Conversions, NumbersOutOfRangeAreReported)
{
    CapturedStream errors(std::cerr);
    EXPECT_EQ(parsePartNumber(99999999, 99, true), u"9999.9999.99");
    EXPECT_EQ(parsePartNumber(5, 0, true), u"0000.0005.00");
    // A leading blank is accepted, a trailing one is not.
    EXPECT_EQ(wStringToLong(u" -5", true), -5);
    EXPECT_EQ(wStringToLong(u"", true), -1);
    EXPECT_EQ(wStringToLong(u"12 ", false), -1);
    EXPECT_EQ(wStringToLong(u"2147483648", false), -1);
    EXPECT_EQ(errors.take(), "");

    const std::string prefix = "CMorrin::parsePartNumber: HwBoardDescItem.";
    // Number and variant are both out of range, but the number is checked first and is the one
    // reported. The message is written whether the last argument asks for an exception or not.
    EXPECT_EQ(parsePartNumber(100000000, 100, false), u"");
    EXPECT_EQ(errors.take(), prefix + "partNumber must not be > 9999,9999\n");
    EXPECT_THROW(parsePartNumber(1, -1, true), CMorrinException);
    EXPECT_EQ(errors.take(), prefix + "variant must not be < 0\n");
    EXPECT_EQ(parsePartChangeIndex(1, 100, false), u"");
    EXPECT_EQ(errors.take(), prefix + "minorRevision must not be > 99\n");
    EXPECT_THROW(wStringToLong(u"5x", true), CMorrinException);
    EXPECT_EQ(errors.take(), "CMorrin::wStringToLong(): could not convert 5x to long\n");
}

TEST(Conversions, BoardNamesAreSplit)
{
    // A 9 or a "?" was left as it was.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"B", "B 0 0"},         {u"B[]", "B 0 0"},      {u"B[3]", "B 3 0"},       {u"B[3,2]", "B 3 2"},
        {u"B[,2]", "B 0 2"},     {u"B[3,]", "B 3 0"},    {u"B[,]", "B 0 0"},       {u"B[,2", "B 0 2"},
        {u"B[3", "? 9 0"},       {u"B[x]", "B 9 0 bad"}, {u"B[x,2]", "B 9 9 bad"}, {u"B[3,x]", "B 3 9 bad"},
        {u"B[,x]", "B 9 9 bad"},
    };
    for (const auto& [text, expected] : cases) {
        WideText name = u"?";
        std::uint32_t path = 9;
        std::uint32_t option = 9;
        // B[3 counts as good though it sets nothing, while B[,2 is read despite its missing
        // bracket.
        const bool good = extractNamePathAndVariantOption(text, name, path, option);
        EXPECT_EQ(narrow(name) + ' ' + std::to_string(path) + ' ' + std::to_string(option) + (good ? "" : " bad"),
                  expected);
    }
}

TEST(Conversions, AMissingAttributeIsReportedByItsPlaceholder)
{
    struct Configuration : CMorrin
    {
        using CMorrin::prepareErrorMsg;
    } configuration;
    CapturedStream errors(std::cerr);
    configuration.prepareErrorMsg(u"id", u"unknown name", true, true);
    configuration.prepareErrorMsg(u"id", u"unknown Name", false, true);
    EXPECT_EQ(errors.take(), "Error: Attribute 'id' of element Nr(0/0) in <>  was not found.\n");
    EXPECT_THROW(configuration.prepareErrorMsg(u"id", u"unknown Name", true, false), CMorrinException);
    EXPECT_EQ(errors.take(), "Error in XML file:\n Attribute 'id' of element Nr(0/0)\n in <> \n was not found.\n");
}
