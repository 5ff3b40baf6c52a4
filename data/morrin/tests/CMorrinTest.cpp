/*
 * Tests CMorrin through the files it writes, the text it returns and what it prints on std::cerr.
 * The Configuration fixture supplies a device, boards and temporary folders; tests change the
 * items, save or load, and then compare files, history and messages. save() moves the test clock
 * on by a second, so the number in a file name tells which save made it. m_errors collects the
 * output between two calls of take(), so a test has to fetch expected messages before it checks
 * for further ones.
 */
#include "FootprintTesting.h"

#include <morrin/CMorrin.h>
#include <morrin/HistoryRules.h>

#include <platform/Folders.h>
#include <taliq/TAVProperties.h>

#include <sys/resource.h>

#include <csignal>

using namespace VqTarvik;
using namespace VqTolm;
using namespace VqTolm::Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// Cuts every file short, as a full disk does. Unlike permissions, this also holds for the superuser.
class FileSizeLimit
{
public:
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, as the code under test has to see.
    explicit FileSizeLimit(rlim_t bytes) : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Lowers the soft limit and keeps the hard one, because an ordinary process could not
        // raise that again in the destructor.
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so that no write can meet the limit with the
        // default signal action in force.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    void (*m_previousHandler)(int);
    rlimit m_previous{};
};

/// Takes over the items that loading makes.
class Loader : public CMorrin
{
public:
    ~Loader() override
    {
        takeDataItems();
        for (const HwBoardDescItem* board : getHwBoardDescItems())
            delete board;
        for (const DevFpProductDescItem* product : getProductList())
            delete product;
    }

    void takeDataItems()
    {
        delete getDeviceData();
        delete getSoftwareData();
        // Cleared so that a second call, or the destructor, does not delete the items again.
        // Deleting null does nothing, so the call also suits a loader that holds no data.
        setDeviceData(nullptr);
        setSoftwareData(nullptr);
    }
};

class Configuration : public FootprintTest
{
protected:
    Configuration()
    {
        TAVProperties::setSystemRwPath(m_folder.path("system"));
        // The device id and type return in names: the id in nameAt, both in the folder T_P_S of
        // m_link.
        m_device.setDeviceId(u"P-S-C");
        m_device.setType(u"T");
        m_morrin.setDeviceData(&m_device);
    }

    HwBoardDescItem& newBoard(std::uint32_t id, const WideText& name, std::int32_t sn = 123456)
    {
        // A std::list does not move its elements, so boards given to m_morrin earlier stay valid
        // when more are added.
        HwBoardDescItem& board = m_boards.emplace_back();
        board.setId(id);
        board.setName(name);
        board.setSn(sn);
        board.addPartNumberText(u"1234.5678.02");
        return board;
    }

    std::string save()
    {
        // The 2 lets the history hold two footprints, as the first test shows.
        std::string path = m_morrin.saveFile(m_target, true, 2);
        // File names carry the time in seconds; without the step a second save would get the name
        // of the first.
        nextSecond();
        return path;
    }

    std::string fileWith(const std::string& content)
    {
        setContent(m_target + "/in.xml", content);
        return m_target + "/in.xml";
    }

    static std::string nameAt(int second)
    {
        return "DeviceFootprint_P-S-C_2019-04-07T09-05-0" + std::to_string(second) + ".xml";
    }

    /// The history's files with their contents, and the link file.
    std::string storedState() const
    {
        std::string state = contentOf(m_link);
        for (const std::string& name : filesIn(m_history))
            state += name + contentOf(m_history + '/' + name);
        return state;
    }

    const std::string m_target = makeFolder("target");
    const std::string m_history = m_folder.path("system/Lists/DeviceFootprintHistory").toStdString();
    const std::string m_link =
        Platform::applicationDataFolder() + "/Kestrom/DeviceFootprint/T_P_S/deviceFootprintLink.xml";
    CapturedStream m_errors{std::cerr};
    // Members are destroyed in reverse order, so m_morrin goes before the device and the boards it
    // points to.
    DevFpDeviceDataDescItem m_device;
    std::list<HwBoardDescItem> m_boards;
    CMorrin m_morrin;
};

} // namespace

TEST_F(Configuration, TheHistoryGrowsOnlyByChangesThatCount)
{
    HwBoardDescItem& board = newBoard(1, u"Main");
    m_morrin.addHwItem(&board);
    m_device.setMaintenanceData(new DevFpMaintenanceDataDescItem);
    // `folder` is where the returned path should lie: the history for a change that counts, else
    // the target. `latest` is the second of the newest history file, which stays behind when a
    // save is not stored there.
    const auto expectSave = [&](const std::string& folder, int second, int latest) {
        const std::string path = save();
        EXPECT_EQ(path, folder + '/' + nameAt(second));
        EXPECT_TRUE(isWellFormed(contentOf(path)));
        EXPECT_EQ(contentOf(m_target + '/' + nameAt(second)), contentOf(path));
        EXPECT_EQ(contentOf(m_history + "/.latest"), nameAt(latest));
        EXPECT_TRUE(isWellFormed(contentOf(m_link)));
        EXPECT_THAT(contentOf(m_link), HasSubstr("<LatestDeviceFootprint path=\"" + path + "\"/>"));
        EXPECT_THAT(contentOf(m_link), HasSubstr("<DeviceFootprintHistoryFolder path=\"" + m_history + "\"/>"));
    };

    expectSave(m_history, 0, 0);
    // Operating hours are no change that counts: the file goes to the target alone and .latest
    // stays at second 0.
    dynamic_cast<DevFpMaintenanceDataDescItem*>(m_device.getMaintenanceData())->setOperatingHours(10);
    expectSave(m_target, 1, 0);
    board.setSn(2);
    expectSave(m_history, 2, 2);
    EXPECT_THAT(filesIn(m_history), ElementsAre(".latest", nameAt(0), nameAt(2)));
    board.setSn(3);
    expectSave(m_history, 3, 3);
    // The third stored footprint pushes out the oldest, second 0.
    EXPECT_THAT(filesIn(m_history), ElementsAre(".latest", nameAt(2), nameAt(3)));
    EXPECT_EQ(m_errors.take(), "");
}

TEST_F(Configuration, AFailedSaveLosesNothing)
{
    // Fills the history with seconds 0 and 1. The loop below calls saveFile directly and leaves
    // the clock alone, so its saves aim at second 2.
    for (const char16_t* date : {u"2001-01-01", u"2002-02-02"}) {
        m_device.setProductDate(date);
        ASSERT_NE(save(), "");
    }
    const std::string before = storedState();
    const std::string blocked = fileWith("a file where a folder should be");
    const std::vector<std::string> targetFiles = filesIn(m_target);

    // Without a change a save aims at the target alone, with one also at the history; both ways
    // must leave nothing behind when they fail.
    for (const bool changed : {false, true}) {
        if (changed)
            m_device.setProductDate(u"2003-03-03");
        // Allows 1 stored file where there are 2, so a save that thins out the history before it
        // fails would show in storedState.
        EXPECT_EQ(m_morrin.saveFile(blocked, true, 1), "");
        EXPECT_EQ(m_errors.take(), "save file error, " + blocked + '/' + nameAt(2) + '\n');
        std::string path;
        {
            const FileSizeLimit limit(100);
            path = m_morrin.saveFile(m_target, true, 1);
        }
        EXPECT_EQ(path, "");
        EXPECT_EQ(m_errors.take(), "save file error, " + m_target + '/' + nameAt(2) + '\n');
        EXPECT_EQ(storedState(), before);
        EXPECT_EQ(filesIn(m_target), targetFiles);
    }
    {
        const FileSizeLimit limit(100);
        m_morrin.saveFileAs(blocked, true);
    }
    EXPECT_EQ(m_errors.take(), "save file error, " + blocked + '\n');
    EXPECT_EQ(contentOf(blocked), "a file where a folder should be");

    // The system path is now a plain file, so the history folder cannot be made, although the
    // target is usable.
    TAVProperties::setSystemRwPath(QString::fromStdString(blocked));
    EXPECT_EQ(save(), "");
    EXPECT_THAT(m_errors.take(), StartsWith("save file error, " + blocked + "/Lists/"));
}

TEST_F(Configuration, ItemsSurviveASaveAndALoad)
{
    Loader first;
    first.loadFile(fileWith(fullFootprint), true);
    first.saveFileAs(m_target + "/out.xml", true);
    Loader second;
    second.loadFile(m_target + "/out.xml", true);
    const std::string text = second.getDevFp(true);
    // Text from the reloaded items equals the saved file, so a second pass loses nothing.
    EXPECT_EQ(text, contentOf(m_target + "/out.xml"));
    EXPECT_EQ(m_errors.take(), "");

    // All that items carry is still there, and nothing else.
    CDeviceFootprint expected = parsed(fullFootprint);
    const auto clear = [](auto&... nodes) { (nodes.clear(), ...); };
    CDeviceData& device = expected.deviceData;
    CHardwareData& hardware = expected.hardwareData;
    CSoftware& software = expected.softwareData.softwareList.front();
    clear(expected.generatedBy, expected.applicationData, expected.connectedDeviceList);
    clear(device.hostName, device.aliasName, device.statusMessageList, device.networkInterfaces);
    clear(device.maintenanceData.maintenanceInfos, device.maintenanceData.maintenances.front().maintenanceTasks);
    clear(hardware.cpu, hardware.ramSize, hardware.ramManufacturer, hardware.computerComponents);
    clear(software.wordSize, software.configuration, software.releaseState, software.architecture);
    clear(software.softwareList, software.properties, expected.softwareData.operatingSystem);
    // Four attributes of the operating system are expected to survive. copyFrom pairs attributes
    // by name, so a CBios can serve as the source; since it does not erase, the target had to be
    // cleared first.
    CBios system;
    system.name.setValue("OS");
    system.version.setValue("o1");
    system.partNumber.setValue("op");
    system.partChangeIndex.setValue("oi");
    expected.softwareData.operatingSystem.copyFrom(system, false);
    EXPECT_EQ(text, textOf(expected));

    // These two are loaded but not saved.
    const auto* maintenance = first.getDeviceData()->getMaintenanceData()->getMaintenances().front();
    EXPECT_EQ(maintenance->getMaintenanceTasks().front()->getResult(), u"ok");
    EXPECT_EQ(first.getSoftwareData()->getSoftwareList().front()->getSoftwareList().front()->getName(), u"Plugin");
}

TEST_F(Configuration, BoardsAreSortedRenumberedAndFormatted)
{
    // Numbering restarts in each block of a thousand: 2005 and 2010 become 2001 and 2002, 3007
    // becomes 3001 and 0 becomes 1.
    m_morrin.addHwItem(&newBoard(2005, u"A", 123456789));
    m_morrin.addHwItem(&newBoard(3007, u"B", 12345678));
    m_morrin.addHwItem(&newBoard(2010, u"C"));
    m_morrin.addHwItem(&newBoard(0, u"D[1,2]"));
    HwBoardDescItem& board = m_boards.back();
    board.setPartChangeIndexMajor(3);
    board.setPartChangeIndexMinor(7);
    // Short and negative values test the formatting: month 4 is padded to 04, index 3 and 7 become
    // 03.07, and no -1 reaches the expected element.
    board.setProductDate(u"2019-4-7");
    board.setReadCode(-1);
    board.setParentId(-1);

    const std::string text = m_morrin.getDevFp(true);
    EXPECT_THAT(text, HasSubstr(R"(<Hardware id="1" productId="0" partNumber="1234.5678.02" sn="123456" )"
                                R"(partChangeIndex="03.07" hardwareCode="0" productDate="2019-04-07" name="D" )"
                                R"(externConnected="false"/>)"));
    std::string order;
    const CDeviceFootprint footprint = parsed(text);
    // Written as name, id and serial number. A's nine digits are cut to the first six, while B's
    // eight stay.
    for (const CHardware& hardware : footprint.hardwareData.hardwareList)
        order += narrow(hardware.name.text() + hardware.id.text() + u':' + hardware.sn.text() + u' ');
    EXPECT_EQ(order, "D1:123456 A2001:123456 C2002:123456 B3001:12345678 ");
    // Renumbering also changes the caller's item, not just the text.
    EXPECT_EQ(m_boards.front().getId(), 2001u);
}

TEST_F(Configuration, NullItemsAreSkipped)
{
    DevFpSoftwareDataDescItem software;
    software.addSoftware(nullptr);
    m_morrin.setSoftwareData(&software);
    m_morrin.setProductList({nullptr});
    m_morrin.addHwItem(nullptr);
    m_morrin.addHwItem(&newBoard(5, u"Main"));
    m_morrin.addConnectedDevItem(nullptr, {});
    EXPECT_EQ(m_errors.take(), "Attention: adding NULL to m_hwDescItems\nAttention: added NULL to m_hwDescItems\n"
                               "Attention: adding NULL to m_hwDescItems\n");
    // addHwItem reports a null board yet keeps it, while addConnectedDevItem adds nothing.
    EXPECT_THAT(m_morrin.getHwBoardDescItems(), ElementsAre(nullptr, &m_boards.back()));

    EXPECT_THAT(save(), StartsWith(m_history));
    const std::string unchanged = save();
    EXPECT_THAT(unchanged, StartsWith(m_target));
    EXPECT_EQ(parsed(contentOf(unchanged)).hardwareData.hardwareList.size(), 1u);

    m_morrin.loadFile(unchanged, false);
    // Loading gives ownership to the caller; the last board is the loaded one, behind the two
    // entries already there. Its id equals that of the board it was saved from, hence the report,
    // but with false it is added all the same.
    const std::unique_ptr<HwBoardDescItem> board(m_morrin.getHwBoardDescItems().back());
    const std::unique_ptr<DevFpDeviceDataDescItem> device(m_morrin.getDeviceData());
    const std::unique_ptr<DevFpSoftwareDataDescItem> loadedSoftware(m_morrin.getSoftwareData());
    EXPECT_EQ(m_morrin.getHwBoardDescItems().size(), 3u);
    EXPECT_EQ(m_errors.take(), "CMorrin::fillHardwareDataFromFootprint: <Hardware> id muss eindeutig sein!\n");
}

TEST_F(Configuration, BlankItemsDoNotFloodTheHistory)
{
    DevFpSoftwareDescItem package;
    DevFpSoftwareDataDescItem software;
    software.addSoftware(&package);
    m_morrin.setSoftwareData(&software);
    auto maintenanceData = std::make_unique<DevFpMaintenanceDataDescItem>();
    maintenanceData->setMaintenances({new DevFpMaintenanceDescItem});
    m_device.setMaintenanceData(maintenanceData.release());
    HwBoardDescItem& board = newBoard(1, u"Main");
    board.setProgrammableParts({new HwProgrammablePartDescItem, nullptr});
    m_morrin.addHwItem(&board);

    EXPECT_THAT(save(), StartsWith(m_history));
    // The blank items must compare as equal to what was stored of them, or repeated saves would
    // keep adding history files.
    EXPECT_THAT(save(), StartsWith(m_target));
}

TEST_F(Configuration, ConnectedDevicesGetAFootprintAndAreCarriedOver)
{
    HwBoardDescItem& main = newBoard(1, u"Multiplier");
    m_morrin.addConnectedDevItem(&main, {nullptr, &newBoard(2, u"Doubler")});
    CDeviceFootprint first = parsed(contentOf(save()));
    EXPECT_TRUE(first.verifyChecksum());
    ASSERT_EQ(first.connectedDeviceList.size(), 1u);
    const CConnectedDevice& device = first.connectedDeviceList.front();
    EXPECT_THAT(narrow(device.deviceData.deviceId.text()), StartsWith("1234.5678K02-123456-"));
    // Joined to check two values at once: generatedBy is the type of the main device, the device
    // type is the board name.
    EXPECT_EQ(device.generatedBy.text() + device.deviceData.type.text(), u"TMultiplier");
    EXPECT_EQ(device.hardwareData.hardwareList.size(), 2u);

    // A device given as text is never compared, so exchanging it is no change.
    main.setSn(654321);
    EXPECT_THAT(save(), StartsWith(m_target));

    // A change that counts is needed to store a new footprint. It lists the device now numbered
    // 654321 and carries over the one numbered 123456.
    m_device.setProductDate(u"2001-01-01");
    const std::string path = save();
    EXPECT_TRUE(isWellFormed(contentOf(path)));
    CDeviceFootprint second = parsed(contentOf(path));
    EXPECT_TRUE(second.verifyChecksum());
    EXPECT_EQ(second.connectedDeviceList.size(), 2u);

    // Altering the stored file rules it out as a source: the next footprint no longer carries over
    // the device numbered 123456.
    setContent(path, replaced(contentOf(path), "Doubler", "Tripler"));
    EXPECT_THAT(contentOf(save()), Not(HasSubstr("K02-123456-")));
}

TEST_F(Configuration, SynchronisingAppendsOnlyUnknownDevices)
{
    const auto withDevices = [](std::initializer_list<const char*> ids, const char* box) {
        CDeviceFootprint footprint;
        for (const char* id : ids) {
            footprint.connectedDeviceList.emplace_back().deviceData.deviceId.setValue(id);
            footprint.connectedDeviceList.back().boxNumber.setValue(box);
        }
        return footprint;
    };
    CComparatorRules rules;
    CQ7HistoryComparatorRulesFactory().fillRules(rules);
    CDeviceFootprint current = withDevices({"B", "C"}, "new");
    CMorrin::syncConnectedDevices(withDevices({"A", "B"}, "old"), current, rules);

    WideText devices;
    for (const CConnectedDevice& device : current.connectedDeviceList)
        devices += device.deviceData.deviceId.text() + device.boxNumber.text();
    // A and B come first and keep their old box; B in the current footprint is recognised in spite
    // of its other box, so C alone is appended.
    EXPECT_EQ(devices, u"AoldBoldCnew");
}

TEST_F(Configuration, FaultyItemsAreReportedAndThrownOnlyOnRequest)
{
    // UINT32_MAX counts as an id that was not set.
    HwBoardDescItem& board = newBoard(UINT32_MAX, u"External");
    board.setProductDate(u"2019-x-7");
    auto part = std::make_unique<HwProgrammablePartDescItem>();
    part->setPartChangeIndex(u"1.2");
    board.setProgrammableParts({part.release()});
    m_morrin.addConnectedDevItem(&board, {});
    DevFpProductDescItem product;
    m_morrin.setProductList({&product, &product});

    // With false the run goes on after a fault, so one call reports the four of them, and the
    // malformed date is left out of the text.
    EXPECT_THAT(m_morrin.getDevFp(false), Not(HasSubstr("productDate")));
    EXPECT_EQ(m_errors.take(), "CMorrin::setHardwareData(): product->id must be unique\n"
                               "CMorrin::fillCHardwareFromDescItem(): id must be set\n"
                               "CMorrin::assertValidDate: CMorrin::fillCHardwareFromDescItem(): productDate not valid "
                               "may only be empty or match pattern yyyy-mm-dd\n"
                               "CMorrin::assertValidPartChangeIndex: programmablePart->partChangeIndex may only be "
                               "empty or match pattern dd.dd\n");
    EXPECT_THROW(save(), CMorrinException);
    EXPECT_THAT(filesIn(m_target), ElementsAre());
}

TEST_F(Configuration, FaultyFilesAreReportedAndThrownOnlyOnRequest)
{
    const std::string inFile = "CMorrin::Error in file " + m_target + "/in.xml: ";
    const std::string notValid = "\" not valid";
    const std::string indexCheck = "CMorrin::assertValidPartChangeIndex: ";
    const std::string indexForm = " partChangeIndex may only be empty or match pattern dd.dd";
    const std::string duplicate = "CMorrin::fillHardwareDataFromFootprint: <";
    // What is replaced, by what, the report, and what follows it when nothing is thrown.
    const std::array<std::string, 4> cases[] = {
        {"P-S-C", "", inFile + "DeviceData:DeviceID is required but is empty"},
        {"01.00", "1.0", inFile + "DeviceData:PartChangeIndex \"1.0" + notValid},
        {" type=\"T\"", "", inFile + "DeviceData:Type is required but empty"},
        {"2015-02-02", "2015-2-2", inFile + "DeviceData:ProductDate \"2015-2-2" + notValid},
        {"final", "", inFile + "DeviceData:TestInstruction:Name is empty"},
        {"2018-01-01", "1.1.18", inFile + "DeviceData:Maintenance:maintenanceDate \"1.1.18" + notValid},
        {"2017-03-07", "soon", inFile + "ServiceData:ServiceDate \"soon" + notValid},
        {"Firmware", "", inFile + "Software:Name is required but empty"},
        {"5555.6666.00", "55556666.00", inFile + "Software:PartNumber \"55556666.00" + notValid},
        {"05.00", "5", inFile + "Software:PartChangeIndex \"5" + notValid},
        {" id=\"1\"", "", "CMorrin::assertNotEmpty: <Hardware 2 of 0> id may not be empty"},
        {"Synth", "Synth[", "CMorrin::assertNotEmpty: <Hardware 2 of 1> name may not be empty"},
        {"100001", "10x", "<Hardware 2 of 0> sn has invalid Syntax"},
        {"03.07", "3x.07", indexCheck + "<Hardware 2 of 0>" + indexForm, "Error converting 3x to long: endptr: x\n"},
        {"02.00", "2", indexCheck + "<ProgrammablePart>" + indexForm},
        {" id=\"2\"", " id=\"1\"", duplicate + "Hardware> id muss eindeutig sein!"},
        {"<Product ", "<Product id=\"7\"/>\n<Product ", duplicate + "Product> id muss eindeutig sein!"},
    };
    // Each case spoils one piece of text in a valid file, which is then loaded twice: first with
    // reports alone, then with exceptions.
    for (const auto& [from, to, report, sequel] : cases) {
        const std::string path = fileWith(replaced(fullFootprint, from, to));
        Loader().loadFile(path, false);
        EXPECT_EQ(m_errors.take(), report + '\n' + sequel);
        try {
            Loader().loadFile(path, true);
            ADD_FAILURE() << "not thrown: " << report;
        } catch (const CMorrinException& exception) {
            EXPECT_EQ(exception.getMessage(), report);
        }
        // The assert functions print a further line when they throw; the other reports stand
        // alone. rfind from 0 tests for the prefix.
        const bool isCheck = report.rfind("CMorrin::assert", 0) == 0;
        EXPECT_EQ(m_errors.take(), report + (isCheck ? "\nThrowing CMorrinException\n" : "\n"));
    }
}

TEST_F(Configuration, EachLoadAddsTheItemsOfItsOwnFileOnly)
{
    Loader loader;
    loader.loadFile(fileWith(fullFootprint), true);
    // Frees the data items before the next load puts others in their place; the boards stay and
    // add up.
    loader.takeDataItems();
    loader.loadFile(m_target + "/missing.xml", false);
    EXPECT_THAT(m_errors.take(), StartsWith("load file error, " + m_target + "/missing.xml\n"));
    EXPECT_EQ(loader.getHwBoardDescItems().size(), 2u);
    loader.takeDataItems();

    // Ends without the closing tags. The read fails at the end of input, but what was read until
    // then is still turned into items.
    loader.loadFile(fileWith(R"(<DeviceFootprint>
<HardwareData>
<HardwareList>
<Hardware id="3" name="Board[3,2]" sn="1234567" partNumber="1111.2222.01, 3333.4444.02">
<ProgrammableParts>
<ProgrammablePart name="FPGA"/>
</ProgrammableParts>
</Hardware>
)"),
                    false);
    EXPECT_THAT(m_errors.take(), StartsWith("read file error, " + m_target + "/in.xml\n"));
    ASSERT_EQ(loader.getHwBoardDescItems().size(), 3u);
    const HwBoardDescItem& board = *loader.getHwBoardDescItems().back();
    EXPECT_EQ(board.getName(), u"Board");
    // The second number in the brackets; the name loses them, but the programmable part keeps the
    // full text.
    EXPECT_EQ(board.getVariantOption(), 2);
    EXPECT_EQ(board.getSn(), 123456);
    // The second part number of the attribute, without its last two digits.
    EXPECT_EQ(board.getPartNumber(1), 33334444);
    EXPECT_EQ(board.getMaintenanceData(), nullptr);
    EXPECT_EQ(board.getProgrammableParts().front()->getBoardName(), u"Board[3,2]");
    EXPECT_EQ(board.getProgrammableParts().front()->getExtraText1(), u"2.3 min");
}
