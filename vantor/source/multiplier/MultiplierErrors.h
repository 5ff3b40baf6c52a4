#pragma once

namespace VqTolm {

/// The application's codes at the error manager.
namespace MultiplierError {
constexpr int upperLevelLimit = 1190000;
constexpr int lowerLevelLimit = 1190001;
constexpr int firmwareUpdated = 1190002;
constexpr int firmwareUpdateFailed = 1190003;
} // namespace MultiplierError

constexpr const char* firmwareUpdateFailedText = "Firmware update of ORV - Multiplier failed";

/// Only the first call in a process does anything.
void registerMultiplierErrors();

} // namespace VqTolm
