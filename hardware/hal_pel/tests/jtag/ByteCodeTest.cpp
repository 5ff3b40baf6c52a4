/*
 * Runs byte-code files through the JTAG chain with a scripted player in place of the shipped one,
 * which refuses to play. configure() checks the file, has the player describe and run it, and
 * hands it a port whose scans travel either bit by bit through direct register access or packed
 * into FIFO words. The simulated chain records the scans that arrive, so both ways can be compared
 * with the same expected strings. The result is 0, the player's exit code or an error such as
 * 60009.
 */
#include "jtag/JtagFixture.h"

#include <platform/ByteCodePlayer.h>

namespace VqTolm::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Start = JtagPort::StartState;

/// While it lives, every file does what `script` does.
class ScriptedPlayer : public ByteCodePlayer
{
public:
    ByteCodeCrc checkCrc(std::string_view) override { return crc; }
    ByteCodeContents describe(std::string_view) override { return contents; }

    ByteCodeOutcome run(std::string_view file, const std::string& action, JtagPort& port) override
    {
        runs.push_back(action + " of " + std::string(file));
        // The script runs before the outcome is returned, so it can still change the board or the
        // outcome of this very run.
        script(port);
        return outcome;
    }

    std::function<void(JtagPort&)> script = [](JtagPort&) {};
    ByteCodeCrc crc;
    ByteCodeContents contents;
    ByteCodeOutcome outcome;
    std::vector<std::string> runs;

private:
    // Declared last, it is built after the other members and destroyed before them. The global
    // player thus refers to this object only while crc, script and the rest exist.
    Replacement<ByteCodePlayer> m_replacement{byteCodePlayer(), *this};
};

class ByteCodeTest : public JtagFixture
{
protected:
    static constexpr std::uint32_t prom = 1;
    static constexpr std::uint32_t fpga = 2;

    // Members are initialised before this body runs, so the path is already set when the file is
    // written.
    ByteCodeTest() { writeFile(file, "the file"); }

    int configure(std::uint32_t device) { return interfaceBoardChain()->configure(file, device); }

    /// Scans go through the FIFO when the setting and the version of device board 0 both allow it.
    void startFast()
    {
        // The setting alone is not enough. The identities are changed after the start, because the
        // tables come from the running layer.
        startController({{"KernelMisc", "DoSlowJtag", "0"}});
        std::uint32_t* presentBits = nullptr;
        HwSBoardRecord* records = nullptr;
        repository().getBoardTables(&presentBits, &records);
        for (int slot = 0; slot < BoardSlot::count; ++slot)
            records[slot].identity[0] = 2;
    }

    /// From every state that a scan can start in, and with a last bit that ends a FIFO word.
    static void scanEveryWay(JtagPort& port)
    {
        // Bits leave each byte lowest first: 0xA5, 0x3C and the low half of 0x09 give 10100101
        // 00111100 1001, the 20 bits of the first scan.
        const std::uint8_t bits[] = {0xA5, 0x3C, 0x09};
        // One clock with TMS low takes the TAP from reset to idle, where the first scan expects
        // it.
        port.cycle(false, false, false);
        EXPECT_TRUE(port.scanData(Start::Idle, 20, bits, nullptr));
        EXPECT_TRUE(port.scanInstruction(Start::PauseData, 14, bits, nullptr));
        EXPECT_TRUE(port.scanInstruction(Start::PauseInstruction, 10, bits, nullptr));
        EXPECT_TRUE(port.scanData(Start::PauseInstruction, 1, bits, nullptr));
        EXPECT_TRUE(port.scanData(Start::PauseData, 11, bits, nullptr));
        // A start state outside the enumeration is refused before anything is clocked, so the list
        // of expected scans has five entries for six calls.
        EXPECT_FALSE(port.scanData(Start{3}, 8, bits, nullptr));
    }

    const std::vector<std::string> everyWayScans{"DR 10100101001111001001", "IR 10100101001111", "IR 1010010100",
                                                 "DR 1", "DR 10100101001"};
    // The folder must stay above the file name, whose initialiser calls it.
    TemporaryFolder folder;
    const QString file = folder.path("design.jbc");
};

TEST_F(ByteCodeTest, TheShippedPlayerRefusesEveryFileWithoutClocking)
{
    startController();
    const TraceRecorder trace;
    EXPECT_EQ(configure(prom), 60009);
    EXPECT_EQ(configure(fpga), 60009);
    // The refusal comes without a single clock, so a device keeps its state when no player is
    // available.
    EXPECT_THAT(writesTo(Chain::clockRegister), IsEmpty());
    EXPECT_THAT(trace.text().toStdString(), HasSubstr("Byte-code files cannot be played"));
}

TEST_F(ByteCodeTest, SlowScansArriveBitForBit)
{
    startController();
    ScriptedPlayer player;
    player.script = [&](JtagPort& port) {
        scanEveryWay(port);
        EXPECT_EQ(board.jtag().state(), Chain::TapState::PauseDr);
    };

    EXPECT_EQ(configure(fpga), 0);

    EXPECT_THAT(player.runs, ElementsAre("RUN_FILE of the file"));
    EXPECT_EQ(board.jtag().scans(), everyWayScans);
    // An empty list proves that the slow way was taken, since the fast way writes its words to
    // this register.
    EXPECT_THAT(writesTo(Chain::dataRegister), IsEmpty());
    EXPECT_EQ(writesTo(Chain::controlRegister), (Values{0x98, 0x88, 0x0A}));
}

TEST_F(ByteCodeTest, FastScansArriveBitForBit)
{
    startFast();
    ScriptedPlayer player;
    player.script = [&](JtagPort& port) {
        scanEveryWay(port);
        EXPECT_EQ(board.jtag().state(), Chain::TapState::PauseDr);
    };

    EXPECT_EQ(configure(fpga), 0);

    EXPECT_EQ(board.jtag().scans(), everyWayScans);
    Values words = writesTo(Chain::dataRegister);
    words.resize(3);
    // Each word holds 16 clocks, with TDI in the low half and TMS in the high half. In 0x0001E528
    // TMS 1, 0, 0 leads to the shift state while TDI is 0, and 13 data bits follow. The next word
    // carries the last 7 as 0x49 and sets TMS in bit 6 for the final one, which leaves the shift
    // state.
    EXPECT_EQ(words, (Values{0x0001E528, 0x00400049, 0}));
}

TEST_F(ByteCodeTest, NothingOvertakesAScanThatIsStillInTheFifo)
{
    startFast();
    // This FIFO sends one word for each look at its status.
    std::size_t level = 0;
    board.registers().onWrite(Chain::dataRegister, [&](auto) { ++level; });
    // Each status read drains one word and reports 0x04 when nothing is left, so the code under
    // test makes progress only by polling.
    board.registers().onRead(Chain::statusRegister, [&] {
        level -= level > 0;
        return level == 0 ? 0x04u : 0;
    });
    board.registers().onWrite(Chain::controlRegister, [&](std::uint32_t control) {
        // Direct mode takes the lines away from the FIFO. Switching to it with words left inside
        // would let single clocks overtake the scan.
        EXPECT_TRUE(level == 0 || !(control & JtagControl::directMode));
    });
    ScriptedPlayer player;
    player.script = [&](JtagPort& port) {
        const Bytes bits(32);
        port.cycle(false, false, false);
        port.scanData(Start::Idle, 256, bits.data(), nullptr);
        // TMS 1, 1, 0 leads from the pause state through exit and update to idle. The state is
        // right only if the 256 bits went out first.
        for (const bool tms : {true, true, false})
            port.cycle(tms, false, false);
        EXPECT_EQ(board.jtag().state(), Chain::TapState::Idle);

        port.scanData(Start::Idle, 256, bits.data(), nullptr);
        // A delay has to begin after the scan is finished, so it drains the FIFO as well.
        port.delay(std::chrono::microseconds(1));
        EXPECT_EQ(level, 0u);
        port.scanData(Start::PauseData, 256, bits.data(), nullptr);
    };

    EXPECT_EQ(configure(fpga), 0);
    EXPECT_EQ(board.jtag().scans(), std::vector(3, "DR " + std::string(256, '0')));
}

TEST_F(ByteCodeTest, ARunWhoseLastScanStaysInTheFifoFails)
{
    startFast();
    ScriptedPlayer player;
    player.script = [&](JtagPort& port) {
        const std::uint8_t bits = 0;
        EXPECT_TRUE(port.scanData(Start::Idle, 8, &bits, nullptr));
        // The scan has already been accepted when the status stops reporting an empty FIFO. The
        // run must fail at its end although the player's outcome is a success.
        board.registers().stick(Chain::statusRegister, 0);
    };

    EXPECT_EQ(configure(fpga), 60009);
    EXPECT_THAT(takeErrors(), HasSubstr("polling for empty FIFO of the Jtag Controller"));
}

TEST_F(ByteCodeTest, APromIsAlwaysScannedSlowlyAndOnlySlowScansCapture)
{
    startFast();
    ScriptedPlayer player;
    Bytes captured;
    player.script = [&](JtagPort& port) {
        // The 14 bits are two instructions in a row, 0x09 in 6 bits and 0xFE in 8 bits: 0xFE
        // shifted left by 6 plus 0x09 is 0x3F89.
        const std::uint8_t idCodeInstructions[] = {0x89, 0x3F};
        const Bytes zeros(8);
        // The filler 0x55 distinguishes a buffer that was left alone from one that was filled with
        // zeros.
        captured.assign(8, 0x55);
        port.cycle(false, false, false);
        port.scanInstruction(Start::Idle, 14, idCodeInstructions, nullptr);
        port.scanData(Start::PauseInstruction, 64, zeros.data(), captured.data());
    };

    configure(prom);
    // The two identity codes 0x01428093 and 0x05046093 arrive lowest byte first.
    EXPECT_EQ(captured, (Bytes{0x93, 0x80, 0x42, 0x01, 0x93, 0x60, 0x04, 0x05}));
    configure(fpga);
    // A fast scan does not read TDO. It overwrites the buffer with zeros, so a script cannot take
    // old contents for captured data.
    EXPECT_EQ(captured, Bytes(8));
    const std::string read = "DR " + std::string(64, '0');
    EXPECT_THAT(board.jtag().scans(), ElementsAre("IR 10010001111111", read, "IR 10010001111111", read));
}

TEST_F(ByteCodeTest, AFileWithAWrongCrcIsListedAndRun)
{
    startController();
    ScriptedPlayer player;
    // The mismatch appears in the trace and nowhere else: the file is still run and the result
    // stays 0.
    player.crc = {ByteCodeCrc::Mismatch, 0x12AB, 0x00CD};
    player.contents = {true, {{"DEVICE", "PROM"}}, {{"ERASE", "", {}}, {"RUN_FILE", "All", {{"VERIFY", true}}}}};
    const TraceRecorder trace;

    EXPECT_EQ(configure(0), 0);

    EXPECT_EQ(player.runs.size(), 1u);
    for (const std::string line :
         {"CRC mismatch: expected 12AB, actual 00CD", "File format is Jam STAPL Byte-code format",
          "Note \"DEVICE\" = \"PROM\"", "Actions available in this file:", "ERASE", "RUN_FILE \"All\"",
          "     VERIFY (recommended)", "Exit Code = 0... Success", "Elapsed time = "})
        EXPECT_THAT(trace.text().toStdString(), HasSubstr("configureConfDevice(): " + line));
}

TEST_F(ByteCodeTest, NoFailedRunPassesForASuccess)
{
    startController();
    ScriptedPlayer player;
    const struct
    {
        bool stapl;
        // The values are the error code, the address, whether the action is unsupported, and the
        // exit code. An error code turns into 60009, while a nonzero exit code is returned as it
        // is, even -1.
        ByteCodeOutcome outcome;
        int result;
        std::string trace;
    } cases[] = {
        {true, {0, 0, false, 4}, 4, "Exit Code = 4... Reading UESCODE failure"},
        {false, {0, 0, false, 4}, 4, "Exit Code = 4... Device programming failure"},
        {false, {0, 0, false, 8}, 8, "Exit Code = 8... Unknown exit code"},
        {true, {0, 0, false, -1}, -1, "Exit Code = -1... Unknown exit code"},
        {true, {3, 77}, 60009, "Error at address 77: syntax error."},
        {true, {99}, 60009, "Unknown error code 99"},
        {true, {99, 0, true}, 60009, "action \"RUN_FILE\" is not supported for this Jam file."},
    };
    for (const auto& entry : cases) {
        player.contents.stapl = entry.stapl;
        player.outcome = entry.outcome;
        const TraceRecorder trace;
        EXPECT_EQ(configure(fpga), entry.result) << entry.trace;
        EXPECT_THAT(trace.text().toStdString(), HasSubstr("configureFpga(): " + entry.trace));
    }
}

TEST_F(ByteCodeTest, AMissingFileIsShownUnlessFpgasAreNotConfigured)
{
    startController();
    const auto chain = interfaceBoardChain();
    const QString missing = folder.path("missing.jbc");

    EXPECT_EQ(chain->configure(missing, fpga), 60007);
    setProperties({{"ConfigFiles", "ConfigureFpga", "0"}});
    // With the setting off, the call for an FPGA succeeds before the file is looked for.
    // Configuration devices ignore the setting, so three calls produce two message boxes.
    EXPECT_EQ(chain->configure(missing, fpga), 0);
    EXPECT_EQ(chain->configure(missing, prom), 60007);

    const auto boxes = desktop.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Booting Fpga");
    EXPECT_EQ(boxes[1].title, "Configure Configuration Device");
    EXPECT_TRUE(boxes[1].text.contains(missing + "<i></code> does not exist !"));
}

} // namespace
} // namespace VqTolm::Testing
