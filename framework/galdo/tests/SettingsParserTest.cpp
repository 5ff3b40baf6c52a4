#include <galdo/CUtilXmlEvntHdlr.h>
#include <galdo/CUtilXmlParser.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>
#include <testing/Files.h>

#include <QBuffer>

#include <gtest/gtest.h>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

constexpr unsigned pel = 0x4;
constexpr unsigned kov = 0x8000;

/// Notes each Startup element that is not skipped, with what the standard elements around it have said.
template <typename Parser>
struct Reader : Parser
{
    using Parser::headerEnd;
    using Parser::headerStart;
    using Parser::m_error;
    using Parser::m_levels;
    using Parser::savedText;

    Reader()
    {
        static const typename Parser::Row rows[] = {{"Instrument", &Parser::elemRclInstrument},
                                                    {"Module", &Parser::elemRclModule},
                                                    {"Path", &Parser::elemRclPath},
                                                    {"Root", &Parser::elemRclRoot},
                                                    {"Startup", Parser::asHandler(&Reader::startup)}};
        this->setElemTbl(std::size(rows), rows);
        this->setModuleName("MainStartup");
    }

    int startup(const QString&, const QXmlAttributes&, bool start) { return startup(start); }
    int startup(bool start)
    {
        if (!start)
            this->decrLevel();
        else if (this->incrLevel("Startup"))
            seen += '[' + this->m_instrumentVersion + this->m_moduleVersion + (this->m_bigEndian ? "big]" : "]");
        else
            seen += QString("skip%1").arg(m_error.code);
        return 0;
    }

    QString seen;
};

template <typename>
using SettingsParser = testing::Test;
using Parsers = testing::Types<Reader<CUtilXmlEvntHdlr>, Reader<CUtilXmlParser>>;
TYPED_TEST_SUITE(SettingsParser, Parsers, );

TYPED_TEST(SettingsParser, SkipsWhatIsMeantForOtherInstrumentsAndModules)
{
    QString tooMany = "type='tav'";
    for (int number = 0; number < 32; ++number)
        tooMany += QString(" a%1='x'").arg(number);
    const struct
    {
        unsigned family;
        QString instrument, module, seen;
    } cases[] = {
        {pel, "", "", "[]"},
        {pel, tooMany, "", "[]"},
        {0, "type='all' version='1' byteOrder='bigEndian'", "type='x,MainStartup' version='2'", "[12big]"},
        {kov, "type='pel,,kov'", "type='ZedOrivAd'", "[]"},
        {kov, "type='tav' mode='family'", "version='2'", "[2]"},
        {kov, "type='tav,giv' mode='family'", "", "skip8"},
        {pel, "type='tav' mode='family'", "", "skip8"},
        {pel, "type='PEL'", "", "skip8"},
        {0, "type='pel'", "", "skip0"},
        {pel, "mode='family'", "", "skip0"},
        {pel, "type='pel'", "type='Other'", "skip0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE((row.instrument + " / " + row.module).toStdString());
        TAVUtility::setPravelFamily(row.family);
        TypeParam reader;
        EXPECT_TRUE(reader.parse("<Root><Instrument " + row.instrument + "><Module " + row.module +
                                     "><Other><Startup/></Other></Module></Instrument><startup/><Startup/></Root>",
                                 false));
        EXPECT_EQ(reader.seen, row.seen + "[]");
        EXPECT_TRUE(reader.m_levels.isEmpty());
    }
}

TYPED_TEST(SettingsParser, SetsFoldersOnlyFromCompletePathElementsInsideStartup)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* type, const char* name, const char* other = "LinuxPath") {
        return QString("<Path pathType='%1' WindowsPath='%2' %3='unused'/>").arg(type, folder.path(name), other);
    };
    EXPECT_TRUE(TypeParam().parse("<Root><Startup>" + path("userRw", "user") + path("library", "lib") +
                                      path("volatileRw", "volatile") + path("userRw", "incomplete", "Other") +
                                      "</Startup>" + path("userRw", "outside") + "</Root>",
                                  false));
    EXPECT_EQ(TAVProperties::getUserRwPath(), folder.path("user"));
    EXPECT_EQ(TAVProperties::getLibraryPath(), folder.path("lib"));
    const bool knowsVolatilePath = std::is_base_of_v<CUtilXmlEvntHdlr, TypeParam>;
    EXPECT_EQ(TAVProperties::getVolatileRwPath() == folder.path("volatile"), knowsVolatilePath);
}

TYPED_TEST(SettingsParser, TellsWellFormedFromMalformedDocumentsFromEverySource)
{
    const std::pair<QByteArray, bool> cases[] = {
        {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<Root><Startup/></Root>\n<!-- end -->\n", true},
        {"<Startup/>", true},
        {"<Unknown>text</Unknown>\n", true},
        {"", false},
        {"<Root><Startup>", false},
        {"<Root></Startup>", false},
        {"<Root/><Root/>", false},
        {"<Root/><!-- open", false},
        {"\x01\x02<<", false},
        {QByteArray("<a>").repeated(200000), false},
    };
    const TemporaryFolder folder;
    for (auto [document, wellFormed] : cases) {
        SCOPED_TRACE(document.left(80).toStdString());
        writeFile(folder.path("settings.xml"), document);
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        TypeParam reader;
        EXPECT_EQ(reader.parse(QString(document), false), wellFormed);
        EXPECT_EQ(reader.parseErrorMessage().isEmpty(), wellFormed);
        EXPECT_EQ(reader.parse(folder.path("settings.xml"), true), wellFormed);
        EXPECT_EQ(reader.parse(&buffer), wellFormed);
    }
    EXPECT_FALSE(TypeParam().parse(folder.path("absent.xml"), true));
    EXPECT_FALSE(TypeParam().parse(static_cast<QIODevice*>(nullptr)));
}

TEST(StreamParser, TakesEmptyAttributesAsAbsentAndRecordsParserErrors)
{
    TAVUtility::setPravelFamily(pel);
    const QString truncated = "<Root><Instrument type=''><Startup/>";
    Reader<CUtilXmlEvntHdlr> events;
    Reader<CUtilXmlParser> stream;
    EXPECT_FALSE(events.parse(truncated, false) || stream.parse(truncated, false));
    EXPECT_EQ(events.seen, "skip8");
    EXPECT_EQ(stream.seen, "skip0");
    EXPECT_EQ(stream.m_error.code, 1);
    EXPECT_STREQ(stream.m_error.text, "Parser Error");
}

TEST(HeaderWriter, WritesAHeaderThatTheParsersAccept)
{
    struct Writer : Reader<CUtilXmlEvntHdlr>
    {
        bool getSerialNumber(QString& serial) const override
        {
            serial = "100123";
            return true;
        }
    } writer;
    const TemporaryFolder folder;
    writeFile(folder.path("VersionInfo.txt"), "3.1 beta SP2 final\n");
    TAVProperties::setLibraryPath(folder.path());
    TAVUtility::setPravelFamily(pel);
    const QString start = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<Root>\n<Instrument type=\"pel\" ";
    const QString end = "</Module>\n</Instrument>\n</Root>\n";
    const QString body = "<Startup/>" + QString(20000, ' ');

    const TAVModuleVersion version{{}, 1, 2, 3};
    writer.headerStart(&version, nullptr);
    EXPECT_EQ(writer.setSavString(body), 0);
    EXPECT_EQ(writer.setSavString(nullptr), 1);
    writer.headerEnd();
    EXPECT_EQ(writer.savedText(),
              start + "version=\"3.1\" servicepack=\"SP2\" serialnumber=\"100123\" byteOrder=\"littleEndian\">\n" +
                  "<Module type=\"MainStartup\" version=\"1.2.3\">\n" + body + end);

    Reader<CUtilXmlParser> stream;
    EXPECT_TRUE(stream.parse(writer.savedText(), false));
    EXPECT_EQ(stream.seen, "[3.11.2.3]");

    QString out = "kept";
    stream.getHeaderStart(out, nullptr, "family", "Other");
    stream.getHeaderEnd(out);
    EXPECT_EQ(out, "kept" + start + "mode=\"family\" version=\"3.1\" byteOrder=\"littleEndian\">\n" +
                       "<Module type=\"Other\" version=\"-.-.-\">\n" + end);
}

struct Texts : CUtilXmlParser
{
    using CUtilXmlParser::codeStr2Num;
    using CUtilXmlParser::devFuncStr2Val;
    using CUtilXmlParser::qstring2Int;
    using CUtilXmlParser::xmlChar2Token;
    using CUtilXmlParser::xmlFile2String;
};

TEST(XmlTexts, ConvertsAttributeValues)
{
    QString text = "<a&\"b\"'>";
    Texts::xmlChar2Token(text);
    EXPECT_EQ(text, "&lt;a&amp;&quot;b&quot;&apos;&gt;");
    EXPECT_EQ(Texts::codeStr2Num("hex"), 2);
    EXPECT_EQ(Texts::codeStr2Num(""), 0);
    EXPECT_EQ(Texts::qstring2Int("12a"), -1);
    EXPECT_EQ(Texts::devFuncStr2Val("qesh"), 6);
    EXPECT_EQ(Texts::devFuncStr2Val("Qesh"), 0);
}

TEST(XmlTexts, DecodesADocumentAsItsDeclarationSays)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<?xml version='1.0' encoding=\"ISO-8859-1\"?>\xB5", "µ"},
        {"<?xml version='1.0'?>encoding='latin1' \xC2\xB5", "µ"},
        {"<?xml encoding='unheard-of'?>\xC2\xB5", "µ"},
        {QByteArray("\xFF\xFE<\0?\0x\0m\0l\0>\0\xB5\0", 16), "µ"},
        {"<?xml encoding='latin1?><a b='c'/>", ""},
        {" <?xml version='1.0'?>", ""},
        {"", ""},
    };
    for (auto [bytes, last] : cases) {
        QBuffer buffer(&bytes);
        QString text = "old";
        EXPECT_EQ(Texts::xmlFile2String(buffer, text), last.isEmpty() ? 1 : 0) << bytes.constData();
        EXPECT_EQ(text.right(1), last);
        EXPECT_FALSE(text.contains(QChar(0xC2)));
    }
}

} // namespace
