/*
 * Holds the application's four messages for the error manager, each under its code from
 * MultiplierError and all under one SCPI number, and registers them as one table.
 */
#include "multiplier/MultiplierErrors.h"

#include <pirrel/Pirrel.h>

#include <iterator>

namespace VqTolm {

namespace {

constexpr int scpiErrorNumber = 504;

constexpr CPirrel::SErrorDefinition multiplierErrorTable[] = {
    {MultiplierError::upperLevelLimit, CPirrel::LevelError, scpiErrorNumber, 0,
     "Multiplier ORV reached upper level limit", "Please reduce level"},
    {MultiplierError::lowerLevelLimit, CPirrel::LevelError, scpiErrorNumber, 0,
     "Multiplier ORV reached lower level limit", "Please increase level"},
    {MultiplierError::firmwareUpdated, CPirrel::LevelInfo, scpiErrorNumber, 0,
     " Firmware update of ORV - Multiplier finished successful"},
    {MultiplierError::firmwareUpdateFailed, CPirrel::LevelError, scpiErrorNumber, 0, firmwareUpdateFailedText,
     "At first please try again. After retry, please check the file with the extension  .efmfirm! "
     "The file may be corrupt; please obtain the multiplier firmware directly from the manufacturer."},
    {-1, 0, 0, 0, ""},
};

} // namespace

void registerMultiplierErrors()
{
    // The count is 5, as it includes the closing row with code -1. The table has static storage,
    // so its address stays valid after this call.
    Pirrel().registerErrorsOnce(multiplierErrorTable, static_cast<int>(std::size(multiplierErrorTable)));
}

} // namespace VqTolm
