/*
 * Brings the modulation board's FPGA into its starting state. initFPGA() resets it, clears the run
 * bits, sends the start-up image block by block through a FIFO channel made for the purpose, and
 * then sets the mode through the ordinary register path. The image is built at compile time: the
 * blocks decide which registers are sent, the words which of them are not 0.
 */
#include "modulation/HwPelMod.h"

namespace VqTolm {

namespace {

constexpr ModRegister resetRegister{4};
constexpr ModRegister triggerRegister{24};

struct ImageBlock
{
    std::uint32_t address;
    std::uint32_t bytes;
};

// Sizes are in bytes, two for a register: {0, 54} covers the 27 registers from 0 to 52. That
// includes the reset and trigger registers, which the image holds at 0.
constexpr ImageBlock imageBlocks[] = {{0, 54},   {64, 34}, {112, 6}, {128, 42}, {170, 22}, {192, 42},
                                      {240, 12}, {256, 6}, {262, 6}, {268, 6},  {274, 4},  {280, 8},
                                      {288, 14}, {302, 6}, {308, 6}, {314, 4},  {320, 48}, {368, 8}};

struct ImageWord
{
    std::uint32_t address;
    std::uint16_t value;
};

/// The other registers of the blocks start at 0.
constexpr ImageWord imageWords[] = {{22, 0x01C0},  {30, 0x7FFF},  {32, 0x8000},  {34, 0x7FFF},  {36, 0x8000},
                                    {38, 0x7FFF},  {40, 0x8000},  {42, 0x6060},  {44, 0x000C},  {46, 0x6818},
                                    {76, 0x02AE},  {306, 0x000E}, {308, 0x025A}, {310, 0xF589}, {312, 0x4963},
                                    {346, 0x30C1}, {368, 0x0008}};

/// By register index.
constexpr auto startUpImage = [] {
    std::array<std::uint16_t, 256> image{};
    for (const ImageWord& word : imageWords)
        image[modRegisterIndex(word.address)] = word.value;
    return image;
}();

} // namespace

int HwPelMod::initFPGA()
{
    resetPelMod();
    PRG_RUN_ENUM allRunBits{0x7FFF};
    resetPrgRun(allRunBits);

    // The image sets register 46, the run register, to 0x6818, so the run bits have to be cleared
    // before it and not after.
    const bool written = writeStartUpImage();

    bool flagA = true;
    bool flagB = false;
    PRG_TEST_MUX_ENUM noTest{0};
    PRG_PREDIV_RANGE_ENUM highestRange{7};
    // Has to follow the image, which puts 0x01C0 into the mode register: range 7 with flagA off.
    // This call turns flagA on, giving 0x01C1.
    setPrgMode(flagA, flagB, noTest, highestRange);
    return written ? 0 : PelModResult::failed;
}

int HwPelMod::resetPelMod()
{
    return write(resetRegister, 1);
}

int HwPelMod::triggerPelMod()
{
    return write(triggerRegister, 1);
}

bool HwPelMod::writeStartUpImage()
{
    HwPelModFifo fifo(repository(), FifoSlot::modulationBoard);
    if (!fifo.isBooted())
        return true;
    for (const ImageBlock& block : imageBlocks) {
        // The first failure ends the loop; blocks already sent stay on the board.
        if (!fifo.WriteBlock(block.address, &startUpImage[modRegisterIndex(block.address)], block.bytes))
            return false;
    }
    return true;
}

} // namespace VqTolm
