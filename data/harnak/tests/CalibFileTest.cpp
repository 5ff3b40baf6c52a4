#include <harnak/CalibFileParser.h>

#include <testing/CalibText.h>

#include <sstream>

using namespace VqTolm;
using namespace VqTolm::Testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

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

/// Standard error of the parse.
std::string parseWithMessages(const QByteArray& text, CalibFileParser& parser)
{
    CaptureStderr();
    parser = parseCalibText(text, "A");
    return GetCapturedStderr();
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
                 calibTable("CHAR5", "NONE", "", "CHAR5 INT8", {"\"r 1\" \"\" 7"}) +
                 // A carriage return is dropped wherever it stands, as text mode drops it.
                 calibTable("NONE", "INT8", "1 2", "STRING STRING", {"\"a\rb\" \"c\""}));
    const QStringList expected{" / 1 / ", "0,1 / 0,1 / 5,6 / a b,c", "0,1,2 / 4 / Grüße,," + longText,
                               "r 1 / 0,1 /  / 7", "0 / 1,2 / ab / c"};

    for (const CalibFileParser& parser : {written, parseCalibText(textOf(written), "USER_21000")}) {
        ASSERT_EQ(parser.getBlockCount(), 5u);
        for (int table = 0; table < expected.size(); ++table)
            EXPECT_EQ(contentsOf(parser.blocks[table]), expected[table]);
    }
}

TEST(CalibFile, RefusesToWriteWhatCannotBeReadBackOrOutgrowsTheText)
{
    QByteArray cellsWithoutValues = "ROWS: 2000\nCOLUMNS: 2000\nROW_ID_TYPE: NONE\nCOLUMN_ID_TYPE: NONE\nTYPE: INT8\n";
    for (int row = 0; row < 2000; ++row)
        cellsWithoutValues += "r:\n";
    // 1 MiB and 100 bytes for each byte read.
    const QByteArray head = "ID: USER_21000\nUPDATE_INDEX: 01.05\n";
    const std::string budget = std::to_string((1 << 20) + 100 * (head.size() + cellsWithoutValues.size()));
    const struct
    {
        QByteArray tables;
        std::string message;
    } sets[] = {
        // The text has no escape for a double quote: "a"b" reads back as a.
        {calibTable("UINT8", "NONE", "", "INT8 STRING", {"1 2 a\"b"}), "table 0: a\"b holds a double quote"},
        {calibTable("UINT8", "CHAR5", "x\"y", "INT8", {"1 2"}), "table 0: x\"y holds a double quote"},
        {cellsWithoutValues, "the text would be longer than " + budget + " bytes"},
    };
    for (const auto& [tables, message] : sets) {
        const CalibFileParser parser = parseCalibText(head + tables, "USER_21000");
        std::ostringstream stream;
        CaptureStderr();
        EXPECT_FALSE(parser.writeToFile(stream, false, false)) << message;
        EXPECT_EQ(GetCapturedStderr(), "can't write \"USER_21000\": " + message + '\n');
        EXPECT_EQ(stream.str(), "");
    }
}

TEST(CalibFile, WritesEachCharacterSoThatTheTextGivesTheSameImageOrRefusesIt)
{
    const CalibFileParser base = calibSet(calibTable("STRING", "STRING", "k m", "STRING CHAR10", {"r \"v\" w"}) +
                                          calibTable("NONE", "NONE", "", "STRING", {"\"t\""}));
    // What the reader changes: a comment sign or a line break anywhere, and a double quote in a table; in a token
    // of a table, white space other than single blanks, and in a type word any white space; and white space at the
    // end of a line that is read whole.
    const QString spaces = QString::fromLatin1("\t\v\f \x85\xA0");
    const auto holdsAny = [](const QString& text, const QString& characters) {
        return std::any_of(text.begin(), text.end(), [&](QChar c) { return characters.contains(c); });
    };
    enum Reading { Token, Word, LineEnd };
    const auto isRefused = [&](const QString& text, Reading reading) {
        if (holdsAny(text, "#\n\r"))
            return true;
        switch (reading) {
        case Token: return holdsAny(text, QString(spaces).remove(' ') + '"') || text.contains("  ");
        case Word: return holdsAny(text, spaces + '"');
        case LineEnd: return !text.isEmpty() && spaces.contains(text.back());
        }
        return false;
    };
    using Place = void (*)(CalibFileParser&, const QString&);
    const struct
    {
        const char* name;
        Reading reading;
        Place place;
    } places[] = {
        {"row identifier", Token, [](CalibFileParser& set, const QString& text) { set.blocks[0].rowIds[0] = text; }},
        {"column identifier", Token,
         [](CalibFileParser& set, const QString& text) { set.blocks[0].columnIds[0] = text; }},
        {"STRING value", Token, [](CalibFileParser& set, const QString& text) { set.blocks[0].data[0][0] = text; }},
        {"CHAR10 value", Token, [](CalibFileParser& set, const QString& text) { set.blocks[0].data[1][0] = text; }},
        {"text of a list", Token, [](CalibFileParser& set, const QString& text) { set.blocks[1].data[0][0] = text; }},
        {"type word", Word, [](CalibFileParser& set, const QString& text) { set.blocks[0].types[1] = "CHAR" + text; }},
        {"identifier type", LineEnd,
         [](CalibFileParser& set, const QString& text) { set.blocks[0].rowIdType = "STRING" + text; }},
        {"update index", LineEnd, [](CalibFileParser& set, const QString& text) { set.updateIndex = "1" + text; }},
    };
    QStringList texts{"", " ", "  ", "   ", " a", "  a", "a ", "a  ", "a b", "a  b", "a   b", " a b "};
    for (int code = 1; code <= 0xFF; ++code)
        texts << QChar(code) << QString("a%1b").arg(QChar(code));

    Bytes image;
    ASSERT_TRUE(writeImage(base, image));
    for (const auto& [name, reading, place] : places) {
        for (const QString& text : texts) {
            CalibFileParser set = base;
            place(set, text);
            const std::string where = std::string(name) + " with " + text.toLatin1().toHex(' ').toStdString();
            std::ostringstream stream;
            CaptureStderr();
            const bool written = set.writeToFile(stream, false, false);
            const std::string message = GetCapturedStderr();
            EXPECT_EQ(written, !isRefused(text, reading)) << where << ": " << message;
            if (!written) {
                EXPECT_EQ(stream.str(), "") << where;
                EXPECT_EQ(message.rfind("can't write \"USER_21000\": ", 0), 0u) << where << ": " << message;
                continue;
            }
            EXPECT_EQ(message, "") << where;
            Bytes before;
            Bytes after;
            CaptureStderr();
            const bool stored = writeImage(set, before);
            EXPECT_EQ(writeImage(parseCalibText(QByteArray::fromStdString(stream.str()), "USER_21000"), after), stored)
                << where;
            GetCapturedStderr();
            EXPECT_EQ(hexOf(after), hexOf(before)) << where;
        }
    }
}

TEST(CalibFile, NamesTheTextThatWouldNotReadBackAsItWas)
{
    const CalibFileParser base =
        calibSet(calibTable("NONE", "INT8", "1 2", "STRING STRING", {"\"x\" \"y\"", "\"z\" \"w\"", "\"u\" \"v\""}));
    const QString table = "can't write \"USER_21000\": table 0: ";
    using Change = void (*)(CalibFileParser&);
    const struct
    {
        Change change;
        QString message;
    } cases[] = {
        // In three rows, these would be read back as more rows than values, in the wrong rows.
        {[](CalibFileParser& set) {
             set.blocks[0].data[0] = QStringList{"a#b", "c\rd", "e\nf"};
         },
         table + "\"a#b\" would be read back as \"\\\"a\""},
        {[](CalibFileParser& set) { set.blocks[0].data[1][1] = "c\rd"; },
         table + "\"c\\rd\" would be read back as \"cd\""},
        {[](CalibFileParser& set) { set.blocks[0].data[1][1] = "e\nf"; },
         table + "\"e\\nf\" would be read back as \"\\\"e\""},
        {[](CalibFileParser& set) { set.blocks[0].columnIds[1] = "#"; }, table + "\"#\" would be lost"},
        {[](CalibFileParser& set) { set.blocks[0].data[0][0] = "a\tb"; },
         table + "\"a\\tb\" would be read back as \"a b\""},
        {[](CalibFileParser& set) { set.blocks[0].data[0][0] = "a  b"; },
         table + "\"a  b\" would be read back as \"a b\""},
        {[](CalibFileParser& set) { set.blocks[0].data[0][0] = QString::fromLatin1("a\xA0"); },
         table + "\"a\\xa0\" would be read back as \"a \""},
        // The Latin-1 bytes of the line are UTF-8 too, and the reader takes them for UTF-8.
        {[](CalibFileParser& set) { set.blocks[0].data[1][0] = "Ã©"; }, table + "\"Ã©\" would be read back as \"é\""},
        // Latin-1 has no euro sign: the text would hold a question mark.
        {[](CalibFileParser& set) { set.blocks[0].data[1][0] = "5 €"; },
         table + "\"5 €\" would be read back as \"5 ?\""},
        {[](CalibFileParser& set) { set.blocks[0].types[0] = "STRING "; },
         table + "\"STRING \" would be read back as \"\\\"STRING\""},
        {[](CalibFileParser& set) { set.blocks[0].columnIdType = "INT8#"; },
         table + "\"INT8#\" would be read back as \"INT8\""},
        {[](CalibFileParser& set) { set.updateIndex = "1.05\nROWS: 9"; },
         "can't write \"USER_21000\": the update index \"1.05\\nROWS: 9\" would be read back as \"1.05\""},
        {[](CalibFileParser& set) { set.identifier = "USER_21000 "; },
         "can't write \"USER_21000 \": the identifier \"USER_21000 \" would be read back as \"USER_21000\""},
    };
    for (const auto& [change, message] : cases) {
        CalibFileParser set = base;
        change(set);
        std::ostringstream stream;
        CaptureStderr();
        EXPECT_FALSE(set.writeToFile(stream, false, false)) << message.toStdString();
        EXPECT_EQ(GetCapturedStderr(), (message + '\n').toLocal8Bit().toStdString());
        EXPECT_EQ(stream.str(), "");
    }

    // Another character that is no UTF-8 keeps the line Latin-1, and the same text comes back.
    CalibFileParser set = base;
    set.blocks[0].data[0][0] = "é";
    set.blocks[0].data[1][0] = "Ã©";
    const CalibFileParser readBack = parseCalibText(textOf(set), "USER_21000");
    EXPECT_EQ(contentsOf(readBack.blocks[0]), "0,1,2 / 1,2 / é,z,u / Ã©,w,v");

    // A line of a file that is Latin-1 only because of its key. Written with a row number for its key, the bytes of
    // its value would be read as UTF-8.
    const CalibFileParser file =
        calibSet(calibTable("NONE", "NONE", "", "STRING", {"\"\xC3\xA9\""}).replace("row:", "r\xC4:"));
    EXPECT_EQ(contentsOf(file.blocks[0]), "0 / 0 / Ã©");
    std::ostringstream stream;
    CaptureStderr();
    EXPECT_FALSE(file.writeToFile(stream, false, false));
    EXPECT_EQ(GetCapturedStderr(), (table + "\"Ã©\" would be read back as \"é\"\n").toLocal8Bit().toStdString());
}

TEST(CalibFile, RefusesCountsATableCannotHoldAndCountsGivenTwice)
{
    const struct
    {
        const char* header;
        const char* counts; ///< rows and columns as read, row ids and column ids as made
        QByteArrayList messages;
    } cases[] = {
        {"ROWS: 65535\nROW_ID_TYPE: NONE\nCOLUMNS: 3\nCOLUMN_ID_TYPE: NONE\n", "65535 3 65535 3", {}},
        {"ROWS: 65536\nROW_ID_TYPE: NONE\n", "0 0 0 0", {"ROWS: 65536 is more than a table can hold"}},
        {"COLUMNS: 99999999999\nCOLUMN_ID_TYPE: NONE\n",
         "0 0 0 0",
         {"COLUMNS: 99999999999 is more than a table can hold"}},
        {"ROWS: 2\nROW_ID_TYPE: NONE\nROWS: 1048576\n", "2 0 2 0", {"ROWS: 1048576 comes twice in one table"}},
        {"ROWS: 1048576\nROW_ID_TYPE: NONE\nROWS: 0\n",
         "0 0 0 0",
         {"ROWS: 1048576 is more than a table can hold", "ROWS: 0 comes twice in one table"}},
        {"COLUMNS: 2\nCOLUMN_ID_TYPE: NONE\nCOLUMNS: 0\n", "0 2 0 2", {"COLUMNS: 0 comes twice in one table"}},
        // A later type word holds, but NONE makes the identifiers only once.
        {"ROWS: 2\nROW_ID_TYPE: NONE\nROW_ID_TYPE: NONE\n", "2 0 2 0", {}},
        {"COLUMN_ID_TYPE: INT8\nCOLUMNS: 2\nCOLUMN_ID_TYPE: NONE\n", "0 2 0 2", {}},
    };
    for (const auto& [header, counts, messages] : cases) {
        CalibFileParser parser("");
        const std::string printed =
            parseWithMessages(QByteArray("ID: A\nUPDATE_INDEX: 1\n") + header + "TYPE: INT8\n", parser);
        QByteArray expected;
        for (const QByteArray& message : messages)
            expected += "error parsing file \"" + parser.getFileName().toLatin1() + "\": " + message + '\n';
        EXPECT_EQ(printed, expected.toStdString()) << header;
        const CalibEpromBlock& table = parser.blocks[0];
        EXPECT_EQ(QString("%1 %2 %3 %4")
                      .arg(table.rowCount)
                      .arg(table.columnCount)
                      .arg(table.rowIds.size())
                      .arg(table.columnIds.size()),
                  counts)
            << header;
    }

    CalibFileParser retyped("");
    parseWithMessages("ID: A\nUPDATE_INDEX: 1\nROWS: 1\nROW_ID_TYPE: UINT8\nROW_ID_TYPE: DOUBLE\nTYPE: INT8\n",
                      retyped);
    EXPECT_EQ(retyped.blocks[0].rowIdType, "DOUBLE");

    // Each of these tables is short and empty, but would make 65535 identifiers and value lists.
    CalibFileParser parser("");
    const std::string printed =
        parseWithMessages("ID: A\nUPDATE_INDEX: 1\n" +
                              QByteArray("ROWS: 0\nCOLUMNS: 65535\nCOLUMN_ID_TYPE: NONE\nTYPE: INT8\n").repeated(3),
                          parser);
    EXPECT_EQ(printed, "error parsing file \"" + parser.getFileName().toStdString() +
                           "\": COLUMNS: 65535 is more than a file of this size can fill\n");
    ASSERT_EQ(parser.getBlockCount(), 3u);
    EXPECT_EQ(QString("%1 %2 %3")
                  .arg(parser.blocks[0].columnIds.size())
                  .arg(parser.blocks[1].columnIds.size())
                  .arg(parser.blocks[2].columnIds.size()),
              "65535 65535 0");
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
    const struct
    {
        QByteArray tables;
        const char* message;
    } sets[] = {
        {empty + good, "table 0 is empty"},
        {good + empty, "table 1 is empty"},
        {good + QByteArray(empty).replace("ROW_ID_TYPE: NONE", "ROW_ID_TYPE: none"), "table 1 is empty"},
        {calibTable("NONE", "NONE", "", "LONG_DOUBLE", {"1"}), "table 0: \"1\" can't be stored as LONG_DOUBLE"},
        {calibTable("NONE", "NONE", "", "FIX16D4", {"3.3"}), "table 0: \"3.3\" can't be stored as FIX16D4"},
        // A file of the production tools is UTF-8, and Latin-1 has no euro sign.
        {calibTable("NONE", "NONE", "", "STRING", {"\"5 \xE2\x82\xAC\""}),
         "table 0: \"5 €\" can't be stored as STRING"},
        {calibTable("NONE", "NONE", "", "CHAR5", {"\xE2\x82\xAC"}), "table 0: \"€\" can't be stored as CHAR5"},
        {calibTable("NONE", "STRING", "\xE2\x82\xAC", "INT8", {"1"}), "table 0: \"€\" can't be stored as STRING"},
        {calibTable("NONE", "NONE", "", "INT8 INT8", {"1"}), "table 0 lacks the value of row 0, column 1"},
        {calibTable("NONE", "INT8", "1 2", "INT8", {"1"}), "table 0 has 1 type for 2 columns"},
        {calibTable("NONE", "NONE", "", "STRING", {'"' + QByteArray(65536, 'x') + '"'}),
         "the image would be longer than 65535 bytes"},
        // A row line without values is a row all the same, also where it lacks its identifier.
        {calibTable("UINT8", "NONE", "", "INT8", {"", "7 9"}), "table 0 has 1 row of the 2 it read"},
        // Its identifiers were made before it said how many rows it has.
        {"ROW_ID_TYPE: NONE\nROWS: 1\nCOLUMNS: 1\nCOLUMN_ID_TYPE: NONE\nTYPE: INT8\nrow: 5\n",
         "table 0 has 0 rows of the 1 it read"},
        // Columns the file counts without naming them, whose values the image would leave out.
        {"ROWS: 1\nCOLUMNS: 2\nROW_ID_TYPE: NONE\nCOLUMN_ID_TYPE: INT8\nDESC: 10\nTYPE: INT8\nr: 5 6\n",
         "table 0 has 1 column of the 2 it read"},
        {"ROWS: 1\nROW_ID_TYPE: NONE\nCOLUMN_ID_TYPE: NONE\nCOLUMNS: 2\nTYPE: INT8 INT8\nr: 5 6\n",
         "table 0 has 0 columns of the 2 it read"},
    };
    Bytes image;
    for (const auto& [tables, message] : sets) {
        CaptureStderr();
        EXPECT_FALSE(writeImage(calibSet(tables), image)) << tables.left(100).constData();
        EXPECT_EQ(GetCapturedStderr(),
                  (QString("can't write the image of \"USER_21000\": ") + message + '\n').toLocal8Bit().toStdString());
    }
    Bytes withoutRows;
    EXPECT_TRUE(
        writeImage(calibSet(good + QByteArray(empty).replace("ROW_ID_TYPE: NONE", "ROW_ID_TYPE: UINT8")), withoutRows));

    const char* const noBlockNumber = "the identifier is no block number from 1 to 65534";
    const struct
    {
        const char* identifier;
        const char* updateIndex;
        bool noHeader;
        const char* message;
    } headers[] = {
        {"USER_70000", "1", false, noBlockNumber},
        {"USER_65535", "1", false, noBlockNumber},
        {"USER_-1", "1", false, noBlockNumber},
        {"USER_0", "1", false, noBlockNumber},
        {"USER_abc", "1", false, noBlockNumber},
        {"USER_99999999999", "1", false, noBlockNumber},
        {"USERX42", "1", false, noBlockNumber},
        {"USER_+-1", "1", false, noBlockNumber},
        {"USER_1", "new", false, "the update index \"new\" is no number"},
        {"USER_1", "1e300", false, "the update index \"1e300\" is out of range"},
        {"USER_1", "1", true, "the image is too short for its header"},
    };
    for (const auto& [identifier, updateIndex, noHeader, message] : headers) {
        CalibFileParser parser(identifier);
        parser.updateIndex = updateIndex;
        CaptureStderr();
        EXPECT_FALSE(writeImage(parser, image, noHeader)) << identifier << ' ' << updateIndex;
        EXPECT_EQ(GetCapturedStderr(),
                  "can't write the image of \"" + std::string(identifier) + "\": " + message + '\n');
    }
    EXPECT_TRUE(image.empty());

    for (const auto& [identifier, number] : {std::pair("USER_1", 1),
                                             {"USER_65534", 65534},
                                             {"USER_0042", 42},
                                             {"7", 7},
                                             {"42abc", 42},
                                             {"USER_ +7x", 7}}) {
        Bytes header;
        ASSERT_TRUE(writeImage(CalibFileParser(identifier), header)) << identifier;
        EXPECT_EQ(readField<std::uint16_t>(header, 0), number) << identifier;
    }
}

TEST(CalibImage, StoresAnUpdateIndexThatItsFieldHoldsSignedOrUnsigned)
{
    const struct
    {
        const char* updateIndex;
        int stored; ///< the 16-bit field, or -1 for a refusal
    } cases[] = {
        {"-327.68", 0x8000},
        {"-1", 0xFF9C},
        {"1.05", 105},
        {"327.67", 0x7FFF},
        // HwDatablock2Edition::getUpdateIndex() reads this as -255.36, the datablock access of Dresk as 400.00.
        {"400.00", 0x9C40},
        {"655.35", 0xFFFF},
        {"655.36", -1},
        {"700.00", -1},
        {"-327.69", -1},
        {"-400.00", -1},
        {"21474836.47", -1},
        {"nan", -1},
    };
    for (const auto& [updateIndex, stored] : cases) {
        CalibFileParser parser("USER_1");
        parser.updateIndex = updateIndex;
        Bytes image;
        CaptureStderr();
        EXPECT_EQ(writeImage(parser, image), stored >= 0) << updateIndex;
        const std::string message = GetCapturedStderr();
        if (stored < 0) {
            EXPECT_EQ(message, "can't write the image of \"USER_1\": the update index \"" + std::string(updateIndex) +
                                   "\" is out of range\n");
            EXPECT_TRUE(image.empty()) << updateIndex;
        } else {
            EXPECT_EQ(message, "") << updateIndex;
            ASSERT_EQ(image.size(), 14u) << updateIndex;
            EXPECT_EQ(readField<std::uint16_t>(image, 12), stored) << updateIndex;
        }
    }
}
