/*
 * Tests second-edition datablocks, which hold typed tables, from calibration text through the
 * binary image to typed values, printed pages and the other byte order. Helpers turn text into an
 * image, load it unchecked into a block and read it back through an access object that can write a
 * rebuilt block to a store. A recording store catches that block, so that it can be compared byte
 * for byte. Pages are printed into a bounded sink, which turns runaway output into a failure. The
 * last case sends truncated and randomly changed images through the same steps.
 */
#include <dresk/CommonDatablockAccess.h>

#include <dresk/HwDatablock2Edition.h>
#include <hal/IHwVariantEeprom.h>
#include <testing/CalibText.h>
#include <testing/OverclaimedTables.h>

#include <random>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

using Texts = std::vector<std::string>;

/// Keeps the block that it is handed.
class ReceivingStore : public IHwVariantEeprom
{
public:
    void checkDatablockAccepted(std::uint32_t id, HwDatablock* block) override
    {
        receivedId = id;
        // Takes ownership of the block and frees the one from an earlier write, so a test must not
        // keep a pointer to the previous block.
        received.reset(block);
    }

    std::uint32_t receivedId = 0;
    std::unique_ptr<HwDatablock> received;

private:
    HwDatablock* getDatablockByName(const QString&, bool*) override { return nullptr; }
    HwDatablock* getDatablock(std::uint32_t, bool*) override { return nullptr; }
    void sectorErase(std::uint32_t) override {}
    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void readMemoryArray(std::uint32_t, std::uint8_t*, std::uint32_t) override {}
    bool isFlash() const override { return false; }
    bool hasDatablock(std::uint32_t) override { return false; }
    void dumpDatablocksToFile(const std::string&) override {}
    QString getCatalogText(const std::string&) override { return {}; }
    bool updateEventCountWord(HwDatablock*, std::uint32_t, std::uint16_t) override { return false; }
    bool updateEventCountByte(HwDatablock*, std::uint32_t, std::uint8_t) override { return false; }
    bool verifyDatablock(std::uint32_t, HwDatablock*) override { return false; }
    bool insertDatablock(std::uint32_t, HwDatablock*, bool) override { return false; }
    bool writeVariantEepromData() override { return false; }
    bool removeDatablock(std::uint32_t) override { return false; }
    bool getAllDatablockData(std::uint8_t**, std::uint32_t*) override { return false; }
    void getDatablockCatalog(std::vector<HwSDatablockCatalogEntry>&) override {}
    bool verifyDatablock(HwDatablock*) override { return false; }
};

QByteArray simpleTable()
{
    // The arguments are the type of the row ids, the type of the column ids, the column ids, the
    // column types and the rows. A row starts with its id, unless the row id type is NONE,
    // followed by one value per column.
    return calibTable("DOUBLE", "UINT16", "1 2 3", "FLOAT FLOAT STRING", {"1 0.5 1.5 ab", "2 2.5 3.5 \"\""});
}

// Strings five tables together so that a reader has to find the start of each one from the
// contents of those before it. They cover empty strings, a table without rows, one without
// columns, and a row of values that break narrow or signed handling: 4000000000 exceeds a signed
// 32-bit number, and -1099511627777 needs more than 40 bits.
QByteArray variedTables()
{
    return simpleTable() +
           calibTable("STRING", "CHAR5", "ABCDE \"\" x", "UINT8 INT8 UINT16", {"first 200 -3 40000", "\"\" 0 0 0"}) +
           calibTable("INT16", "NONE", "", "FLOAT", {}) +
           "ROWS: 2\nCOLUMNS: 0\nROW_ID_TYPE: UINT16\nCOLUMN_ID_TYPE: NONE\nTYPE:\nrow: 7\nrow: 8\n" +
           calibTable("NONE", "FIX16D1", "0.5 1 2 3 4 5 6 7 8",
                      "INT16 UINT32 INT32 UINT64 INT64 FIX16D2 FIX32D4 CHAR CHAR5",
                      {"-300 4000000000 -5 18446744073709551615 -1099511627777 -2 1.25 c ab"});
}

HwDatablock2Edition blockOf(const Bytes& image)
{
    HwDatablock2Edition block;
    // Empties the fresh block first, so that none of its default bytes remain, even when the image
    // handed in has length 0.
    block.resizeData(0);
    block.setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
    return block;
}

CommonDatablockAccess accessTo(const Bytes& image, IHwVariantEeprom* store = nullptr)
{
    // Hands over a heap copy that is not deleted in these tests. The final true matters: with
    // false, as a later case shows, the table count is -1.
    return {new HwDatablock2Edition(blockOf(image)), store, true};
}

Texts textsOf(const CommonDatablockAccess& access, std::uint32_t table)
{
    // Appends row ids, then column ids, then the data column by column. The expected lists below
    // follow this order, not the row order of the calibration text.
    Texts texts;
    access.getDataInStringVector(texts, VECTOR_ROW_ID, access.getRowIdType(table), 0, table);
    access.getDataInStringVector(texts, VECTOR_COL_ID, access.getColumnIdType(table), 0, table);
    for (std::uint32_t col = 0; col < access.getColCount(table); ++col)
        access.getDataInStringVector(texts, VECTOR_COL_DATA, access.getDataType(col, table), col, table);
    return texts;
}

// Passes the bytes of a native value as if they stood in an image. T must be named by the caller,
// while the stored type follows from the argument and need not match the type code.
template <typename T, typename Stored>
T converted(Stored value, ETypeId type)
{
    return CommonDatablockAccess::convValue<T>(reinterpret_cast<const unsigned char*>(&value), type);
}

/// Everything that the store, its dump and the application do with an image.
void exercise(const Bytes& image)
{
    HwDatablock2Edition block = blockOf(image);
    block.verifyChecksum();
    block.verifyChecksum32();
    std::ostringstream pages;
    block.printDebugPageComplete(pages, {});
    block.printDebugPageDetail(pages, {});
    // Bounds both pages together, so that a damaged row or column count cannot produce endless
    // output unnoticed.
    EXPECT_LT(pages.tellp(), 4'000'000);

    CommonDatablockAccess access = accessTo(image);
    for (int table = 0; table < access.getBlockCount(); ++table) {
        std::vector<int> numbers;
        access.getRowIdList(numbers, table);
        // Uses the same vector again: the list calls append, so the row ids and the column pile up
        // in it.
        access.getColumn(0, numbers, table);
    }
    access.write();

    // Converts there and back on the same object. The image must come out unchanged even if it is
    // damaged, so both directions have to stop at the same place.
    block.swapBlock(HwEDataFormatTyp::Ppc, 0, nullptr);
    block.swapBlock(HwEDataFormatTyp::Intel, 0, nullptr);
    EXPECT_EQ(block.getImage(), image);
}

/// Keeps what a page writes, up to a limit: a page that runs on fails there instead of filling memory.
class BoundedPage : public std::streambuf
{
public:
    explicit BoundedPage(std::size_t limit) : m_limit(limit) {}
    const std::string& text() const { return m_text; }

private:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        xsputn(&character, 1);
        return c;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        // Refuses a write as a whole before keeping any of it, so the text stays within the limit.
        if (m_text.size() + static_cast<std::size_t>(count) > m_limit)
            throw std::length_error("the page runs past its limit");
        m_text.append(text, static_cast<std::size_t>(count));
        return count;
    }

    std::size_t m_limit;
    std::string m_text;
};

using Page = std::ostream& (HwDatablock2Edition::*)(std::ostream&, const HwSDataBlockCfg&) const;

std::string pageOf(const Bytes& image, Page page)
{
    BoundedPage sink(pageAllowance(image.size()));
    std::ostream stream(&sink);
    // Without this mask the stream would catch the exception from the sink and merely set its bad
    // state, and EXPECT_NO_THROW would see nothing.
    stream.exceptions(std::ios::badbit);
    EXPECT_NO_THROW((blockOf(image).*page)(stream, {})) << sink.text().substr(0, 2000);
    return sink.text();
}

std::string lastLine(const std::string& text)
{
    // Starts the search before the final newline. For "a\nbc\n" it finds index 1 and returns "bc".
    // With a single line rfind gives npos, and adding 1 wraps it to 0.
    const std::size_t start = text.size() < 2 ? 0 : text.rfind('\n', text.size() - 2) + 1;
    return text.substr(start, text.size() - start - 1);
}

} // namespace

TEST(SecondEdition, ACalibrationTextVerifiesReadsBackAndIsRewrittenByteForByte)
{
    const Bytes image = calibImage(variedTables());
    HwDatablock2Edition block = blockOf(image);
    EXPECT_TRUE(block.verifyChecksum());
    EXPECT_TRUE(block.verifyChecksum32());

    ReceivingStore store;
    CommonDatablockAccess access = accessTo(image, &store);
    EXPECT_FLOAT_EQ(access.getUpdateIndex(), 1.05f);
    ASSERT_EQ(access.getBlockCount(), 5);
    // Row ids 1 and 2 come first, then column ids 1 to 3, then the columns 0.5 2.5, 1.5 3.5 and ab
    // with an empty string.
    EXPECT_EQ(textsOf(access, 0), (Texts{"1", "2", "1", "2", "3", "0.5", "2.5", "1.5", "3.5", "ab", ""}));
    EXPECT_EQ(textsOf(access, 1), (Texts{"first", "", "ABCDE", "", "x", "200", "0", "-3", "0", "40000", "0"}));
    // There are no rows and the column ids have type NONE, so the one FLOAT column contributes
    // nothing.
    EXPECT_EQ(textsOf(access, 2), Texts{});
    EXPECT_EQ(textsOf(access, 3), (Texts{"7", "8"}));
    // The last text needs an explicit length, because as column data a CHAR5 keeps its padding
    // zeros, and a plain literal would end at the first one.
    EXPECT_EQ(textsOf(access, 4),
              (Texts{"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "-300", "4000000000", "-5", "18446744073709551615",
                     "-1099511627777", "-2", "1.25", "c", std::string("ab\0\0\0", 5)}));

    access.write();
    ASSERT_TRUE(store.received);
    EXPECT_EQ(store.received->getImage(), image);

    // Has the top bit of 16 set, so a sign extension on the way to the store would change the id.
    access.setBlockId(0x80FF);
    access.setUpdateIndex(50000);
    access.write();
    EXPECT_EQ(store.receivedId, 0x80FFu);
    EXPECT_TRUE(store.received->verifyChecksum() && store.received->verifyChecksum32());
    // The index is stored in hundredths in 16 bits. The access object reads 50000 as unsigned and
    // gives 500, the block reads it as signed: 50000 - 65536 = -15536, hence -155.36.
    EXPECT_FLOAT_EQ(accessTo(store.received->getImage()).getUpdateIndex(), 500);
    EXPECT_FLOAT_EQ(blockOf(store.received->getImage()).getUpdateIndex(), -155.36f);
}

TEST(SecondEdition, TypesHaveTheCodesAndSizesOfTheCalibrationFiles)
{
    for (int code = 1; code <= static_cast<int>(ETypeId::STRING); ++code) {
        const STypeInfo& type = typeInfoOf(static_cast<ETypeId>(code));
        // Calibration files separate words by blanks, so a type name that contains one is written
        // with an underscore there.
        const QString word = QString(type.name).replace(' ', '_');
        EXPECT_EQ(CalibFileParser::typeToChar(word), code);
        Bytes stored;
        // Compares sizes just for the types that accept an empty value. STRING has no fixed
        // length, which is why its size is 0 below.
        if (CalibFileParser::valueToByteArray(stored, word, "", false)) {
            EXPECT_EQ(stored.size(), type.size) << type.name;
        }
    }
    // A code outside the table falls back to NONE instead of reading past it.
    EXPECT_STREQ(HwDatablock2Edition::getTypeString(static_cast<ETypeId>(-1)), "NONE");
    EXPECT_EQ(HwDatablock2Edition::size_in_byte(ETypeId::STRING), 0);
}

TEST(SecondEdition, ReadsTypedValues)
{
    const Bytes image = calibImage(simpleTable());
    // 14 header bytes, 4 for the counts, 2 for the id types and 3 for the column types make 23,
    // padded to 24. Two DOUBLE row ids reach 40, three UINT16 column ids reach 46, padded to 48.
    // The data add 11 + 9 bytes, with one terminating zero per string.
    EXPECT_EQ(image.size(), 68u);
    const CommonDatablockAccess access = accessTo(image);

    std::vector<double> values;
    access.getRowIdList(values, 0);
    access.getColIdList(values, 0);
    access.getColumn(1, values, 0);
    // Column 3 and, below, table 2 do not exist; both calls must add nothing to the values.
    access.getColumn(3, values, 0);
    access.getColumn(0, values, 2);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 1, 2, 3, 1.5, 3.5}));

    // Unlike the calls above, the two list calls here replace the contents of the vector, so the
    // first entry must be gone.
    Texts texts{"dropped"};
    access.getDataTypeList(texts, 0);
    EXPECT_EQ(texts, (Texts{"FLOAT", "FLOAT", "STRING"}));
    access.getColIdStringList(texts, 0);
    // These strings hold the raw bytes of the UINT16 ids, low byte first, not their digits.
    EXPECT_EQ(texts, (Texts{{1, 0}, {2, 0}, {3, 0}}));

    // The fraction is dropped and the rest wraps to the target: 300 - 256 = 44.
    EXPECT_EQ(converted<unsigned char>(300.7f, ETypeId::FLOAT), 44);
    EXPECT_EQ(converted<int>(-2.9f, ETypeId::FLOAT), -2);
    // Lies above the signed 64-bit range, so a detour through a signed integer would spoil it.
    EXPECT_EQ(converted<unsigned long long>(1e19, ETypeId::DOUBLE), 10'000'000'000'000'000'000u);
    EXPECT_EQ(converted<unsigned short>(std::int8_t{-1}, ETypeId::INT8), 65535);
    // A CHAR5 counts as a five-byte number, low byte first; the three 0x77 bytes above it must be
    // ignored. An int is too small for the result and gets 0.
    EXPECT_EQ(converted<long long>(0x7777'7745'4443'4241, ETypeId::CHAR5), 0x45'4443'4241);
    EXPECT_EQ(converted<int>(0x45'4443'4241, ETypeId::CHAR5), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(converted<float>(std::int16_t{5}, ETypeId::FIX16D2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CommonDatablockAccess::convValue: type (13) not supported\n");
}

TEST(SecondEdition, CountsOnlyCompleteTables)
{
    const Bytes image = calibImage(simpleTable());
    EXPECT_EQ(CommonDatablockAccess(new HwDatablock2Edition(blockOf(image)), nullptr, false).getBlockCount(), -1);
    // One byte is missing, which cuts the terminator of the last string, so the table does not
    // count.
    EXPECT_EQ(accessTo({image.begin(), image.end() - 1}).getBlockCount(), 0);

    // Extends the image by 32 zero bytes and adjusts the size field at offset 2 to match. The
    // zeros must not be taken for another table.
    Bytes zerosBehind = image;
    zerosBehind.resize(100);
    writeField<std::uint16_t>(zerosBehind, 2, 100);
    EXPECT_EQ(accessTo(zerosBehind).getBlockCount(), 1);

    // A text of 2047 characters is the longest that a table may hold; one more makes the table
    // invalid.
    for (const int length : {2047, 2048}) {
        const QByteArray table = calibTable("INT8", "NONE", "", "STRING", {"1 " + QByteArray(length, 'x')});
        EXPECT_EQ(accessTo(calibImage(table)).getBlockCount(), length < 2048 ? 1 : 0);
    }

    HwDatablock2Edition list = blockOf(image);
    list.setListFormat(true);
    const CommonDatablockAccess access(new HwDatablock2Edition(list), nullptr, true);
    EXPECT_EQ(access.getBlockCount(), 0);
    EXPECT_EQ(access.getRowCount(0), 15);
    EXPECT_EQ(access.getUpdateIndex(), 0);
}

TEST(SecondEdition, ConvertsToTheOtherByteOrderAndBack)
{
    HwDatablock2Edition small =
        blockOf(calibImage(calibTable("UINT16", "CHAR5", "ab c", "UINT32 STRING", {"258 1 xy"})));
    // Saved before the conversion, since the first 14 bytes are expected to stay as they are.
    const QByteArray header = small.getByteArrayData().left(14);
    HwDatablock::swapDataTo(HwEDataFormatTyp::Ppc, 21000, &small);
    // The counts, the UINT16 row id 258 = 0x0102 and the UINT32 value now have their high byte
    // first, while characters keep their order. The pairs of zero bytes pad the row ids, the
    // column ids and the data to multiples of four.
    EXPECT_EQ(small.getByteArrayData(), header + QByteArray::fromHex("0001 0002 0315 0519 0000 0102 0000"
                                                                     "6162000000 6300000000 0000 00000001 787900"));

    for (const int id : {21000, 42}) {
        const Bytes image = calibImage(variedTables(), id);
        HwDatablock2Edition block = blockOf(image);
        HwDatablock::swapDataTo(HwEDataFormatTyp::Ppc, id, &block);
        EXPECT_NE(block.getImage(), image);
        EXPECT_TRUE(block.verifyChecksum() && block.verifyChecksum32());

        HwDatablock conform(true);
        // Copies the block in its original byte order. The source is turned back as well, as the
        // last check of the loop shows.
        conform.setHwDatablockFirmwareConform(&block);
        EXPECT_EQ(conform.getImage(), image);
        EXPECT_EQ(block.getImage(), image);
    }
}

TEST(SecondEdition, PrintsTheCompletePage)
{
    std::ostringstream page;
    // A cell is as wide as the longest text plus 4. Here that is STRING, 6 + 4 = 10.
    blockOf(calibImage(simpleTable())).printToStream2Edition(page, {});
    EXPECT_EQ(page.str(), "############# NEW CONCEPT  #####################################\n\n"
                          "ID:                 USER_21000     \n"
                          "UPDATE_INDEX:       1.05\n"
                          "ROWS:               2              \n"
                          "COLUMNS:            3              \n"
                          "ROW_ID_TYPE:        DOUBLE         \n"
                          "COLUMN_ID_TYPE:     UINT16         \n"
                          "#=======================================================================\n"
                          "DESC:            1         2         3         \n"
                          "TYPE:            FLOAT     FLOAT     STRING    \n"
                          "1:     1         0.5       1.5       \"ab\"      \n"
                          "2:     2         2.5       3.5       \"\"        \n\n");
}

TEST(SecondEdition, CompletePagePadsEveryCellToTheLongestTextUpToItsAllowance)
{
    // 2047 is the longest text that a table may hold. The quotes do not count for the width, so a
    // quoted text of 70 characters leaves 2 blanks in its cell of 74.
    for (const std::size_t length : {70, 2047}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        std::ostringstream page;
        blockOf(calibImage(calibTable("UINT8", "NONE", "", "STRING INT8",
                                      {"1 " + QByteArray(text.c_str()) + " 5", "2 ab -6"})))
            .printDebugPageComplete(page, {});
        const auto cell = [&](const std::string& value) { return value + std::string(length + 4 - value.size(), ' '); };
        const std::string rows = "TYPE:  " + cell(" ") + cell("STRING") + cell("INT8") + "\n1:     " + cell("1") +
                                 cell('"' + text + '"') + cell("5") + "\n2:     " + cell("2") + cell("\"ab\"") +
                                 cell("-6") + "\n\n";
        EXPECT_EQ(page.str().substr(page.str().find("\nTYPE:") + 1), rows);
    }

    // A valid block all the same: 4,000 rows padded to the longest text would fill 25 MB.
    QByteArrayList rows{"1 " + QByteArray(2047, 'x') + " 5"};
    while (rows.size() < 4000)
        rows += "2 \"\" 6";
    const Bytes image = calibImage(calibTable("UINT8", "NONE", "", "STRING INT8", rows));
    EXPECT_EQ(lastLine(pageOf(image, &HwDatablock2Edition::printDebugPageComplete)), budgetStop(image.size()));
    // The detail page does not pad to the longest text, so the same image stays within its
    // allowance.
    EXPECT_EQ(pageOf(image, &HwDatablock2Edition::printDebugPageDetail).find("# Stopped"), std::string::npos);
}

TEST(SecondEdition, PagesPrintEachRowOfATableOfRowsAloneAndGoOn)
{
    // Without row ids and columns the rows take no space in the image, and the 7 and 8 are not
    // printed. The page numbers the rows itself and must still find the table that follows.
    const QByteArray rowsAlone =
        "ROWS: 2\nCOLUMNS: 0\nROW_ID_TYPE: NONE\nCOLUMN_ID_TYPE: NONE\nTYPE:\nrow: 7\nrow: 8\n";
    const HwDatablock2Edition block = blockOf(calibImage(rowsAlone + calibTable("NONE", "NONE", "", "INT8", {"1"})));
    const std::string rule = '#' + std::string(71, '=') + '\n';

    std::ostringstream page;
    block.printDebugPageComplete(page, {});
    EXPECT_EQ(page.str(), "############# NEW CONCEPT  #####################################\n\n"
                          "ID:                 USER_21000     \n"
                          "UPDATE_INDEX:       1.05\n"
                          "ROWS:               2              \n"
                          "COLUMNS:            0              \n"
                          "ROW_ID_TYPE:        NONE           \n"
                          "COLUMN_ID_TYPE:     NONE           \n" +
                              rule +
                              "TYPE:  \n"
                              "1:     \n"
                              "2:     \n\n"
                              "ROWS:               1              \n"
                              "COLUMNS:            1              \n"
                              "ROW_ID_TYPE:        NONE           \n"
                              "COLUMN_ID_TYPE:     NONE           \n" +
                              rule +
                              "TYPE:  INT8    \n"
                              "1:     1       \n\n");

    page.str("");
    // The detail page expected here ends with the rows of the first table.
    block.printDebugPageDetail(page, {});
    EXPECT_EQ(page.str(), "############# NEW CONCEPT  #####################################\n\n"
                          "# SECTOR:              0\n"
                          "# DATABLOCKADDRESS:  0x0\n\n\n"
                          "BLOCK ID:           USER_21000\n"
                          "UPDATE INDEX:       1.05\n"
                          "ROWS:               2\n"
                          "COLUMNS:            0\n"
                          "ROW_ID_TYPE:        NONE\n"
                          "COLUMN_ID_TYPE:     NONE\n" +
                              rule + "\n\nTYPE: \n" + rule + "\n\n1: \n2: \n");
}

TEST(SecondEdition, PrintsTheDetailPageAndLeavesTheStreamAsItWas)
{
    HwDatablock2Edition block = blockOf(calibImage(calibTable("STRING", "INT8", "1 2 3 4", "FIX16D2 CHAR STRING FLOAT",
                                                              {"one -2 c text 2.25", "two 1 d e 1234.5"})));
    block.setEepromSector(12);
    block.setEepromAddress(0x1AB);
    std::ostringstream page;
    // The page has to print its counts in decimal although the caller chose hex, and must hand the
    // stream back with that setting. The ff and the 1.125 at the end would betray a changed base,
    // precision or fixed format.
    page << std::hex;
    block.printDebugPageDetail(page, {}) << 255 << ' ' << 1.125;

    const std::string rule = '#' + std::string(71, '=') + "\n\n";
    EXPECT_EQ(page.str(), "############# NEW CONCEPT  #####################################\n\n"
                          "# SECTOR:              12\n"
                          "# DATABLOCKADDRESS:  0x1ab\n\n\n"
                          "BLOCK ID:           USER_21000\n"
                          "UPDATE INDEX:       1.05\n"
                          "ROWS:               2\n"
                          "COLUMNS:            4\n"
                          "ROW_ID_TYPE:        STRING\n"
                          "COLUMN_ID_TYPE:     INT8\n" +
                              rule +
                              "# COL         1         2         3         4\n"
                              "DESC:         1    2    3    4    \n"
                              "TYPE:          FIX16D2         CHAR         STRING         FLOAT\n" +
                              rule +
                              "\n1: one    -2.00    c    text    2.25    "
                              "\n2: two    1.00    d    e    1234.5    \nff 1.125");
}

TEST(SecondEdition, PrintsTheSummaryUnderItsHeading)
{
    HwDatablock2Edition block = blockOf(calibImage(simpleTable()));
    block.setEepromSector(3);
    HwSDataBlockCfg cfg;
    cfg.blockString = "LEVELS";
    std::ostringstream page;
    block.printDebugPageSummary(HwDatablock2Edition::printDebugPageHeading(page, true), cfg);

    // Newlines become bars before simplified() runs, as it would otherwise fold them into blanks.
    // The column widths are left out of the comparison this way.
    const QString lines = QString::fromStdString(page.str()).remove('#').replace('\n', '|').simplified();
    EXPECT_EQ(lines,
              "|| D E B U G - I N F O R M A T I O N | EEPROM / FLASH | Block Summary ||| NEW CONCEPT |SECTOR: 3||"
              "Block Id: Block Name: Update Index: Date:||21000 LEVELS 1.05 ||");
}

TEST(SecondEdition, PagesStopWhereTheImageHoldsNoMore)
{
    for (const OverclaimedTables& tables : overclaimedTables()) {
        SCOPED_TRACE(tables.what);
        // An empty stop text means that the page must run to its end without a stop line.
        const auto expectStop = [](const std::string& page, const std::string& stop) {
            if (!stop.empty())
                EXPECT_EQ(lastLine(page), stop);
            else
                EXPECT_EQ(page.find("# Stopped"), std::string::npos) << page.substr(0, 2000);
        };
        expectStop(pageOf(tables.image, &HwDatablock2Edition::printDebugPageComplete), tables.completePageStop);
        expectStop(pageOf(tables.image, &HwDatablock2Edition::printDebugPageDetail), tables.detailPageStop);
        // Nothing is compared here; pageOf itself fails if the summary outgrows its allowance.
        pageOf(tables.image, &HwDatablock2Edition::printDebugPageSummary);
    }

    const Bytes valid = calibImage(variedTables());
    for (const Page page : {&HwDatablock2Edition::printDebugPageComplete, &HwDatablock2Edition::printDebugPageDetail})
        EXPECT_EQ(pageOf(valid, page).find("# Stopped"), std::string::npos);
}

TEST(SecondEdition, ReadsTheCompactLayout)
{
    HwDatablock2Edition block;
    // The index word 9cff is -100, or -1 in hundredths, and the counts follow at offset 12 instead
    // of 14. No padding is inserted: the row id 07 stands right behind the type codes, and the
    // value feff = -2 right behind the id.
    block.setData(QByteArray::fromHex("0100 1600 0000 0100 0000 9cff 0100 0100 01 00 04 07 feff"));
    EXPECT_EQ(block.getUpdateIndex(), -1);
    EXPECT_EQ(block.getColumnType(0), ETypeId::INT16);
    std::ostringstream page;
    block.printDebugPageDetail(page, {});
    EXPECT_NE(page.str().find("\n1: 7    -2    \n"), std::string::npos) << page.str();

    page.str("");
    const unsigned char* end = block.getImage().data() + block.getImageLength();
    // The return value points behind what was read. Two bytes are enough for a FIX16D1, which
    // prints -2 as -0.2. A FLOAT needs four, so nothing is printed and the pointer stays where it
    // was.
    EXPECT_EQ(block.printDataTypeToStream(page, end - 2, ETypeId::FIX16D1), end);
    EXPECT_EQ(block.printDataTypeToStream(page, end - 2, ETypeId::FLOAT), end - 2);
    EXPECT_EQ(page.str(), "-0.2    ");
}

TEST(SecondEdition, SurvivesTruncatedAndMutatedImages)
{
    const Bytes valid = calibImage(variedTables());
    for (std::size_t length = 0; length <= valid.size(); ++length)
        exercise({valid.begin(), valid.begin() + length});

    Bytes huge = valid;
    // Covers two adjacent 16-bit fields, so the first table claims 65535 rows and 65535 columns.
    writeField<std::uint32_t>(huge, 14, UINT32_MAX);
    exercise(huge);

    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes image = valid;
        for (auto changes = 1 + random() % 4; changes > 0; --changes)
            image[random() % image.size()] = static_cast<std::uint8_t>(random() % 2 ? random() : random() % 27);
        exercise(image);
    }
}
