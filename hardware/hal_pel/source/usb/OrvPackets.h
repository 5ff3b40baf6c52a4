#pragma once

#include <common/Bytes.h>

#include <cstddef>
#include <cstdint>

/// The packets on the multiplier's bulk pipes.
namespace VqTolm::OrvPackets {

constexpr std::size_t replySize = 320;
constexpr std::size_t resultOffset = 4;
constexpr std::size_t dataOffset = 8;

constexpr std::uint32_t eepromBlockSize = 256;
constexpr std::size_t eepromCountOffset = 28;
constexpr std::size_t eepromDataOffset = 32;

Bytes commandRequest(std::uint16_t command, const void* payload, std::uint16_t size);

/// Asks for block `index` of a read that has `wholeBlocks` full blocks.
Bytes eepromRequest(std::uint16_t command, std::uint32_t address, std::uint32_t wholeBlocks, std::uint32_t index,
                    std::uint32_t length);

/// Whether the multiplier answers this request, whether or not anyone reads the answer.
bool isAnswered(const Bytes& request);

} // namespace VqTolm::OrvPackets
