#pragma once

#include <pirrel/Pirrel.h>

namespace VqTolm {

// One-shot reports of plug-ins.
constexpr int pluginErrorCode = 65001;
constexpr int pluginWarningCode = 65002;
constexpr int pluginInfoCode = 65003;

// Lasting errors with a code of the plug-in's own take the codes between these two, one each.
constexpr int firstPluginSlotCode = 65004;
constexpr int tooManyPluginErrorsCode = 65023;

/// From here on, a plug-in's code is the error code itself.
constexpr int firstFixedPluginCode = 65024;

constexpr CPirrel::SErrorDefinition sostraErrors[] = {
    {65000, CPirrel::LevelError, 505, 0, "General baseband error", "General error"},
    {65001, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65002, CPirrel::LevelWarning, 80, 0, "Baseband warning", "Baseband warning"},
    {65003, CPirrel::LevelInfo, 90, 0, "Baseband info", "Baseband info"},
    {65004, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65005, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65006, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65007, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65008, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65009, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65010, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65011, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65012, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65013, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65014, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65015, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65016, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65017, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65018, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65019, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65020, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65021, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65022, CPirrel::LevelError, 505, 0, "Baseband error", "Baseband error"},
    {65023, CPirrel::LevelError, 505, 0, "Too many baseband errors", "Baseband error"},
    {65024, CPirrel::LevelError, 505, 1, "Ab hier individuelle statische Fehler", ""},
    {65032, CPirrel::LevelError, 505, 1,
     "Compensation filter gain exceeds maximum. Signal may be distorted! Run internal adjustment (Adjust All) please!",
     "Make sure the RF output is correctly terminated and then toggle RF output state."},
    {65033, CPirrel::LevelError, 505, 1,
     "Missing or invalid FRC adjustment data. Run internal adjustment (Adjust All) please!",
     "Run internal adjustments (Adjust All)."},
    {65034, CPirrel::LevelError, 505, 1, "Missing or invalid FRC calibration data. Please contact K&V Service!",
     "No valid FRC calibration data found. Please contact K&V Service!"},
    {65035, CPirrel::LevelInfo, 505, 1, "Signal seems to exceed max. specified I/Q modulation bandwidth",
     "Make sure that the signal does not exceed the given bandwidth. Signal parts greater than this bandwidth may be "
     "distorted!"},
    {65036, CPirrel::LevelError, 505, 1,
     "Missing or invalid DAC adjustment data. Run internal adjustment (Adjust All) please",
     "Run internal adjustments (Adjust All)."},
    {65037, CPirrel::LevelError, 505, 1, "DAC synchronization failed!",
     "Run internal adjustments (Adjust All). If the error still occurs, please contact K&V Service!"},
    {65038, CPirrel::LevelError, 505, 1, "DACW selftest failed! Please reboot device",
     "Please reboot device. If the error still occurs contact K&V Service."},
    {65039, CPirrel::LevelError, 505, 1, "BBW selftest failed! Please reboot device",
     "Please reboot device. If the error still occurs contact K&V Service."},
    {65040, CPirrel::LevelInfo, 505, 1, "I/Q Wideband not activated - signal performance may be limited",
     "Activate I/Q Wideband in I/Q Modulator settings for high signal bandwidhts!"},
    {65041, CPirrel::LevelError, 505, 1, "Missing or invalid RF phase calibration data. Please contact K&V service",
     "No valid FRC RF phase calibration data found. Please contact K&V service."},
    {-1, 0, 0, 0, ""},
};

} // namespace VqTolm
