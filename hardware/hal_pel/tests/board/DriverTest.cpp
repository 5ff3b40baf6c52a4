/*
 * Checks how the layer opens, maps and releases the PCI board through its driver, and what the
 * driver interface, the register window and the controllers do on top of that. The board object
 * logs requests and register accesses, and can be told to fail, to answer or to have no driver.
 * takeRequests() reads and empties the log, so an expectation covers what happened since it was
 * last cleared. Expected lists give each request's code first and its input words after it.
 */
#include "support/BoardFixture.h"

#include <hal_common/board/HwDriverDacIf.h>
#include <hal_common/board/HwDriverInterface.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <hal_common/repository/HalErrors.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Platform::PciRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::uint32_t>;

class Driver : public BoardFixture
{
protected:
    /// Each request since the last call, as its code followed by the words of its input.
    std::vector<Words> takeRequests()
    {
        std::vector<Words> all;
        for (const Bench::DriverRequest& request : board.requests()) {
            Words words{static_cast<std::uint32_t>(request.code)};
            // The input is cut into 32-bit words, so 8 bytes of input give three entries with the
            // code in front.
            for (std::size_t offset = 0; offset < request.input.size(); offset += 4)
                words.push_back(readField<std::uint32_t>(request.input, offset));
            all.push_back(words);
        }
        // This empties the register log too, so register writes have to be checked or copied
        // before the call, as the bring-up test does.
        board.clearLogs();
        return all;
    }

    /// A layer that has been loaded but has not touched the board.
    IHwRepository& loadLayer() { return startLayerOnBoard(HwHalStateInitial); }

    const QString devicePath = R"(\\.\PCIDRIVERWDMDACIF0)";
};

TEST_F(Driver, TheMinimumBringUpOpensAndMapsTheBoardAndExitUndoesItEveryTime)
{
    // The second round opens the board again after a full exit, so a mapping or handle left behind
    // by the first would show.
    for (int round = 0; round < 2; ++round) {
        board.clearLogs();
        IHwRepository& layer = startLayerOnBoard(HwHalStateMinimumHardware);
        EXPECT_FALSE(layer.isSimulation());
        EXPECT_NE(layer.getInterruptController(), nullptr);
        EXPECT_TRUE(board.isMapped());
        const Words opening = board.registers().writesTo(0x800);
        // Guards the iterator below, which would run past the end of a shorter list. More writes
        // may follow the first four.
        ASSERT_GE(opening.size(), 4u);
        EXPECT_THAT(Words(opening.begin(), opening.begin() + 4), ElementsAre(0x202, 0x506, 0, 0));
        EXPECT_THAT(takeRequests(), ElementsAre(Words{0xA0002348, 1000}, Words{0xA0002044}, Words{0xA0002040},
                                                Words{0xA0002000, 0x13515651, 0}, Words{0xA0002334, 4}));
        stopLayer();
        EXPECT_FALSE(board.isMapped());
        EXPECT_EQ(board.openHandles(), 0);
    }
    EXPECT_TRUE(desktop.boxes().empty());
}

TEST_F(Driver, AMissingDriverEndsTheProcessAfterABox)
{
    board.setDriverPresent(false);
    EXPECT_EQ(loadLayer().initIfc(HwHalStateMinimumHardware), HalError::driverNotStarted);
    ASSERT_EQ(desktop.boxes().size(), 1u);
    EXPECT_EQ(desktop.boxes()[0].text, "Can't open pci driver " + devicePath + "!\nThe firmware will be aborted!");
    // value_or(0) makes a process that was not ended fail here too, just as one that ended with 0.
    EXPECT_NE(desktop.exitCode().value_or(0), 0);
}

TEST_F(Driver, AFailedMappingIsReportedAndLeavesNoWindow)
{
    // When the window cannot be mapped, the hardware access, serial bus controller and timer
    // administration must all be null, and no register may have been written.
    board.setFailing(PciRequest::MapWindow);
    EXPECT_EQ(loadLayer().initIfc(HwHalStateMinimumHardware), HalError::pciMappingFailed);
    EXPECT_EQ(repository().getHwHardwareAccess(0), nullptr);
    EXPECT_EQ(repository().getSerialBusController(0), nullptr);
    EXPECT_EQ(repository().getTimerAdministration(0), nullptr);
    EXPECT_TRUE(board.registers().writes().empty());
}

TEST_F(Driver, AnotherModelsBoardIsOpenedButLeftAlone)
{
    // With these ids the start still succeeds and keeps one handle open, but it offers no hardware
    // access.
    board.setIds(instrumentVendorId, 0x1311);
    EXPECT_EQ(loadLayer().initIfc(HwHalStateMinimumHardware), 0);
    EXPECT_EQ(board.openHandles(), 1);
    EXPECT_EQ(repository().getHwHardwareAccess(0), nullptr);
}

TEST_F(Driver, AServiceExtensionGetsTheWindowAndGivesTheDriverBack)
{
    // The layer has not touched the board yet, so the mapping seen below is the work of
    // initServiceExt().
    IHwRepository& layer = loadLayer();
    for (int round = 0; round < 2; ++round) {
        layer.initServiceExt(nullptr);
        EXPECT_TRUE(board.isMapped());
        layer.exitServiceExt();
        EXPECT_FALSE(board.isMapped());
        EXPECT_EQ(board.openHandles(), 0);
    }
}

TEST_F(Driver, ListOperationsBecomeTheirRequests)
{
    HwDriverInterface& driver = *startOnBoard().getHwDriverInstance(0);
    const SERIAL_DEVICE_INFO info{115, 5, 0x54};
    // listModeDataNew() and phaseSettingsNew() both send these twelve words; their requests differ
    // in the code alone.
    const STRUCT_LISTMODE_DATA_NEW entry{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    // The four bytes form a little-endian 77, which has to come out in index.
    board.setAnswer(PciRequest::ListGetIndex, {77, 0, 0, 0});
    std::uint32_t index = 0;

    // The chain stops at the first false, so a failing call also leaves the later requests out of
    // the list below.
    EXPECT_TRUE(driver.serialBusInitDeviceInfo(&info) && driver.listModeDataNew(&entry) &&
                driver.phaseSettingsNew(&entry) && driver.listModeDataRemove(1) && driver.listModeMode(1, 7) &&
                driver.listModeTimerId(1, 3) && driver.listModeGetIndex(4, &index) &&
                driver.listModeSetStartStopIndex(2, 10, 20) && driver.listModeSetNextStep(2, true) &&
                driver.listModeSetNextIndex(2, 15) && driver.listModeStart(5));
    EXPECT_EQ(index, 77u);
    // These queries cause no request, as the list below shows, so the answer comes from what
    // listModeStart() and listModeStop() left behind on this side of the driver.
    EXPECT_TRUE(driver.isListModeRunning(5));
    EXPECT_FALSE(driver.isListModeRunning(4) || driver.isListModeRunning(6));
    EXPECT_TRUE(driver.listModeStop(5));
    EXPECT_FALSE(driver.isListModeRunning(5));
    EXPECT_THAT(takeRequests(),
                ElementsAre(Words{0xA00027AC, 115, 5, 0x54}, Words{0xA00027B8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                            Words{0xA00027D8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, Words{0xA00027BC, 1},
                            Words{0xA00027C0, 1, 7}, Words{0xA00027C4, 1, 3}, Words{0xA00027C8, 4},
                            Words{0xA00027CC, 2, 10, 20}, Words{0xA00027D0, 2, 1}, Words{0xA00027D4, 2, 15},
                            Words{0xA00027B0, 5}, Words{0xA00027B4, 5}));

    // The same call succeeded above, so the false comes from the refused request.
    board.setFailing(PciRequest::ListMode);
    EXPECT_FALSE(driver.listModeMode(1, 7));
}

TEST_F(Driver, TheDacInterfaceAsksForBar4OnceAndChecksPhaseSettings)
{
    // The board's answer is kept while the layer is loaded; a new layer asks again.
    for (const std::uint8_t driverData : {9, 10}) {
        // Ends the layer of the round before, and with it the answer kept from the board;
        // otherwise the second round would still see 9 instead of 10.
        stopLayer();
        HwDriverDacIf driver(&startOnBoard({}, {{"KernelMisc", "DacIfBar4Address", "0x1234"}}), devicePath);
        VqPciSGetDacIfBAR4Info info{};
        EXPECT_FALSE(driver.getBar4Info(&info)) << "a closed device's silence must not be kept or stored";
        board.setAnswer(PciRequest::DacIfGetBar4Info, {0, 0, 0, 0x30, driverData});
        ASSERT_EQ(driver.createDriverInstance(), 0);
        EXPECT_TRUE(driver.getBar4Info(&info));
        // The address comes from the DacIfBar4Address setting, not from the board's answer, which
        // starts with 0, 0, 0 and 0x30. The driver data does come from the board.
        EXPECT_EQ(info.bar4Address, 0x1234u);
        EXPECT_EQ(info.driverData[0], driverData);
        EXPECT_THAT(takeRequests(), ElementsAre(Words{0xA0002034}, Words{0xA0002348, 1000}));

        // In words[4] 999 is refused and 1000 accepted. The one 0xA0002258 request below carries
        // 1000, so refused settings are not sent.
        tag_VqPciStructPhaseSettings settings{{0, 0, 0, 0, 999, 0, 0}};
        EXPECT_FALSE(driver.phaseSettings(&settings));
        settings.words[4] = 1000;
        EXPECT_TRUE(driver.phaseSettings(&settings));
        EXPECT_THAT(takeRequests(),
                    ElementsAre(Words{0xA00024B4}, Words{0xA0002258, 0, 0, 0, 0, 1000, 0, 0}, Words{0xA00024B0}));
    }
}

TEST_F(Driver, TheWindowAccessesRegistersWithTheirWidthAndTracesWords)
{
    startOnBoard();
    const TemporaryFolder folder;
    const QByteArray tracePath = folder.path("trace.txt").toLocal8Bit();
    window().SetPciTraceFileName(tracePath);
    // This name is too long and must be refused: the trace still goes to the first path.
    window().SetPciTraceFileName(std::string(260, 'x').c_str());
    window().EnablePciTrace(true);

    // Memory is little-endian, so 0x11223344 puts 0x44 at 0x100. The word 0xBEEF at 0x102 turns
    // the register into 0xBEEF3344, and the byte 0x55 at 0x101 into 0xBEEF5544; hence the word
    // 0x5544 at 0x100 and the byte 0xBE at 0x103.
    std::uint32_t block[] = {0x11223344, 0xAB};
    window().writeMemory(0x100, block, 8);
    window().writeWord(0x102, 0xBEEF);
    window().writeByte(0x101, 0x55);
    std::uint16_t word = 0;
    std::uint8_t byte = 0;
    window().readWord(0x100, &word);
    window().readByte(0x103, &byte);
    EXPECT_EQ(word, 0x5544);
    EXPECT_EQ(byte, 0xBE);
    EXPECT_EQ(window().registerValue(0x100), 0xBEEF5544);

    using Write = Bench::RegisterWrite;
    // The 8-byte block arrives as two 32-bit writes, while the word and the byte keep their widths
    // of 2 and 1.
    EXPECT_THAT(board.registers().writes(), ElementsAre(Write{0x100, 0x11223344}, Write{0x104, 0xAB},
                                                        Write{0x102, 0xBEEF, 2}, Write{0x101, 0x55, 1}));
    // Every board that the process opens gets a base address of its own.
    const unsigned long long base = board.registers().address();
    ASSERT_EQ(window().getVirtualBaseAddress(), base);
    // The trace holds the block's two words and the read by registerValue(). The 16-bit and 8-bit
    // accesses leave no line.
    EXPECT_EQ(readFile(tracePath),
              QString::asprintf("WRITING:     ADDR: 0x%08llx   SIZE: 0x00000008   DATA: 0x11223344\n"
                                "             ADDR: 0x%08llx                  DATA: 0x000000ab\n"
                                "READING:     ADDR: 0x%llx     DATA: 0xbeef5544\n",
                                base + 0x100, base + 0x104, base + 0x100)
                  .toLatin1());
}

TEST_F(Driver, APollEndsOnItsConditionOrSignalsATimeOut)
{
    startOnBoard();
    // 0x16 has bit 4 set and bit 0 clear, so both polls end at their first read, which makes two
    // reads in all.
    board.registers().stick(0x40, 0x16);
    std::uint32_t value = 0;
    window().pollNZReg(0x40, 0x10, &value);
    window().pollZReg(0x40, 0x01);
    EXPECT_EQ(value, 0x16u);
    EXPECT_EQ(board.registers().readCount(0x40), 2u);
    EXPECT_EQ(takeErrors(), "");

    board.clearLogs();
    // Bit 4 never clears, so the poll gives up after 400001 reads and reports the register and the
    // mask in decimal, 64 and 16.
    window().pollZReg(0x40, 0x10);
    EXPECT_EQ(board.registers().readCount(0x40), 400001u);
    EXPECT_THAT(takeErrors(),
                HasSubstr("polling register 64 with mask 16 on Unknown ! The system hangs in mehtod pollZReg!"));
}

TEST_F(Driver, ControllersLiveAsLongAsTheyAreReferenced)
{
    HwSerialBusInterface* first = startOnBoard().getSerialBusController(0);
    first->setSerialBusClock(HwESerialBusClock::Clock8MHz, 0);
    // Adds a second reference. The first delete leaves 1 and the controller keeps its clock; the
    // next leaves 0 and ends it. One more delete stays at 0 rather than wrapping around.
    EXPECT_EQ(window().createSerialBusControllerInstance(), 0);
    EXPECT_EQ(window().deleteSerialBusControllerInstance(), 1u);
    EXPECT_EQ(window().getSerialBusControllerInstance()->getSerialBusClock(0), HwESerialBusClock::Clock8MHz);
    EXPECT_EQ(window().deleteSerialBusControllerInstance(), 0u);
    EXPECT_EQ(window().deleteSerialBusControllerInstance(), 0u);
    // Asking again gives a new controller, hence the initial clock instead of 8 MHz.
    EXPECT_EQ(window().getSerialBusControllerInstance()->getSerialBusClock(0), HwESerialBusClock::Initial);
    EXPECT_EQ(repository().getSerialBusController(-1), nullptr);
    EXPECT_EQ(repository().getHwHardwareAccess(4), nullptr);
}

TEST_F(Driver, InSimulationTheWindowIsMemoryAndTheBoardIsNotTouched)
{
    IHwRepository& layer = startLayer();
    window().writeReg(14360, 7);
    window().writeReg(14364, 7);
    // 14360 keeps what is written, while 14364 reads as 0 after a write of the same 7.
    EXPECT_EQ(window().registerValue(14360), 7u);
    EXPECT_EQ(window().registerValue(14364), 0u);
    // 7 with the mask 7 is not zero, so the condition is unmet; in simulation the poll must end
    // without an error all the same.
    window().pollZReg(14360, 7);
    EXPECT_EQ(takeErrors(), "");

    HwDriverInterface* second = layer.getHwDriverInstance(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(dynamic_cast<HwDriverInterface*>(layer.getHwDriver(1)), second);
    // In simulation a start reports success, yet the list does not count as running afterwards.
    EXPECT_TRUE(second->listModeStart(0));
    EXPECT_FALSE(second->isListModeRunning(0));
    EXPECT_EQ(layer.getHwDriverInstance(4), nullptr);
    EXPECT_EQ(window().unmapPciSpace(), 1);
    EXPECT_EQ(board.openHandles(), 0);
}

} // namespace
} // namespace VqTolm
