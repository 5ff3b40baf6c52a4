#pragma once

namespace VqTolm {

/// The codes of the layer's error table that this layer returns or reports itself.
namespace HalError {

constexpr int hardware = 60000;
constexpr int dacIfHardware = 60001;
constexpr int driverNotStarted = 60002;
constexpr int noPciBarInstance = 60003;
constexpr int pciMappingFailed = 60004;
constexpr int noSimulationDevice = 60005;
constexpr int noDriverInstance = 60006;
constexpr int cannotOpenFile = 60007;
constexpr int fpgaBootFailed = 60009;
constexpr int jtagChainNotCreated = 60014;
constexpr int tooMuchData = 60015;
constexpr int serialBusNotInitialized = 60016;
constexpr int plugAndPlay = 60017;
constexpr int plugAndPlayUnsupported = 60018;
constexpr int driverInstallationFailed = 60019;
constexpr int deviceNotInstalled = 60020;
constexpr int shutdownRequested = 60021;
constexpr int timeout = 60022;
constexpr int unknownPartNumber = 60025;
constexpr int unhandledInterrupt = 60026;
constexpr int pnpCannotEnumerate = 60027;
constexpr int pnpDeviceDisabled = 60028;
constexpr int pnpDeviceError = 60029;
constexpr int pnpDeviceInternalError = 60030;
constexpr int pnpDeviceStarted = 60031;
constexpr int pnpDeviceNotStarted = 60032;
constexpr int pnpDriverLoaded = 60033;
constexpr int fpgaFileMissing = 60034;
constexpr int internalCode = 60036;
constexpr int invalidDiagnosticPoint = 60037;
constexpr int invalidDatablock = 60038;
constexpr int assemblyNotInstalled = 60039;
constexpr int eepromWriteDenied = 60050;
constexpr int pciFpgaUpdateRecommended = 60056;
constexpr int pciFpgaUpToDate = 60057;
constexpr int fpgaUpdateSucceeded = 60059;
constexpr int fpgaUpdateFailed = 60060;
constexpr int datablockRemoved = 60072;
constexpr int eepromReadVerifyFailed = 60075;
constexpr int datablockNotAccepted = 60076;
constexpr int datablockInserted = 60077;
constexpr int datablockNotAvailable = 60079;
constexpr int datablockNotFound = 60080;
constexpr int eepromWriteVerifyFailed = 60086;
constexpr int insufficientEepromSpace = 60105;
constexpr int eepromHasNoSectors = 60106;

} // namespace HalError

/// Makes the layer's error table, and the datablock framework's, known to the error manager, unless the manager knows
/// them already.
void registerHalErrors();

} // namespace VqTolm
