#pragma once

#include <cstdint>

/// The registers of the interface board that more than one driver uses, as offsets into BAR0.
namespace VqTolm::PelIfbRegister {

constexpr std::uint32_t interruptState = 0x0010;
constexpr std::uint32_t interruptMask = 0x0014;
constexpr std::uint32_t blankControl = 0x2860;

} // namespace VqTolm::PelIfbRegister
