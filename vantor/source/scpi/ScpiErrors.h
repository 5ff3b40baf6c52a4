/*
 * Holds the ready-made texts for the answer to an error query, each an error number, a comma and a
 * quoted message; `none` is what a client gets from an empty queue.
 */
#pragma once

/// Entries of the SCPI error queue.
namespace VqTolm::ScpiError {

constexpr const char* none = "0, \"No error\"";
constexpr const char* command = "-100, \"Command error\"";
constexpr const char* header = "-110, \"Command header error\"";
constexpr const char* generator = "-200, \"Execution error;Generator error\"";
constexpr const char* multiplier = "-200, \"Execution error;Multiplier error\"";
constexpr const char* frequencyRange = "-222, \"Data out of range; Frequency out of range\"";
constexpr const char* levelRange = "-222, \"Data out of range; Level out of range\"";

} // namespace VqTolm::ScpiError
