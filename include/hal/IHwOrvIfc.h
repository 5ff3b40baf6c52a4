#pragma once

#include <cstdint>
#include <string>

namespace VqTolm {

/// The description of a multiplier. The texts are zero-terminated.
struct SOlOrvInfo
{
    /// Values of `levelControlType`.
    enum LevelControl : std::uint32_t { noMultiplier = 0, withoutDac = 1, dacKindM = 2, dacKindE = 3 };

    std::uint32_t connected = 0;
    char model[20] = {};
    char serialNumber[20] = {};
    char productIndex[10] = {};
    char firmwareVersion[20] = {};
    char bootloaderVersion[22] = {};
    double minInputFrequency = 0.0;    ///< Hz
    double maxInputFrequency = 0.0;    ///< Hz
    double inputPower = 0.0;           ///< The nominal drive level, dBm.
    double maxInputPower = 0.0;        ///< dBm
    double minOutputPowerOffset = 0.0; ///< The lowest output level minus `inputPower`, dB.
    double maxOutputPowerOffset = 0.0; ///< The highest output level minus `inputPower`, dB.
    double minSweepTime = 0.0;
    std::int32_t multiplier = 0;
    double dacMaximum = 0.0;
    std::uint32_t levelControlType = noMultiplier;
};

/// Tells the application of a change. `name` is the multiplier's part number, `function` one of OrvFunction or the
/// percentage that a long EEPROM read has reached. It is called on whichever thread noticed the change, and may call
/// back into the hardware layer.
using DeviceCallback = void (*)(SOlOrvInfo info, std::string name, int deviceIndex, int function);

namespace OrvFunction {
constexpr int removed = -1;
constexpr int connected = 0;
constexpr int readStarted = 1;
constexpr int readFinished = 100;
} // namespace OrvFunction

/// The command words of the multiplier.
namespace OrvCommand {
constexpr std::uint16_t writeIdentity = 0xCB02;
constexpr std::uint16_t readEepromSecondArea = 0xCB03;
constexpr std::uint16_t writeEeprom = 0xCB04;
constexpr std::uint16_t readEepromFirstArea = 0xCB05;
constexpr std::uint16_t setDac = 0xCB06;
constexpr std::uint16_t firmwareBlock = 0xCB08;
constexpr std::uint16_t startTransfer = 0xCB0A;
constexpr std::uint16_t endTransfer = 0xCB0B;
constexpr std::uint16_t readFirmwareVersion = 0xCB0C;
constexpr std::uint16_t readSwitchPosition = 0xCB0D;
constexpr std::uint16_t readBootloaderVersion = 0xCB0E;
constexpr std::uint16_t bootloaderBlock = 0xCB0F;
} // namespace OrvCommand

/// The results that the link gives in place of a result word of the multiplier.
namespace OrvResult {
constexpr std::uint32_t sent = 0xEFF00004;           ///< Normal: the request went out and no reply was wanted.
constexpr std::uint32_t eepromRead = 0xEFF00005;     ///< Normal: the end of an EEPROM read.
constexpr std::uint32_t transferFailed = 0xEFF000FF; ///< The request did not go out, or no reply came in time.
} // namespace OrvResult

/// The application's way to the multiplier on USB. Any thread may use it.
class IHwOrvIfc
{
public:
    virtual ~IHwOrvIfc() = default;

    /// Reads the multiplier and builds its description.
    virtual int connect() = 0;
    virtual int disconnect() = 0;
    /// Looks for a removal, then for an arrival. A multiplier that has stayed plugged in is left as it is.
    virtual int reconnect() = 0;
    /// A multiplier that is already plugged in is reported before this returns.
    virtual int registerDeviceCallback(DeviceCallback callback) = 0;

    /// The three reads give zeros when the multiplier does not answer.
    virtual int readFirmwareVersion(std::uint16_t* major, std::uint16_t* minor, int device) = 0;
    virtual int readBootloaderVersion(std::uint16_t* major, std::uint16_t* minor, int device) = 0;
    virtual std::uint32_t readSwitchPosition(int device) = 0;

    /// Sends `size` bytes from `in`. With `readBack`, `size` bytes of the reply (at most 312) go to the buffer that
    /// `*out` points to and the result is the multiplier's result word; without it the result is OrvResult::sent.
    /// A failed transfer gives OrvResult::transferFailed and a reply of zeros.
    virtual std::uint32_t sendCommand(std::uint16_t command, const void* in, void** out, int size, bool readBack,
                                      unsigned device) = 0;

    /// Bring a header word of a firmware file into the byte order in which the checksum is computed, and back.
    virtual void normalizeChecksumWord(std::uint32_t* word) = 0;
    virtual void normalizeLengthWord(std::uint32_t* word) = 0;

    virtual void reserved11() {}
    virtual void reserved12() {}
    virtual void reserved13() {}
    virtual void reserved14() {}
};

} // namespace VqTolm
