#include <harnak/CalibFileParser.h>

#include <testing/CalibText.h>

#include <sstream>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

using Texts = std::vector<std::string>;

QByteArray textOf(const CalibFileParser& parser, bool noHeader = false, bool noEnd = false)
{
    std::ostringstream stream;
    EXPECT_TRUE(parser.writeToFile(stream, noHeader, noEnd));
    return QByteArray::fromStdString(stream.str());
}

/// As "row ids / column ids / first column / second column ...".
QString contentsOf(const CalibEpromBlock& block)
{
    QStringList parts{block.rowIds.join(','), block.columnIds.join(',')};
    for (const QStringList& column : block.data)
        parts << column.join(',');
    return parts.join(" / ");
}

QByteArray hexOf(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())).toHex();
}

bool writeImage(const CalibFileParser& parser, Bytes& image, bool noHeader = false, bool padEnd = false)
{
    return parser.writeToEepromFile(image, noHeader, false, false, padEnd);
}

} // namespace

TEST(CalibFile, ReadsKeysCommentsAndQuotes)
{
    const CalibFileParser parser = parseCalibText("id: user_1 # comment: with a colon\r\n"
                                                  "ROWS: 9\r\n"
                                                  "UPDATE_INDEX: 12.34\r\n"
                                                  "rows: 2\r\n"
                                                  "  ROWS: 3\r\n"
                                                  "ROWS : 4\r\n"
                                                  "COLUMNS: 2\r\n"
                                                  "ROW_ID_TYPE: UINT16\r\n"
                                                  "COLUMN_ID_TYPE: STRING\r\n"
                                                  "DESC: level   \"long  name\"\r\n"
                                                  "TYPE: FLOAT STRING\r\n"
                                                  "7: 100 1.5 \"a b\" surplus\r\n"
                                                  ": no key\r\n"
                                                  "x: 200 2.5\r\n"
                                                  "FORMAT: other\r\n"
                                                  "ROWS: 5",
                                                  "USER_1");

    EXPECT_EQ(parser.getErrorCode(), ECalibDataErrorCode::NoError);
    EXPECT_EQ(parser.getUpdateIndex(), "12.34");
    ASSERT_EQ(parser.getBlockCount(), 1u);
    EXPECT_EQ(contentsOf(parser.blocks[0]), "100,200 / level,long name / 1.5,2.5 / a b");
    EXPECT_EQ(parser.blocks[1].format, "other");
    EXPECT_EQ(parser.getRowCount(1), 0u);

    Texts texts;
    EXPECT_FALSE(parser.getDataTypeList(texts, 0));
    EXPECT_TRUE(parser.getStringColumn(1, texts, 0));
    EXPECT_TRUE(parser.getStringColumn(7, texts, 0));
    EXPECT_TRUE(parser.getStringColumn(0, texts, 7));
    EXPECT_FALSE(parser.getDataTypeList(texts, 7));
    EXPECT_EQ(texts, (Texts{"FLOAT", "STRING", "a b", "", "", ""}));
}

TEST(CalibFile, ReadsOnlyTheSetThatIsAskedFor)
{
    const auto set = [](const QByteArray& name) {
        return "ID: " + name + "\nUPDATE_INDEX: 1\n" + calibTable("NONE", "NONE", "", "CHAR", {name}) + "ID:END\n";
    };
    const QByteArray text = set("A") + set("B") + "ID: C\n" + calibTable("NONE", "NONE", "", "CHAR", {"C"});

    for (const QString name : {"A", "B"}) {
        const CalibFileParser parser = parseCalibText(text, name);
        ASSERT_EQ(parser.getBlockCount(), 1u);
        EXPECT_EQ(contentsOf(parser.blocks[0]), "0 / 0 / " + name);
    }
    EXPECT_EQ(parseCalibText(text, "C").getBlockCount(), 0u) << "it has no update index";
    EXPECT_EQ(parseCalibText(text, "a").getBlockCount(), 0u);

    const CalibFileParser missing(TemporaryFolder().path("none"), "A");
    EXPECT_EQ(missing.getErrorCode(), ECalibDataErrorCode::CannotOpenFile);
    EXPECT_EQ(missing.blocks.size(), 1);
}

TEST(CalibFile, WritesItsLayoutAndCanDoSoAgain)
{
    const CalibFileParser parser =
        calibSet(calibTable("DOUBLE", "INT32", "1 2", "FLOAT STRING", {"75e9 1.5 a", "80e9"}));
    const QByteArray table = "ROWS:           2\n"
                             "COLUMNS:        2\n"
                             "ROW_ID_TYPE:    DOUBLE\n"
                             "COLUMN_ID_TYPE: INT32\n\n"
                             "DESC:             1    2  \n"
                             "TYPE:             FLOAT    STRING  \n"
                             "0:  75e9    1.5    \"a\"  \n"
                             "1:  80e9    0    \"\"  \n\n\n";

    EXPECT_EQ(textOf(parser), "ID:             USER_21000\n\nUPDATE_INDEX:   01.05\n\n" + table + "ID:END\n\n");
    EXPECT_EQ(textOf(parser, true, true), table);
    EXPECT_EQ(textOf(CalibFileParser("A"), true), "ID:END\n\n");
}

TEST(CalibFile, ReadsBackWhatItWrites)
{
    const QByteArray longText(7000, 'x');
    const CalibFileParser written =
        calibSet(calibTable("INT8", "INT8", "1", "FLOAT", {}) +
                 calibTable("NONE", "NONE", "", "INT8 STRING", {"5 \"a b\"", "6 c"}) +
                 calibTable("NONE", "INT8", "4", "STRING", {"\"Grüße\"", "unquoted", '"' + longText + '"'}) +
                 calibTable("CHAR5", "NONE", "", "CHAR5 INT8", {"\"r 1\" \"\" 7"}));
    const QStringList expected{" / 1 / ", "0,1 / 0,1 / 5,6 / a b,c", "0,1,2 / 4 / Grüße,," + longText,
                               "r 1 / 0,1 /  / 7"};

    for (const CalibFileParser& parser : {written, parseCalibText(textOf(written), "USER_21000")}) {
        ASSERT_EQ(parser.getBlockCount(), 4u);
        for (int table = 0; table < expected.size(); ++table)
            EXPECT_EQ(contentsOf(parser.blocks[table]), expected[table]);
    }
}

TEST(CalibImage, StoresEachTypeOfValue)
{
    const struct
    {
        const char* type;
        const char* text;
        const char* bytes;
    } cases[] = {
        {"UINT8", "257", "01"},
        {"INT8", "x", "00"},
        {"UINT16", "40000", "409c"},
        {"UINT16", "-1", "ffff"},
        {"UINT16", "65536", "0000"},
        {"INT16", "40000", "0000"},
        {"UINT32", "4294967295", "ffffffff"},
        {"INT32", "-2", "feffffff"},
        {"UINT64", "18446744073709551614", "feffffffffffffff"},
        {"INT64", "-9007199254740993", "ffffffffffffdfff"},
        {"INT64", "1e3", "e803000000000000"},
        {"FLOAT", "1.5", "0000c03f"},
        {"DOUBLE", "-2", "00000000000000c0"},
        {"FIX16D2", "-2", "38ff"},
        {"FIX32D4", "1.2345", "39300000"},
        {"CHAR", "", "00"},
        {"CHAR5", "ab", "6162000000"},
        {"CHAR5", "abcdefg", "6162636465"},
        {"STRING", "ä", "e400"},
        {"float", "1", ""},
    };
    for (const auto& [type, text, bytes] : cases) {
        Bytes stored;
        EXPECT_TRUE(CalibFileParser::valueToByteArray(stored, type, text, false));
        EXPECT_EQ(hexOf(stored), bytes) << type << ' ' << text;
    }
}

TEST(CalibImage, LaysOutHeaderAndTables)
{
    const CalibFileParser parser = calibSet(calibTable("UINT8", "NONE", "", "INT8 STRING", {"9 -1 \"a\""}), 42);
    Bytes image;
    ASSERT_TRUE(writeImage(parser, image, false, true));
    EXPECT_EQ(hexOf(image),
              QByteArray("2a002000 f255 0000 29e1244d 6900 01000200010002190000 09000000 ff610000").replace(' ', ""));

    Bytes behindOwnHeader(image.begin(), image.begin() + 14);
    ASSERT_TRUE(writeImage(parser, behindOwnHeader, true, true));
    EXPECT_EQ(behindOwnHeader, image);
}

TEST(CalibImage, RefusesWhatItCannotStore)
{
    // Its head would be all zeros, and so taken for the end of the tables.
    const QByteArray empty = "ROWS: 0\nCOLUMNS: 0\nROW_ID_TYPE: NONE\nCOLUMN_ID_TYPE: NONE\nTYPE:\n";
    const QByteArray good = calibTable("NONE", "NONE", "", "INT8", {"1"});
    const QByteArray tables[] = {
        empty + good,
        good + empty,
        good + QByteArray(empty).replace("ROW_ID_TYPE: NONE", "ROW_ID_TYPE: none"),
        calibTable("NONE", "NONE", "", "LONG_DOUBLE", {"1"}),
        calibTable("NONE", "NONE", "", "FIX16D4", {"3.3"}),
        calibTable("NONE", "NONE", "", "INT8 INT8", {"1"}),
        calibTable("NONE", "INT8", "1 2", "INT8", {"1"}),
        calibTable("NONE", "NONE", "", "STRING", {'"' + QByteArray(65536, 'x') + '"'}),
    };
    Bytes image;
    for (const QByteArray& table : tables)
        EXPECT_FALSE(writeImage(calibSet(table), image)) << table.left(100).constData();
    Bytes withoutRows;
    EXPECT_TRUE(
        writeImage(calibSet(good + QByteArray(empty).replace("ROW_ID_TYPE: NONE", "ROW_ID_TYPE: UINT8")), withoutRows));

    EXPECT_THROW(writeImage(CalibFileParser("USERX42"), image), std::invalid_argument);
    EXPECT_THROW(writeImage(CalibFileParser("USER_99999999999"), image), std::out_of_range);
    CalibFileParser parser("42abc");
    EXPECT_THROW(writeImage(parser, image, true), std::out_of_range);
    parser.updateIndex = "new";
    EXPECT_THROW(writeImage(parser, image), std::invalid_argument);
    EXPECT_TRUE(image.empty());
}
