/*
 * Loads FPGA bitstreams through the configurator and compares the register writes and the bytes
 * received by a simulated loader with the expected sequence. A load selects the slot in register
 * 0x1000, needs INIT, sends the file byte by byte to 0x100C and deselects the slot with 0xFF. The
 * flags given to configureFpga() add steps at the start and at the end, and DONE tells whether the
 * configuration was complete.
 */
#include "jtag/HwPelModFpgaConfigurator.h"
#include "support/BoardFixture.h"

namespace VqTolm::Testing {
namespace {

using Writes = std::vector<Bench::RegisterWrite>;

class BitstreamLoaderTest : public BoardFixture
{
protected:
    HwPelModFpgaConfigurator loaderOf(std::uint16_t slot, const QByteArray& bitstream)
    {
        // Each call overwrites the same file. The folder is a member of the fixture because the
        // loader gets just the name and opens the file during configureFpga().
        writeFile(folder.path("design.bit"), bitstream);
        HwPelModFpgaConfigurator loader(&repository(), slot);
        loader.setFilename(folder.path("design.bit"));
        return loader;
    }

    TemporaryFolder folder;
};

TEST_F(BitstreamLoaderTest, TheFlagsChooseTheStartAndTheEndOfTheSequence)
{
    startOnBoard();
    board.fifo().setBooted(false);
    auto loader = loaderOf(3, "\x7F\x80");
    // Slots have one bit each in an eight-bit mask, so 8 is refused. The loader keeps slot 3, as
    // the next select value 0xF7 shows.
    EXPECT_FALSE(loader.selectSlot(8));

    EXPECT_TRUE(loader.configureFpga(1));
    // Flag 1 adds the 0 and 1 on register 0x1004 before the data; flag 2 adds the closing 0 there
    // instead. The byte 0x80 is sign-extended on its way into the 32-bit register.
    EXPECT_EQ(
        board.registers().writes(),
        (Writes{
            {0x1000, 0xF7, 1}, {0x1004, 0, 1}, {0x1004, 1, 1}, {0x100C, 0x7F}, {0x100C, 0xFFFFFF80}, {0x1000, 0xFF}}));
    board.clearLogs();

    EXPECT_TRUE(loader.selectSlot(1));
    EXPECT_FALSE(loader.configureFpga(2)) << "DONE is low";
    EXPECT_EQ(board.registers().writes(),
              (Writes{{0x1000, 0xFD, 1}, {0x100C, 0x7F}, {0x100C, 0xFFFFFF80}, {0x1004, 0}, {0x1000, 0xFF}}));
    // The failed DONE check sets no error code, so the result of configureFpga() has to be tested
    // and not getError() alone.
    EXPECT_EQ(loader.getError(), 0);
}

TEST_F(BitstreamLoaderTest, LoadsTheWholeFileAndReadsTheVersion)
{
    startOnBoard();
    board.fifo().setValue(1, 0, 0x0207);
    QByteArray bitstream;
    // The length goes one byte beyond 1024, and the period of 251 does not divide a power of two,
    // so a block lost or sent twice changes the data.
    for (int index = 0; index < 1025; ++index)
        bitstream += static_cast<char>(index % 251);
    auto loader = loaderOf(1, bitstream);

    EXPECT_TRUE(loader.configureFpga(3));

    EXPECT_EQ(board.fpgaLoader().bitstream(1), Bytes(bitstream.begin(), bitstream.end()));
    EXPECT_EQ(loader.getVersion(), 0x0207);
    EXPECT_TRUE(desktop.boxes().empty());
}

TEST_F(BitstreamLoaderTest, DoneRisesOnlyWhenTheWholeConfigurationHasArrived)
{
    struct Case
    {
        const char* name;
        std::size_t configurationSize;
        int fileSize;
        bool loaded;
    };
    const Case cases[] = {
        {"an empty file", 1, 0, false},  {"one byte short", 1025, 1024, false},     {"half of it", 1025, 512, false},
        {"all of it", 1025, 1025, true}, {"followed by padding", 1025, 1030, true},
    };
    startOnBoard();
    board.fifo().setValue(1, 0, 0x0207);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        board.fpgaLoader().setConfigurationSize(1, test.configurationSize);
        auto loader = loaderOf(1, QByteArray(test.fileSize, '\x5A'));

        EXPECT_EQ(loader.configureFpga(3), test.loaded);
        EXPECT_EQ(loader.done(), test.loaded);
        // The version is 0 unless the load succeeded, although the board has 0x0207 ready in each
        // case.
        EXPECT_EQ(loader.getVersion(), test.loaded ? 0x0207 : 0);
        // The file is sent to its end even when the FPGA needs less: with padding, 1030 bytes
        // arrive for a configuration of 1025.
        EXPECT_EQ(board.fpgaLoader().bitstream(1).size(), static_cast<std::size_t>(test.fileSize));
    }
}

TEST_F(BitstreamLoaderTest, PullingProgClearsTheFpgaUntilItIsLoadedAgain)
{
    startOnBoard();
    auto loader = loaderOf(3, "data");
    ASSERT_TRUE(loader.done()) << "loaded before the test";

    // With INIT held low the run clears the FPGA but cannot go on to send data, which leaves it
    // empty.
    board.registers().stick(Bench::VirtualFpgaLoader::initRegister, 0);
    loader.configureFpga(0);
    EXPECT_FALSE(loader.done());
    EXPECT_TRUE(board.fpgaLoader().bitstream(3).empty());

    board.registers().release(Bench::VirtualFpgaLoader::initRegister);
    EXPECT_TRUE(loader.configureFpga(2));
    EXPECT_TRUE(loader.done());
}

TEST_F(BitstreamLoaderTest, WithoutInitNothingIsLoadedAndTheResultIsFalse)
{
    startOnBoard();
    board.registers().stick(Bench::VirtualFpgaLoader::initRegister, 0);
    auto loader = loaderOf(0, "data");

    EXPECT_FALSE(loader.configureFpga(0));
    EXPECT_FALSE(loader.configureFpga(2));

    // Both runs send no data and still write 0xFF at the end, so no slot stays selected after a
    // failure. Flag 2 performs its closing write to 0x1004 even then.
    EXPECT_EQ(board.registers().writes(),
              (Writes{{0x1000, 0xFE, 1}, {0x1000, 0xFF}, {0x1000, 0xFE, 1}, {0x1004, 0}, {0x1000, 0xFF}}));
    ASSERT_EQ(desktop.boxes().size(), 2u);
    EXPECT_TRUE(desktop.boxes()[0].text.contains("Error while preparing FPGA for loading!"));
}

TEST_F(BitstreamLoaderTest, AMissingFileOrWindowLeavesTheFpgaAlone)
{
    startOnBoard();
    HwPelModFpgaConfigurator loader(&repository(), 3);
    loader.setFilename(folder.path("missing.bit"));
    EXPECT_FALSE(loader.configureFpga(1));
    EXPECT_EQ(loader.getError(), 60034);
    // The file is checked before the slot is selected, so a wrong name cannot clear an FPGA that
    // is already configured.
    EXPECT_TRUE(board.registers().writes().empty());

    repository().exitIfc();
    EXPECT_FALSE(loader.done());
    EXPECT_EQ(loader.getError(), 60003);
}

TEST_F(BitstreamLoaderTest, SimulationNeedsNeitherInitNorDone)
{
    startLayer();
    EXPECT_TRUE(loaderOf(3, "ab").configureFpga(3));
    // The simulated register keeps the value written last, so the final byte shows that the whole
    // file was sent.
    EXPECT_EQ(window().registerValue(0x100C), std::uint32_t{'b'});
}

} // namespace
} // namespace VqTolm::Testing
