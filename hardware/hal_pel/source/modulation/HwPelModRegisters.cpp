/*
 * Moves values between memory and the modulation board by one of two routes: straight through the
 * board's FIFO, or through the repository's shadow registers when the descriptor asks for it.
 * Numbers that span several registers are split into single-word accesses in the order of their
 * pieces. Results are joined by OR, so one failure shows in the end although the remaining
 * accesses still run.
 */
#include "modulation/HwPelModRegisters.h"

#include <hal/IHwRepository.h>
#include <hal_common/modulation/IHwShadowRegPEL.h>

namespace VqTolm {

namespace {

constexpr PRG_RUN_ENUM initialRunBits{8};

} // namespace

PelModEnableStruct HwPelModRegisters::modEnabled;
PRG_RUN_ENUM HwPelModRegisters::runBitShadowMem = initialRunBits;

void HwPelModRegisters::resetSharedState()
{
    modEnabled = {};
    runBitShadowMem = initialRunBits;
}

HwPelModRegisters::HwPelModRegisters(IHwRepository* repository)
    : m_pRepository(repository), m_pShadow(repository ? repository->getHwShadowReg() : nullptr),
      m_modint(repository, FifoSlot::modulationBoard)
{}

// The repository must outlive this object, because the shadow registers go back to it here.
HwPelModRegisters::~HwPelModRegisters()
{
    if (m_pShadow)
        m_pRepository->releaseHwShadowReg(m_pShadow);
}

int HwPelModRegisters::read(ModRegister source, std::uint16_t& word)
{
    // Cleared first, so that without shadow registers a stored register reads as 0, with result 0.
    word = 0;
    if (!source.throughStore)
        return m_modint.readReg(source.address, &word) ? 0 : PelModResult::failed;
    if (m_pShadow)
        m_pShadow->readShadowReg(static_cast<std::uint16_t>(source.address), &word);
    return 0;
}

int HwPelModRegisters::write(ModRegister target, std::uint32_t word)
{
    // Only the low 16 bits go out: 0x12345 is written as 0x2345.
    const auto low = static_cast<std::uint16_t>(word);
    if (!target.throughStore)
        return m_modint.writeReg(target.address, &low) ? 0 : PelModResult::failed;
    if (m_pShadow)
        m_pShadow->writeShadowReg(static_cast<std::uint16_t>(target.address), low);
    return 0;
}

int HwPelModRegisters::read(const ModNumber& source, std::uint64_t& number)
{
    number = 0;
    int result = 0;
    for (const ModNumber::Piece& piece : source.pieces) {
        std::uint16_t word = 0;
        // Unused pieces carry address 0 and must be skipped, or register 0 would be accessed. They
        // can also come first, after reversed().
        if (piece.width > 0)
            result |= read(ModRegister{piece.address}, word);
        // With the pieces {66, 16, 16} and {64, 0, 16}, the words 1 and 0x8000 give 0x18000.
        number |= std::uint64_t{word & piece.mask()} << piece.shift;
    }
    return result;
}

int HwPelModRegisters::write(const ModNumber& target, std::uint64_t number)
{
    int result = 0;
    for (const ModNumber::Piece& piece : target.pieces) {
        if (piece.width > 0)
            result |= write(ModRegister{piece.address}, number >> piece.shift & piece.mask());
    }
    return result;
}

} // namespace VqTolm
