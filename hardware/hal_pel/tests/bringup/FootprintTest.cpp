/*
 * Checks the device footprint, an XML file that lists a device's boards, their programmable parts
 * and its software. The first two tests write it through the generator's common commands and
 * examine the folder, the checksum and the contents as CMorrin loads them. The last one uses
 * ListedRepository, whose boards are chosen by the test, to see how parts are assigned to boards
 * and what a bad revision does.
 */
#include "GeneratorFixture.h"

#include <hal_common/repository/HwRepositoryBase.h>
#include <morrin/CMorrin.h>

#include <QDir>

namespace VqTolm {
namespace {

using namespace Testing;
using Footprint = GeneratorFixture;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Another model's repository, with whatever boards a test gives it.
class ListedRepository : public HwRepositoryBase
{
public:
    void add(const QString& name, const QString& partNumber, const QString& revision)
    {
        // An entry without a part number gets no serial number either. The tests use such entries
        // for the parts that belong on a board.
        m_boards.push_back({name, partNumber, {}, revision, {}, partNumber.isEmpty() ? "" : "000007", "A", name});
    }

    void getBoardList(std::uint32_t group, std::vector<HwBoardDescriptor>& descriptors) override
    {
        // Boards are handed out for group 3 alone, and appended to what the caller's list already
        // holds.
        if (group == 3)
            descriptors.insert(descriptors.end(), m_boards.begin(), m_boards.end());
    }

    std::uint32_t getDeviceFamily() override { return 0x400; }
    double getOperatingHourCount() override { return 41.6; }

    int initIfc(HwEHalState) override { return 0; }
    std::uint32_t exitIfc() override { return 0; }
    bool isSimulation() override { return true; }
    void getHwPathCounts(std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t*) override {}
    HwInterruptController* getInterruptController() override { return nullptr; }
    IHwDiagnose* getHwDiagnose() override { return nullptr; }
    std::uint32_t initServiceExt(IHwRepository**) override { return 0; }
    int exitServiceExt() override { return 0; }
    double getMaxFrequency() override { return 0; }
    double getMinFrequency() override { return 0; }
    int reservedSlot96() override { return 0; }

private:
    std::vector<HwBoardDescriptor> m_boards;
};

TEST_F(Footprint, LoadsAndVerifiesAndLeavesOtherFilesAlone)
{
    const TestHost host;
    setProperties({{"Hal/Misc", "DeviceSerialNumber", "101234"}});
    ASSERT_EQ(bringUp(), 0);
    const TemporaryFolder folder;
    // Just the first of these has both the DeviceFootprint prefix and the xml suffix, so it alone
    // gives way to the new file. Three files therefore remain, and the new one sorts first.
    for (const char* name : {"DeviceFootprint_old.xml", "DeviceFootprint_notes.txt", "settings.xml"})
        writeFile(folder.path(name), "old");

    QString fileName;
    const QString text = commands().writeDeviceFootprint(folder.path(), &fileName);

    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files.mid(1).join(' '), "DeviceFootprint_notes.txt settings.xml");
    EXPECT_EQ(readFile(fileName), text.toUtf8());
    EXPECT_EQ(readFile(folder.path(files[0])), text.toUtf8());
    VqTarvik::CDeviceFootprint document;
    EXPECT_TRUE(document.loadFromFile(fileName.toStdString()) && document.verifyChecksum());
    EXPECT_THAT(text.toStdString(), ContainsRegex("checksum=\"[0-9a-f]{32}\""));

    CMorrin loaded;
    loaded.loadFile(fileName.toStdString(), false);
    const std::unique_ptr<DevFpDeviceDataDescItem> device(loaded.getDeviceData());
    const std::unique_ptr<DevFpSoftwareDataDescItem> software(loaded.getSoftwareData());
    QStringList boards;
    for (HwBoardDescItem* item : loaded.getHwBoardDescItems()) {
        // Each item belongs to the caller, unlike the entries of getSoftwareList below, which are
        // not released here.
        const std::unique_ptr<HwBoardDescItem> owned(item);
        boards += QString::fromStdU16String(item->getPartName() + item->getPartNumberText(0)) +
                  QString::asprintf(" %d.%d %d", item->getPartChangeIndexMajor(), item->getPartChangeIndexMinor(),
                                    item->getSn());
    }
    EXPECT_EQ(boards.size(), 8);
    // FSYN was plugged in with part number 0, so 5100.1201 does not come from its chip. The suffix
    // 02 is the variant, 3.4 the product index 3.04, and 324 the serial number, equal to the
    // device number.
    EXPECT_EQ(boards.value(0), "FSYN 5100.1201.02 3.4 324");
    EXPECT_EQ(QString::fromStdU16String(device->getDeviceId()), "0000.0000K02-101234-failed");
    EXPECT_EQ(QString::fromStdU16String(device->getPartName()), "Signal Generator");
    QStringList packages;
    for (const IDevFpSoftwareDescItem* item : software->getSoftwareList())
        packages += QString::fromStdU16String(item->getName() + u'=' + item->getVersion());
    // The texts come from TestHost::getVersionInfo: version, service pack, patch and date are
    // joined for the firmware, and the platform version stands alone.
    EXPECT_EQ(packages.join(';'), "PEL100A Firmware=3.20 SP1 P2(2016-05-04);K&V TARVIK=7.1");
}

TEST_F(Footprint, GoesToTheSystemFolderOrFailsWithEmptyTexts)
{
    startLayer();
    // An empty folder name selects the system folder, and the file name may be left out with a
    // null pointer.
    EXPECT_NE(commands().writeDeviceFootprint({}, nullptr), "");
    EXPECT_EQ(QDir(TAVProperties::getSystemRwPath() + "/Lists/DeviceFootprint").entryList(QDir::Files).size(), 1);

    QString fileName = "stale";
    // vantor.ini is a file, so no folder can exist below it. The failure must also clear the stale
    // file name.
    EXPECT_EQ(commands().writeDeviceFootprint(installation.path("rc/vantor.ini/below"), &fileName), "");
    EXPECT_EQ(fileName, "");
}

TEST_F(Footprint, PartsGoToTheirBoardsAndAMalformedRevisionDropsEveryBoard)
{
    ListedRepository other;
    // RFFPGA is added before its board RFMB and must still end up inside it. The other two parts
    // find no board in the list and are left out.
    other.add("RFFPGA", "", "01.02.03");
    other.add("COMFPGA", "", "04.05.06");
    other.add("STRAYFPGA", "", "07.08.09");
    other.add("RFMB", "1234.5678.02", "01.00");
    const auto footprint = [&] {
        return other.getCommonCmdsIfc()->writeDeviceFootprint(installation.path("out"), nullptr).toStdString();
    };

    const std::string text = footprint();
    EXPECT_THAT(text, ContainsRegex("RFMB[^/]*RFFPGA[^>]*01\\.02\\.03"));
    EXPECT_THAT(text, Not(ContainsRegex("COMFPGA|STRAYFPGA")));
    EXPECT_THAT(text, HasSubstr("\"Vector Signal Generator\""));
    EXPECT_THAT(text, HasSubstr("operatingHours=\"42\""));

    // A board's revision has two parts, as in 01.00 above. The third part here costs RFMB its
    // entry as well, while the software is still listed.
    other.add("COBO", "1234.5679.02", "01.00.00");
    EXPECT_THAT(footprint(), testing::AllOf(HasSubstr("Firmware"), Not(HasSubstr("RFMB"))));
}

} // namespace
} // namespace VqTolm
