/*
 * Brings the whole hardware layer up on a virtual board and checks what it finds, loads, reports
 * and releases. The tests plug in modules, break parts of the board or choose the user's answer to
 * message pages, then start the layer and look at the return code, the pages, the board records
 * and the accesses that reached the board. The board outlives the layer, so its contents and
 * faults carry over from one start to the next within a test. Open handles and register writes
 * show whether a failed or finished start left something behind.
 */
#include "GeneratorFixture.h"

#include "diagnosis/HwFanControl.h"

#include <bench/VirtualDaemon.h>
#include <hal/IHwCommonCmdsIfc.h>
#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/repository/CHwHalStateMachine.h>
#include <hal_common/repository/HalErrors.h>
#include <taliq/TAVUtility.h>
#include <testing/Wait.h>

#include <QFile>

namespace VqTolm {
namespace {

using namespace Testing;
using BringUp = GeneratorFixture;
using Platform::PciRequest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::uint32_t fanControlRegister = 0x3008;
constexpr unsigned startUpImageRegister = 76;

std::string textOf(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST_F(BringUp, FindsTheBoardsLoadsTheFpgasAndCanBeRepeated)
{
    startLayerOnBoard(HwHalStateInitial);
    // The second round follows an exit on the same repository, the third one a complete stop of
    // the layer.
    for (const char* round : {"first", "on the same repository", "on a new one"}) {
        SCOPED_TRACE(round);
        // The name of the round serves as the file's content, so finding it in the loader proves
        // that the FPGA was loaded again in this round.
        const QByteArray bitstream = round;
        writeFile(bootFile("adu_pel_mod_01_03_04.bit"), bitstream);
        // Cleared so that the 0x02AE expected below has to be written anew. The 0x0708 after it is
        // reported as version 07.08.00 of the SIO-FPGA.
        board.fifo().setValue(3, startUpImageRegister, 0);
        board.fifo().setValue(1, 128, 0x0708);
        ASSERT_EQ(repository().initIfc(HwHalStateFullHardware), 0);

        // A complete set of boards raises no message page and no error text.
        EXPECT_THAT(pages(), IsEmpty());
        EXPECT_EQ(takeErrors(), "");
        EXPECT_FALSE(repository().isSimulation());
        EXPECT_EQ(TAVUtility::getPravelFamily(), 4u);
        EXPECT_TRUE(board.isMapped());
        EXPECT_TRUE(repository().getInterruptController()->isInterruptHanderInstalled(HwEInterruptDevice::PelIfb));
        EXPECT_EQ(textOf(board.fpgaLoader().bitstream(3)), round);
        EXPECT_EQ(textOf(board.fpgaLoader().bitstream(1)), "serial");
        EXPECT_EQ(commands().getHardwareConfiguration({}, 0),
                  "FSYN 5100.1201.02 03.04 000324,SIO-FPGA 07.08.00 ,MWIF 5100.1301.02 03.04 000340,"
                  "TMO 5100.1701.02 03.04 000325,DMA 5100.1801.02 03.04 000352,DET 5100.1901.02 03.04 000376,"
                  "FILT 5100.2001.02 03.04 000360,IFBO 5100.1001.02 03.04 000320,COM-FPGA 02.05.00 ,"
                  "ADU 5100.1101.02 03.04 000332,MOD-FPGA 00.00.00 ");
        EXPECT_TRUE(repository().getHwVariantEeprom(HwEDeviceBoard::DET, 0, 0));
        EXPECT_EQ(board.fifo().value(3, startUpImageRegister), 0x02AE);
        ASSERT_TRUE(repository().getHwFanControl());
        EXPECT_TRUE(repository().getHwFanControl()->running());
        EXPECT_EQ(board.registers().value(fanControlRegister), 0x555u);

        repository().exitIfc();
        EXPECT_FALSE(repository().getHwFanControl());
        // The fan register does not go back to zero on exit but to 0x55, from 0x555 while the
        // control runs.
        EXPECT_EQ(board.registers().value(fanControlRegister), 0x55u);
        EXPECT_FALSE(board.isMapped());
        EXPECT_FALSE(repository().getHwVariantEeprom(HwEDeviceBoard::DET, 0, 0));
        EXPECT_FALSE(repository().getHwVariantEeprom(HwEDeviceBoard::MBRD, 0, 0));
        // Back to the initial state, so that the next round can go to full hardware once more.
        repository().initIfc(HwHalStateInitial);
        if (bitstream == "on the same repository") {
            stopLayer();
            // No handle may stay open once the layer is gone; the new layer then starts on the
            // same board.
            EXPECT_EQ(board.openHandles(), 0);
            startLayerOnBoard(HwHalStateInitial);
        }
    }
}

TEST_F(BringUp, EveryModuleIsRecordedAtItsPlace)
{
    plugIn(328, "DCON", 5100'1401);
    // This part number is unknown. It causes an error text, but the module is still recorded at
    // slot 101.
    plugIn(333, "MOD", 12345);
    plugIn(356, "HPA_2", 777);
    plugIn(364, "DOUB_2", 5100'2402);
    plugIn(368, "PMOD");
    plugIn(372, "SWI");
    plugIn(detectorDevice, "DET", 5100'1902);
    plugIn(380, "ocxo");
    ASSERT_EQ(bringUp(), 0);

    QStringList found;
    for (int slot = 0; slot < BoardSlot::count; ++slot) {
        const HwSBoardRecord& record = repository().getBoardRecordTable()[slot];
        // Written as slot@bus slot/device:variant. The part number 5100.1902 of the detector gives
        // 105@14/376:2, and the DOUB_2 with 5100.2402 ends in 2 as well.
        if (repository().isBoardPresent(slot))
            found += QString::asprintf("%d@%u/%d:%u", slot, record.busSlot, record.word1, record.identity[0]);
    }
    // The module plugged in as 380 gets no row.
    EXPECT_EQ(found.join(' '), "96@0/0:1 97@1/324:1 98@3/332:1 99@2/328:1 101@3/333:1 103@1/325:1 104@8/352:1 "
                               "105@14/376:2 106@11/364:2 107@10/360:1 108@9/356:1 109@12/368:1 110@13/372:1 "
                               "115@5/340:1");
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("Unknown partnumber 12345 for assembly MOD."), Not(HasSubstr("777"))));
    // Both names have to lead to the same EEPROM object, not just to equal contents.
    EXPECT_EQ(commands().getHardwareConfiguration("DOUB", 0), "DOUB 5100.2402.02 03.04 000364");
    EXPECT_EQ(repository().getHwVariantEeprom(HwEDeviceBoard::MBRD, 0, 0),
              repository().getHwVariantEeprom(HwEDeviceBoard::MWIF, 0, 0));

    std::vector<std::uint32_t> announced;
    for (const Bench::DriverRequest& request : board.requests()) {
        if (request.code == PciRequest::SerialDeviceInfo)
            announced.insert(announced.end(), {readField<std::uint32_t>(request.input, 0), request.input.at(4)});
    }
    EXPECT_THAT(announced, ElementsAre(115, 5, 104, 8));
}

TEST_F(BringUp, StepAttenuatorIsFoundByItsTestPointAndNamedAfterTheDoubler)
{
    // Each call is a full start and stop of the layer. The test point and the plugged modules stay
    // on the board in between.
    const auto attenuatorsFound = [] {
        EXPECT_EQ(bringUp(), 0);
        const QString names = hardwareList(0).filter("ATT").join(' ');
        EXPECT_NE(commands().writeDeviceFootprint({}, nullptr), "");
        stopLayer();
        return names;
    };
    const auto setTestPoint = [&](double volts) {
        // The voltage is divided by 5.095 before it is set at the input, so the callers can give
        // the value at the test point itself.
        board.diagnosis().setVoltage(Bench::VirtualDiagnosis::Multiplexer::InterfaceBoard, 32 + 6, volts / 5.095);
    };

    setTestPoint(4.9);
    EXPECT_EQ(attenuatorsFound(), "");
    std::vector<std::uint16_t> controlWords;
    // The log belongs to the board, so the transfers can still be read after the layer has
    // stopped.
    for (const Bench::SerialTransfer& transfer : board.serialBus().transfers()) {
        if (transfer.device == microwaveInterfaceDevice && transfer.subAddress == 6)
            controlWords.insert(controlWords.end(), transfer.words.begin(), transfer.words.end());
    }
    // The 11 is sent once and followed by zeros, so the control word is not left set after the
    // measurement.
    EXPECT_THAT(controlWords, ElementsAre(0, 0, 0, 11, 0, 0));

    // The limit lies between 4.9 and 5.1 volts. With the same voltage, plugging in a doubler
    // changes the name from ATT22 to ATT44.
    setTestPoint(5.1);
    EXPECT_EQ(attenuatorsFound(), "ATT22");
    plugIn(364, "DOUB");
    EXPECT_EQ(attenuatorsFound(), "ATT44");
    board.diagnosis().setStuck(true);
    // A measurement that does not finish counts as no attenuator, and the start still succeeds.
    EXPECT_EQ(attenuatorsFound(), "");
}

TEST_F(BringUp, ServiceClientReachesOnlyTheMicrowaveInterface)
{
    IHwRepository* layer = nullptr;
    startLayerOnBoard(HwHalStateInitial).initServiceExt(&layer);

    EXPECT_TRUE(layer->getHwVariantEeprom(HwEDeviceBoard::MBRD, 0, 0));
    EXPECT_FALSE(layer->isBoardPresent(BoardSlot::detector));
    // The object stays usable after this call, but it has given up its EEPROMs and its handles.
    layer->exitServiceExt();
    EXPECT_FALSE(layer->getHwVariantEeprom(HwEDeviceBoard::MBRD, 0, 0));
    EXPECT_EQ(board.openHandles(), 0);
}

TEST_F(BringUp, MissingDriverEndsTheProcess)
{
    board.setDriverPresent(false);
    // The return value does not matter here: the exit is noted by the virtual desktop and the test
    // goes on.
    bringUp();

    EXPECT_THAT(pages(), ElementsAre(HasSubstr("Error: Can't open pci driver")));
    EXPECT_TRUE(desktop.exitCode());
    EXPECT_THAT(board.registers().writes(), IsEmpty());
}

TEST_F(BringUp, FailedMappingIsReturnedWhenSimulationIsRefused)
{
    board.setFailing(PciRequest::MapWindow);
    desktop.answerWith(Button::Cancel);

    EXPECT_EQ(bringUp(), HalError::pciMappingFailed);
    EXPECT_THAT(pages(), ElementsAre(AllOf(HasSubstr("<ul><li><code>PEL Interface Board</code></li><h3"),
                                           HasSubstr("simulate complete equipment"))));
    // The state machine has moved on to full hardware although the start failed, so the state
    // alone does not tell whether the hardware works.
    EXPECT_EQ(CHwHalStateMachine::createHalStateMachineAccess()->getHalState(), HwHalStateFullHardware);
    EXPECT_FALSE(repository().isSimulation());
    EXPECT_FALSE(repository().getSerialBusController(0));
    EXPECT_THAT(board.registers().writes(), IsEmpty());
}

TEST_F(BringUp, FailedMappingCanGoOnInSimulation)
{
    board.setFailing(PciRequest::MapWindow);

    // The same fault as in the previous test, but without a refusal the start goes on and returns
    // 0.
    EXPECT_EQ(bringUp(), 0);
    EXPECT_TRUE(repository().isSimulation());
    EXPECT_TRUE(TAVUtility::isSimulated());
    EXPECT_TRUE(repository().isBoardInactive(BoardSlot::interfaceBoard));
    EXPECT_EQ(board.openHandles(), 0);
    // Hardware access is still handed out in simulation; it just must not reach the board's
    // registers.
    ASSERT_TRUE(repository().getHwHardwareAccess(0));
    EXPECT_THAT(board.registers().writes(), IsEmpty());
}

TEST_F(BringUp, SecondStepWithoutAWindowReadsNoVersionsAndUpdatesNothing)
{
    board.setFailing(PciRequest::MapWindow);
    EXPECT_EQ(bringUp(HwHalStateMinimumHardware), HalError::pciMappingFailed);

    // The second step succeeds even though the first one failed, so what follows has to cope
    // without a mapped window: versions read as zeros and the update is turned down.
    EXPECT_EQ(repository().initIfc(HwHalStateFullHardware), 0);
    EXPECT_EQ(commands().getHardwareConfiguration("COM-FPGA", 0), "COM-FPGA 00.00.00 ");
    EXPECT_EQ(repository().idPciFpgaUpdate(), HalError::jtagChainNotCreated);
    EXPECT_THAT(board.registers().writes(), IsEmpty());
}

TEST_F(BringUp, MissingBoardsAreSimulatedEvenWhenTheUserRefuses)
{
    pullOut(325);
    // Changing this byte is enough for the detector to count as missing although it is plugged in.
    chips[detectorDevice]->load(20, {0x55});
    // With a doubler a switch is expected too, which is why the page lists the switch although
    // none was removed.
    plugIn(364, "DOUB");
    desktop.answerWith(Button::Cancel);

    // The refusal shows in the return code, but the missing boards are set up as simulated all the
    // same.
    EXPECT_EQ(bringUp(), HalError::shutdownRequested);
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("<ul><li><code>PEL Detector</code></li><li><code>PEL Tuneable Microwave "
                                               "Oscillator</code></li><li><code>PEL Switch</code></li></ul>")));
    EXPECT_TRUE(repository().isBoardInactive(BoardSlot::detector));
    EXPECT_FALSE(repository().isBoardInactive(BoardSlot::filterBank));
    EXPECT_TRUE(hardwareList(0).contains("SWI"));
}

TEST_F(BringUp, FpgasThatStayEmptyAreReportedAndTheRestGoesOn)
{
    board.fifo().setBooted(false);
    EXPECT_EQ(bringUp(), 0);
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("PEL_MOD or PEL_SIO FPGA could not be configured!")));
    stopLayer();

    QFile::remove(bootFile("adu_pel_mod_01_03_04.bit"));
    EXPECT_EQ(bringUp(), 0);
    // The pages add up over both starts, so the second start brought one. The board is still
    // unbooted, but the missing file is reported in place of the message from the first start.
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_THAT(pages()[1], HasSubstr("Error while configuring PEL_MOD FPGA!</h3><p>(" +
                                      Pirrel().getErrorText(HalError::fpgaFileMissing).toStdString() + ")</p>"));
    EXPECT_TRUE(hardwareList(0).contains("ADU"));
}

TEST_F(BringUp, ProgressBarsComeAndGo)
{
    // The daemon has to exist before the layer starts. The client looks for it at one point in the
    // process, so an earlier search would make this test meaningless, which the check on lookups()
    // catches.
    Bench::VirtualDaemon daemon;
    ASSERT_EQ(bringUp(), 0);

    ASSERT_GT(daemon.lookups(), 0) << "The progress client looked for its daemon earlier in this process";
    // The messages arrive with a delay. The outermost bar goes last, so its removal means that the
    // list is complete.
    ASSERT_TRUE(waitUntil([&] { return daemon.messages().contains("remove:0"); }))
        << daemon.messages().join(' ').toStdString();
    // Bars are nested and removed in reverse order. Progress of an inner bar moves the outer one:
    // bar 1 at 5 takes bar 0 from 5 to 6.
    EXPECT_THAT(daemon.messages().join(' ').toStdString(),
                testing::EndsWith("create:0;Initialize Hardware create:1;Scanning Hardware create:2;Booting FPGAs "
                                  "update:0;5 update:1;0 update:2;0 update:1;0 update:0;5 update:1;5 update:0;6 "
                                  "update:2;80 update:1;80 update:0;80 update:2;100 update:1;100 update:0;100 "
                                  "remove:2 remove:1 remove:0"));
}

} // namespace
} // namespace VqTolm
