/*
 * Checks what HwEepromDataCfgReader answers from an XML file that lists blocks by device and
 * sector. The fixture points the data root at a temporary folder and writes the file there before
 * a test builds its reader, because the reader loads on construction. The tests then query it, or
 * replace the file and reload. A load that fails throws nothing here: it shows as a message box
 * that desktop records, and as lookups that find nothing.
 */
#include "support/HalFixture.h"

#include <hal_common/eeprom/HwEepromDataCfgReader.h>

#include <QFile>

namespace VqTolm {
namespace {

using namespace Testing;

class CfgReader : public HalFixture
{
protected:
    CfgReader()
    {
        TAVProperties::setDataRoPath(folder.path());
        // Sector 4 lists its ids out of order and has one more behind the end marker 65535, while
        // device TWO has no marker at all. The tests below rely on both.
        writeFile(file, R"(<a instrumentname="PEL">
            <b devicename="ONE">
                <c sectornumber="0"><!-- first --><d blockid="2" blockstring="IDENT" remotestring="BLOCK_IDENT"/></c>
                <c sectornumber="4"><d blockid="8"/><d blockid="7"/><d blockid="65535"/><d blockid="9"/></c>
            </b>
            <b devicename="TWO"><c sectornumber="2"><d blockid="2"/></c></b>
        </a>)");
    }

    // Flattens the found flag and the fields of the result into one line, so that a single
    // comparison covers them all. A failed lookup reads "0 none none 0 0 none none".
    static std::string find(HwEepromDataCfgReader& reader, const char* device, const char* key)
    {
        HwSDataBlockCfg r;
        const bool found = reader.findBlock(device, key, r);
        return QString("%1 %2 %3 %4 %5 %6 %7")
            .arg(found)
            .arg(r.instrumentName, r.deviceName)
            .arg(r.sectorNumber)
            .arg(r.blockId)
            .arg(r.blockString, r.remoteString)
            .toStdString();
    }

    // Must stay declared before file, whose initializer calls folder.path().
    const TemporaryFolder folder;
    const QString file = folder.path("ConfigFiles/EDreskCfgPEL.xml");
};

TEST_F(CfgReader, EndMarkerAnswersOnlyWhenNothingMatches)
{
    HwEepromDataCfgReader reader(4, 256);
    // One block answers to its number, to the number behind USER_, and to both of its names.
    for (const char* key : {"2", "USER_2", "IDENT", "BLOCK_IDENT"})
        EXPECT_EQ(find(reader, "ONE", key), "1 PEL ONE 0 2 IDENT BLOCK_IDENT");
    EXPECT_EQ(find(reader, "ONE", "7"), "1 PEL ONE 4 7 none none");
    // Block 9 stands behind the marker in sector 4, so the lookup yields the marker itself. Device
    // TWO has none, and there an unknown key fails.
    EXPECT_EQ(find(reader, "ONE", "9"), "1 PEL ONE 4 65535 END END");
    EXPECT_EQ(find(reader, "TWO", "7"), "0 none none 0 0 none none");
    EXPECT_EQ(find(reader, "one", "2"), "0 none none 0 0 none none");
}

TEST_F(CfgReader, SectorsAreThoseOfTheDevice)
{
    HwEepromDataCfgReader reader(4, 256);
    EXPECT_EQ(reader.nextSectorNumber("ONE", 0), 4u);
    // Sector 4 is the last one, and the call then hands back the number it was given.
    EXPECT_EQ(reader.nextSectorNumber("ONE", 4), 4u);
    std::vector<std::uint32_t> ids{1};
    reader.getSectorBlockIds("ONE", 4, ids);
    // Ids are appended to what the vector holds, and TWO has no sector 4, so this call adds
    // nothing.
    reader.getSectorBlockIds("TWO", 4, ids);
    EXPECT_THAT(ids, testing::ElementsAre(1, 8, 7, 65535, 9));
}

TEST_F(CfgReader, MissingFileKeepsWhatWasLoadedAndCorruptFileDropsIt)
{
    HwEepromDataCfgReader reader(4, 256);
    QFile::remove(file);
    reader.reload();
    EXPECT_EQ(reader.nextSectorNumber("ONE", 0), 4u);
    writeFile(file, "<a>");
    reader.reload();
    EXPECT_EQ(reader.nextSectorNumber("ONE", 0), 0u);
    // The broken file for the first family still exists here, yet the box reports a file not
    // found, so it concerns the family 512.
    const HwEepromDataCfgReader unknownFamily(512, 256);

    const auto boxes = desktop.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0].text.contains("EDreskCfg File Not Found!"));
    EXPECT_TRUE(boxes[1].text.contains("EDreskCfg File Corrupt!"));
    EXPECT_EQ(boxes[2].text, boxes[0].text);
}

TEST_F(CfgReader, FileNestedTooDeeplyIsCorrupt)
{
    // The four levels that are read, with what the case puts inside them.
    const QByteArray levels = R"(<a instrumentname="PEL"><b devicename="ONE"><c sectornumber="0"><d blockid="2">)";
    const auto file4 = [&levels](const QByteArray& prolog, const QByteArray& inside) {
        return prolog + levels + inside + "</d></c></b></a>";
    };
    // Depth counts the elements a to d as well: 1000 levels are those four and 996 nested e
    // elements. The unclosed form ends after the last opening tag.
    const auto nested = [&](int depth, bool closed) {
        const int below = depth - 4;
        const QByteArray open = QByteArray("<e>").repeated(below);
        return closed ? file4({}, open + QByteArray("</e>").repeated(below)) : levels + open;
    };
    struct Case
    {
        const char* what;
        QByteArray text;
        bool loads;
    };
    // Texts that the DOM reader takes although a stricter reader would not must still load.
    const Case cases[] = {
        {"1000 levels", nested(1000, true), true},
        {"1001 levels", nested(1001, true), false},
        {"40000 levels", nested(40000, true), false},
        {"40000 levels unclosed", nested(40000, false), false},
        {"a Latin-1 byte in a comment of a UTF-8 file",
         file4("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!-- M\xfcller -->"), true},
        {"an entity longer than 4096 characters",
         file4("<!DOCTYPE a [<!ENTITY long \"" + QByteArray(5000, 'x') + "\">]>", "&long;"), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        writeFile(file, test.text);
        // Boxes pile up over the cases, so each case compares with the count before its own
        // reader.
        const std::size_t boxes = desktop.boxes().size();
        HwEepromDataCfgReader reader(4, 256);

        EXPECT_EQ(find(reader, "ONE", "2"), test.loads ? "1 PEL ONE 0 2 none none" : "0 none none 0 0 none none");
        ASSERT_EQ(desktop.boxes().size(), boxes + (test.loads ? 0 : 1));
        EXPECT_TRUE(test.loads || desktop.boxes().back().text.contains("EDreskCfg File Corrupt!"));
    }
}

} // namespace
} // namespace VqTolm
