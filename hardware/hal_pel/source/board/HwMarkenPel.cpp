/*
 * Switches the marker and selects its mode through registers of the interface board, and sets its
 * level through the modulation board object. The register calls do nothing while there is no
 * window, and the level call does nothing without a modulation board.
 */
#include "board/HwMarkenPel.h"

#include "board/PelIfbRegisters.h"

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/modulation/IHwPelMod.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t modeRegisterA = 0x2854;
constexpr std::uint32_t modeRegisterB = 0x2858;

constexpr std::uint32_t controlMarkerOn = 1u << 0;
constexpr std::uint32_t modeAReset = 15;
/// The contents of mode register B, by mode.
constexpr std::uint32_t modeCodes[] = {0, 12, 13, 2, 14, 15};
constexpr double fullScale = 65535.0;

} // namespace

HwMarkenPel::HwMarkenPel(IHwRepository& repository) : m_repository(repository), m_modBoard(repository.createHwPelMod())
{}

HwMarkenPel::~HwMarkenPel() = default;

void HwMarkenPel::resetMarkerMode()
{
    if (IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0)) {
        window->writeReg(modeRegisterA, modeAReset);
        window->writeReg(modeRegisterB, 0);
    }
}

void HwMarkenPel::setMarkerMode(int mode)
{
    const auto index = static_cast<std::size_t>(mode);
    // A negative mode turns into a huge index, so it fails the bound just as 6 does, and 0 is
    // written. Mode 3 writes 2.
    if (IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0))
        window->writeReg(modeRegisterB, index < std::size(modeCodes) ? modeCodes[index] : 0);
}

void HwMarkenPel::setMarkerLevel(double dB)
{
    // The level is an attenuation from full scale: 0 dB gives 65535, and 20 dB gives 6553.5 before
    // the conversion.
    auto amplitude = toWrappedInteger<std::uint16_t>(fullScale / std::pow(10.0, dB / 20.0));
    if (m_modBoard)
        m_modBoard->setRfMarkerAmpl(amplitude);
}

void HwMarkenPel::switchMarker(bool on)
{
    // Other drivers use this register too, so just the marker bit may change.
    if (IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0))
        window->changeBits(PelIfbRegister::blankControl, controlMarkerOn, on);
}

} // namespace VqTolm
