/*
 * Checks what the modulation object sends to the board during start-up, when the board is unbooted
 * or stuck, and when several objects work on one board. Each test drives the object from
 * ModulationFixture and compares the logged writes with a literal list, order included. The
 * getters are then used to tell what the software remembers from what the board holds.
 */
#include "ModulationFixture.h"

#include <hal_common/modulation/IHwPelDCon.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Bench::SlotWrite;
using testing::ElementsAre;
using testing::IsEmpty;

using ModulationBoard = ModulationFixture;

TEST_F(ModulationBoard, StartUpResetsThenWritesTheImageThenTheMode)
{
    std::map<unsigned, unsigned> image{{22, 0x01C0},  {30, 0x7FFF},  {32, 0x8000},  {34, 0x7FFF},  {36, 0x8000},
                                       {38, 0x7FFF},  {40, 0x8000},  {42, 0x6060},  {44, 0x000C},  {46, 0x6818},
                                       {76, 0x02AE},  {306, 0x000E}, {308, 0x025A}, {310, 0xF589}, {312, 0x4963},
                                       {346, 0x30C1}, {368, 0x0008}};
    Words expected{{4, 1}, {46, 0}};
    for (const auto& [first, last] :
         Words{{0, 52}, {64, 96}, {112, 116}, {128, 232}, {240, 250}, {256, 276}, {280, 300}, {302, 316}, {320, 374}}) {
        // Both ends of a range are written. Addresses missing from the image are expected as 0,
        // because operator[] on the map creates them with that value.
        for (unsigned address = first; address <= last; address += 2)
            expected.emplace_back(address, image[address]);
    }
    // The mode comes last and overwrites the image's 0x01C0 at 22 with bit 0 set.
    expected.emplace_back(22, 0x01C1);

    EXPECT_EQ(mod.initFPGA(), 0);
    EXPECT_EQ(board.fifo().words().front(), 0xC3020001);
    EXPECT_EQ(takeWrites(), expected);

    // The image goes past the shadow registers.
    PULS_MODES_ENUM modes{1};
    // The image put 0x30C1 at 346, yet the getter answers 0 because it reads the shadow copy,
    // which the image did not touch.
    EXPECT_EQ(mod.getPulModes(modes), 0);
    EXPECT_EQ(modes, PULS_MODES_ENUM{0});
}

TEST_F(ModulationBoard, ABoardThatIsNotBootedGetsNoImageButTheModeIsRemembered)
{
    board.fifo().setBooted(false);
    // Created after the board is marked unbooted. Its initFPGA still reports success, while
    // triggerPelMod fails with 1.
    const std::unique_ptr<IHwPelMod> later(repository().createHwPelMod());
    EXPECT_EQ(later->initFPGA(), 0);
    EXPECT_EQ(later->triggerPelMod(), 1);
    EXPECT_THAT(takeWrites(), IsEmpty());

    bool a = false;
    bool b = true;
    PRG_TEST_MUX_ENUM mux{};
    PRG_PREDIV_RANGE_ENUM range{};
    // The mode is asked of mod, not of later, so it is shared between objects. The flags start out
    // inverted to prove that the getter sets both.
    EXPECT_EQ(mod.getPrgMode(a, b, mux, range), 0);
    EXPECT_TRUE(a && !b && range == PRG_PREDIV_RANGE_ENUM{7});
}

TEST_F(ModulationBoard, AStuckFifoMakesAccessorsFail)
{
    preset({{2, 0x55}});
    board.fifo().setStuck(true);
    double seconds = 0.0;
    std::uint16_t word = 1;
    // The result combines two bits: 2 because 0.0 is below the shortest period, and 1 because the
    // write failed.
    EXPECT_EQ(mod.setPulPeriod(seconds), 3);
    EXPECT_EQ(mod.getPrgReadTest(word), 1);
    // A failed read hands back 0, neither the preset 0x55 nor the caller's 1.
    EXPECT_EQ(word, 0);
    EXPECT_EQ(mod.initFPGA(), 1);
    EXPECT_THAT(takeWrites(), IsEmpty());
}

TEST_F(ModulationBoard, GainsOfADisabledModulationWaitUntilAnyObjectEnablesIt)
{
    EXPECT_EQ(mod.disableModulations(PEL_MODULATION_TYPE::Am), 0);
    EXPECT_EQ(takeWrites(), (Words{{262, 0}, {264, 0}, {266, 0}}));
    EXPECT_TRUE(!mod.isAmEnabled() && mod.isFmEnabled());

    double g1 = 1.0;
    double g2 = 0.5;
    EXPECT_EQ(mod.setScXG1G2(262, g1, g2), 0);
    EXPECT_THAT(takeWrites(), IsEmpty());

    const std::unique_ptr<IHwPelMod> other(repository().createHwPelMod());
    EXPECT_EQ(other->enableModulations(PEL_MODULATION_TYPE::AmAndFm), 0);
    // The gains that mod was given earlier go out now, through the other object. The group at 256
    // was never given gains, so it gets zeros.
    EXPECT_EQ(takeWrites(), (Words{{256, 0}, {258, 0}, {260, 0}, {262, 3}, {264, 0x7FFF}, {266, 0x3FFF}}));
    EXPECT_TRUE(mod.isAmEnabled());
}

TEST_F(ModulationBoard, RunBitsAccumulateAndAResetReachesOnlyTheBoard)
{
    PRG_RUN_ENUM bits{2};
    mod.setPrgRun(bits);
    mod.resetPrgRun(bits);
    mod.getPrgRun(bits);
    // The reset of bit 1 went to the board as 0x8 but left the remembered value at 0xA, so the
    // next set writes 0xA | 1 = 0xB.
    EXPECT_EQ(bits, PRG_RUN_ENUM{0xA});
    bits = PRG_RUN_ENUM{1};
    mod.setPrgRun(bits);
    EXPECT_EQ(takeWrites(), (Words{{46, 0xA}, {46, 0x8}, {46, 0xB}}));
}

TEST_F(ModulationBoard, TheDownConverterKeepsImagesOfWhatItWasSent)
{
    IHwPelDCon& dcon = *repository().getHwDCon();
    EXPECT_TRUE(dcon.activateMux(HwEDiagMuxEnableCodes{0x68}, 13));
    dcon.setHWBits(4, 0x1234);
    dcon.setHWBits(12, 7);
    // The log is read directly because these writes go to slot 2, which takeWrites would report as
    // a failure. The mux code 13 appears as 0x2D, that is 0x20 + 13.
    EXPECT_THAT(board.fifo().writes(),
                ElementsAre(SlotWrite{2, 0, 0}, SlotWrite{2, 2, 0}, SlotWrite{2, 4, 0}, SlotWrite{2, 6, 0},
                            SlotWrite{2, 8, 0x2D}, SlotWrite{2, 4, 0x1234}, SlotWrite{2, 12, 7}));

    std::uint16_t value = 0;
    // Address 5 answers with the image of address 4.
    dcon.getHWBits(5, value);
    EXPECT_EQ(value, 0x1234);
    // Address 0 answers with the 7 sent to address 12, not with the 0 that activateMux wrote to
    // address 0.
    dcon.getHWBits(0, value);
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace VqTolm
