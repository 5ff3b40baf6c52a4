/*
 * Holds two constant tables: the error definitions that CPirrelImpl registers on its first
 * initialize(), and the device texts that CErrorLog::defineDeviceTexts() hands to the platform.
 * Registration walks the error table up to its negative code, while the text table is walked by
 * its array length and so needs no end row.
 */
#pragma once

#include <pirrel/Pirrel.h>

namespace VqTolm {

// signalScpiError() builds its entries under this code without looking it up, so they carry the
// caller's text and not the one in the table.
constexpr int internalErrorCode = 1;
constexpr int startupCode = 11;

// New rows belong before the row with code -1, where registration stops. The first definition of a
// code wins, so a module that registered one of these codes before initialize() keeps its own row.
constexpr CPirrel::SErrorDefinition builtInErrors[] = {
    {0, CPirrel::LevelError, -300, 0, "No error"},
    {1, CPirrel::LevelError, -310, 1, "Internal error"},
    {2, CPirrel::LevelError, -310, 1, "No parameter id"},
    {3, CPirrel::LevelError, -310, 0, "No data"},
    {4, CPirrel::LevelError, -310, 1, "Undefined error"},
    {5, CPirrel::LevelCritical, -310, 0, "COM not available"},
    {6, CPirrel::LevelCritical, -225, 0, "NOT ENOUGH MEMORY !!!"},
    {7, CPirrel::LevelError, 90, 0, ""},
    {8, CPirrel::LevelError, -200, 0, "Data is invalid for this device type."},
    {9, CPirrel::LevelError, -300, 0, "Could not interpret system time. Please contact service."},
    {10, CPirrel::LevelInfo, 90, 0, ""},
    {11, CPirrel::LevelInfo, 90, 0, "Startup"},
    {-1, 0, 0, 0, ""},
};

// defineDeviceTexts() unpacks this by position, so the order of the two members matters.
struct DeviceText
{
    std::int32_t scpiErrNo;
    const char* text;
};

/// What the device-dependent (positive) SCPI error numbers stand for.
constexpr DeviceText deviceTexts[] = {
    {80, "Warning"},
    {90, "Info"},
    {140, "This modulation forces other modulations OFF"},
    {161, "Output protection tripped"},
    {162, "RF switched off due to reverse power"},
    {163, "Sensor Overload"},
    {180, "Adjustment failed"},
    {182, "Adjustment data missing"},
    {183, "Adjustment data invalid"},
    {185, "EEPROM adjustment data missing"},
    {200, "Cannot access hardware"},
    {201, "Hardware version out of date"},
    {202, "Cannot access the EEPROM"},
    {203, "Invalid EEPROM data"},
    {204, "Driver initialization failed"},
    {241, "No current list"},
    {242, "Unknown list type specified"},
    {460, "Cannot open file"},
    {461, "Cannot write file"},
    {462, "Cannot read file"},
    {463, "Filename missing"},
    {464, "Invalid filename extension"},
    {465, "File contains invalid data"},
    {466, "Cannot find tag"},
    {467, "Tagname missing"},
    {468, "Cannot find directory"},
    {469, "No files found"},
    {470, "FileManager: Operation succeeded"},
    {471, "FileManager: Operation failed"},
    {472, "FileManager: Operation canceled"},
    {473, "Wrong file type"},
    {500, "Modulation coder"},
    {501, "Dacif"},
    {502, "Arb"},
    {503, "Plenta warning or error"},
    {504, "OrvMultiplier"},
    {505, "Baseband"},
};

} // namespace VqTolm
