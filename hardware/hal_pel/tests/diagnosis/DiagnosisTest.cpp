#include "support/BoardFixture.h"

#include <hal_common/diagnosis/HwDiagnose.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>
#include <testing/ManualClock.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Bench::SlotWrite;
using Converter = Bench::VirtualDiagnosis;
using Mux = Converter::Multiplexer;
using Write = Bench::RegisterWrite;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double tolerance = 0.001;

class Diagnosis : public BoardFixture
{
protected:
    ~Diagnosis() override { stopLayer(); }

    void start(std::initializer_list<HwEBguDevice> boardSlots = {96, 97, 98, 99, 104})
    {
        diagnosis = dynamic_cast<HwDiagnose*>(startOnBoard(boardSlots).getHwDiagnose());
        clock.emplace();
        board.clearLogs();
    }

    int measure(const char* name, int path = 0)
    {
        return diagnosis->diagpoint_measure(name, path, &value, HwEDiagSettingMux4::Standard,
                                            HwEDiagSettingMux1::Standard);
    }

    QString remoteReading(const char* name)
    {
        return std::unique_ptr<CDbDataTypeString>(diagnosis->diagMeasRemote(name, 0))->getValStringQ();
    }

    QStringList catalogue(int path)
    {
        QStringList names;
        std::unique_ptr<CDbDataTypeNString>(diagnosis->diagMeasIdCat(path))->getValNStringQ(names);
        return names;
    }

    std::optional<ManualClock> clock;
    HwDiagnose* diagnosis = nullptr;
    double value = 7.0;
};

TEST_F(Diagnosis, APointIsSelectedConvertedTwiceAndSwitchedOff)
{
    start();
    board.diagnosis().setVoltage(Mux::InterfaceBoard, 9, 0.4);
    EXPECT_EQ(measure("DIAG_IFBRD_TEMP"), 0);
    EXPECT_NEAR(value, 0.49, tolerance);
    EXPECT_THAT(board.registers().writes(),
                ElementsAre(Write{0x2010, 9}, Write{0x1810, 0}, Write{0x1808, 1}, Write{0x1808, 1}, Write{0x2010, 0},
                            Write{0x1400, 0xC18B0000}, Write{0x1400, 0xC2040000}, Write{0x1400, 0xC3180000}));
    EXPECT_EQ(clock->slept(), std::chrono::milliseconds(5));
}

TEST_F(Diagnosis, EachBoardIsReachedThroughItsMultiplexerAndMeasuredAgainstItsGround)
{
    start();
    board.diagnosis().setVoltage(Mux::Synthesis, 8, 0.1);
    board.diagnosis().setVoltage(Mux::AlcDdsUnit, 256, -0.2);
    const struct
    {
        const char* name;
        Mux mux;
        unsigned word;
        double volts;
        double reading;
        std::vector<std::uint32_t> wideRange;
    } cases[] = {
        {"DIAG_FSYN_VCO_PRETUNE", Mux::Synthesis, 69, 3.0, 3.0 * 4.496 - 0.1 * 1.225, {1, 1}},
        {"DIAG_MOD_FM_OUT", Mux::AlcDdsUnit, 512, -4.0, -3.8 * 1.2252, {1, 1}},
        {"DIAG_DCON_TEMP_DETECTOR", Mux::DownConverter, 36, 0.5, 0.608, {0}},
        {"DIAG_ADU_PREAMP_LVLDET", Mux::AlcDdsUnit, 35, -1.0, -1.225, {1, 0, 0}},
        {"DIAG_ADU_PREAMP_LVLDET", Mux::AlcDdsUnit, 35, 2.31 / 1.225, 2.31, {1, 1, 1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        board.clearLogs();
        board.diagnosis().setVoltage(each.mux, each.word, each.volts);
        EXPECT_EQ(measure(each.name, 1), 0);
        EXPECT_NEAR(value, each.reading, tolerance);
        EXPECT_EQ(board.registers().writesTo(Converter::rangeRegister), each.wideRange);
    }
}

TEST_F(Diagnosis, TheDmaModuleIsSelectedOverTheSerialBusAndReadThroughTheInterfaceBoard)
{
    start();
    repository().getBoardRecordTable()[BoardSlot::dmaModule].busSlot = 2;
    EXPECT_EQ(measure("DIAG_DMA_TEMP"), 0);
    std::vector<std::uint16_t> selections;
    for (const Bench::SerialTransfer& transfer : board.serialBus().transfers()) {
        EXPECT_EQ(transfer.subAddress, 7U);
        selections.insert(selections.end(), transfer.words.begin(), transfer.words.end());
    }
    EXPECT_THAT(selections, ElementsAre(8, 12));
    EXPECT_THAT(board.registers().writesTo(Converter::multiplexerRegister), ElementsAre(21, 0, 21, 0));
}

TEST_F(Diagnosis, CountsAboveFullScaleAreNegativeAndRemoteReadingsAreCutDownwards)
{
    start();
    for (const auto& [count, text] : {std::pair{0x7FFC, " 2.09305"}, {0x7FFD, "-2.09351"}, {0xFFFF, "-0.00007"}}) {
        board.registers().stick(Converter::resultRegister, count);
        EXPECT_EQ(remoteReading("DIAG_DCON_GND_REF"), text);
    }
    EXPECT_EQ(remoteReading("diag_dcon_gnd_ref"), "99.99999");
}

TEST_F(Diagnosis, FansAndProcessorNeedNoConverter)
{
    start();
    board.registers().setValue(0x300C, 0x123456);
    EXPECT_EQ(measure("DIAG_FANSPEED_2"), 0);
    EXPECT_EQ(value, 1560.0);
    EXPECT_EQ(measure("DIAG_CPU_TEMP"), 0);
    EXPECT_EQ(value, 99.0);
    EXPECT_THAT(board.registers().writes(), IsEmpty());
}

TEST_F(Diagnosis, UnknownPointsAndPathsGiveNoReadingAndSignalNothing)
{
    start({96});
    takeErrors();
    for (const auto& [point, path] : {std::pair{0, 0}, {10588, 0}, {452, 0}, {428, 2}, {428, -1}})
        EXPECT_EQ(diagnosis->measure(point, path, &value, nullptr), 1) << point;
    EXPECT_EQ(value, 7.0);
    for (const auto& [name, path] : {std::pair{"DIAG_NO_DP", 0}, {nullptr, 0}, {"DIAG_IFBRD_TEMP", 9}}) {
        value = 0;
        EXPECT_EQ(measure(name, path), 1);
        EXPECT_EQ(value, 99.99999);
    }
    EXPECT_EQ(catalogue(1).size(), 27);
    EXPECT_EQ(catalogue(4).size() + catalogue(-1).size(), 0);
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(Diagnosis, AStuckConverterIsSignalledAndLeavesTheMultiplexersOff)
{
    start();
    board.diagnosis().setStuck(true);
    takeErrors();
    EXPECT_EQ(measure("DIAG_FSYN_TEMP"), 1);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(board.registers().readCount(Converter::statusRegister), 400000U);
    EXPECT_EQ(board.fifo().writes().front(), (SlotWrite{1, 278, 8}));
    EXPECT_EQ(board.fifo().value(1, 278), 0);
    EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("converter"), HasSubstr("point DIAG_FSYN_TEMP for path 0!")));
}

TEST_F(Diagnosis, APointBehindAStuckFifoHasNoReading)
{
    start();
    clock.reset();
    board.fifo().setStuck(true);
    for (const char* name : {"DIAG_FSYN_TEMP", "DIAG_DCON_TEMP", "DIAG_ADU_TEMP"})
        EXPECT_EQ(measure(name), 1) << name;
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(measure("DIAG_IFBRD_TEMP"), 0);
}

TEST_F(Diagnosis, TheCatalogueListsEveryPointByItsNumber)
{
    start();
    const QStringList names = catalogue(0);
    EXPECT_EQ(names.size(), 163);
    EXPECT_EQ(names.indexOf("DIAG_FSYN_CURR_MAIN") + 1, names.indexOf("DIAG_FSYN_CURR_FM"));
}

TEST_F(Diagnosis, ThePageLinesUpTheReadingsAndKeepsTheFileBeforeIt)
{
    start({96});
    const TemporaryFolder folder;
    qunsetenv("TMP");
    board.diagnosis().setVoltage(Mux::InterfaceBoard, 9, -2.048);
    board.diagnosis().setVoltage(Mux::InterfaceBoard, 12, -11.0);
    const QString page = diagnosis->debugPage();
    EXPECT_THAT(page.toStdString(), HasSubstr("(with BASE)-\nPath: 0\n"
                                              "DIAG_IFBRD_GND.....................:   0.00000\n"
                                              "DIAG_IFBRD_TEMP....................:  -2.50880\n"));
    EXPECT_THAT(page.toStdString(), HasSubstr("DIAG_IFBRD_M5V.....................: -12.38018\n"));
    EXPECT_THAT(page.toStdString(), HasSubstr("DIAG_CPU_TEMP......................:  99.00000\nPath: 1\n"));

    qputenv("TMP", folder.path().toLocal8Bit());
    const QString file = folder.path("diagnose.dbg");
    writeFile(file, "old");
    EXPECT_EQ(diagnosis->debugPage(), page + "\nThis data is also dumped to \n" + file + "\n\nA previous " + file +
                                          "\nhas been renamed to \n" + file + ".previous\n");
    EXPECT_EQ(readFile(file), page.toLatin1());
    EXPECT_EQ(readFile(file + ".previous"), "old");
}

} // namespace
} // namespace VqTolm
