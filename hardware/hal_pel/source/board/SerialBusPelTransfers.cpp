#include "board/HwSerialBusPEL.h"

#include <common/Bytes.h>
#include <fennox/Debug.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <sostra/HwNameTables.h>

#include <algorithm>
#include <cstring>

namespace VqTolm {

namespace {

constexpr std::uint32_t transmitRegister = 0x800;
constexpr std::uint32_t receiveRegister = 0xFF8;

constexpr HwESerialBusSubAddr interruptSubAddress = 1;
constexpr HwESerialBusSubAddr eepromSubAddresses[] = {0, 6, 7};

constexpr unsigned wordsIn(unsigned byteCount)
{
    return byteCount / 2 + byteCount % 2;
}

} // namespace

int HwSerialBusPEL::writeEeprom(HwESerialBusDevice device, const std::uint16_t* data, unsigned byteCount,
                                HwESerialBusSubDevice subDevice)
{
    if (!fitsTransmitFifo(byteCount, "writeEeprom"))
        return HalError::tooMuchData;
    return runOnEeprom({device, 0, WordOrder::LsbFirst, wordsIn(byteCount), data}, subDevice);
}

int HwSerialBusPEL::readEeprom(HwESerialBusDevice device, std::uint16_t* received, unsigned byteCount,
                               const std::uint8_t* transmit, HwESerialBusSubDevice subDevice)
{
    if (!fitsReceiveFifo(byteCount, "readEeprom(): Maximum read"))
        return HalError::tooMuchData;
    return runOnEeprom(
        {device, 0, WordOrder::LsbFirst, wordsIn(byteCount), transmit, HwESerialBusRequest::Read, received}, subDevice);
}

int HwSerialBusPEL::readFromSerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress,
                                      std::uint16_t* received, unsigned byteCount, const std::uint16_t* transmit)
{
    if (m_simulated)
        return 0;
    if (!fitsReceiveFifo(byteCount, "readFromSerialBus(): Maximum Read"))
        return HalError::tooMuchData;
    return run(
        {device, subAddress, WordOrder::MsbFirst, wordsIn(byteCount), transmit, HwESerialBusRequest::Read, received});
}

int HwSerialBusPEL::readInterruptRegister(HwESerialBusDevice device, unsigned* value, std::uint8_t registerNumber)
{
    const HwSerialBusLock lock(*this);
    const std::uint16_t request[] = {static_cast<std::uint16_t>(registerNumber << 8), 0};
    std::uint16_t answer[2];
    std::memcpy(answer, value, sizeof answer);
    // A failed read must not become the device's new mask.
    if (const int error = readFromSerialBus(device, interruptSubAddress, answer, sizeof answer, request))
        return error;
    std::memcpy(value, answer, sizeof answer);
    *value >>= 12;
    writeInterruptMaskRegister(device, static_cast<std::uint8_t>(*value >> 8));
    return 0;
}

int HwSerialBusPEL::write2SerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress)
{
    const HwSerialBusLock lock(*this);
    const auto complain = [this](const char* text) {
        tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError, "write2SerialBus(): %s", text);
    };
    const HwSSerialBusDeviceBoardSettings settings = getControllerSettings(device);
    if (settings.busSlot == noSerialBusSlot) {
        traceAddress("write2SerialBus:", device, subAddress);
        complain("The requested serial bus device isn't present in the System!");
        return HalError::serialBusNotInitialized;
    }
    if (subAddress >= settings.structures.size() || !settings.structures[subAddress]) {
        traceAddress("write2SerialBus():", device, subAddress);
        complain("The serial bus controller isn't initialized for the requested sub address!");
        complain("You have to initialize the serial bus controller at first!");
        return HalError::serialBusNotInitialized;
    }
    return run(
        {device, subAddress, WordOrder::MsbFirst, settings.wordCounts[subAddress], settings.structures[subAddress]});
}

int HwSerialBusPEL::writeInterruptMaskRegister(HwESerialBusDevice device, std::uint8_t mask)
{
    const std::uint16_t words[] = {static_cast<std::uint16_t>(mask << 8), 0};
    return writeSerialBusDevice(device, interruptSubAddress, words, sizeof words);
}

int HwSerialBusPEL::writeSerialBusDevice(HwESerialBusDevice device, HwESerialBusSubAddr subAddress,
                                         const std::uint16_t* data, unsigned byteCount)
{
    if (!fitsTransmitFifo(byteCount, "writeSerialBusDevice"))
        return HalError::tooMuchData;
    return run({device, subAddress, WordOrder::MsbFirst, wordsIn(byteCount), data});
}

int HwSerialBusPEL::writeBlock(const STRUCT_LISTMODE_ENTRY* entries, unsigned count)
{
    const HwSerialBusLock lock(*this);
    for (const STRUCT_LISTMODE_ENTRY* entry = entries; entry != entries + count; ++entry) {
        if (entry->byteCount <= sizeof entry->data)
            writeSerialBusDevice(entry->device, entry->subAddress, entry->data, entry->byteCount);
    }
    return 0;
}

bool HwSerialBusPEL::fitsReceiveFifo(unsigned byteCount, const char* complaint) const
{
    if (wordsIn(byteCount) <= receiveFifoWords)
        return true;
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError,
                "%s Fifo size is %x words, you requested %x words!", complaint, receiveFifoWords, wordsIn(byteCount));
    return false;
}

bool HwSerialBusPEL::fitsTransmitFifo(unsigned byteCount, const char* operation) const
{
    if (wordsIn(byteCount) <= transmitFifoWords)
        return true;
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError,
                "%s(): Maximum write Fifo size is %x words, you requested %x words!", operation, transmitFifoWords,
                byteCount / 2);
    return false;
}

int HwSerialBusPEL::runOnEeprom(Transfer transfer, HwESerialBusSubDevice subDevice)
{
    const HwSerialBusLock lock(*this);
    setSerialBusClock(HwESerialBusClock::Eeprom, 0);
    const auto index = static_cast<std::size_t>(subDevice);
    if (index >= std::size(eepromSubAddresses))
        return 0;
    transfer.subAddress = eepromSubAddresses[index];
    return run(transfer);
}

int HwSerialBusPEL::run(const Transfer& transfer)
{
    const HwSerialBusLock lock(*this);
    const bool reads = transfer.request == HwESerialBusRequest::Read;
    const bool msbFirst = transfer.order == WordOrder::MsbFirst;
    IHwHardwareAccess* window = hardwareAccess();
    if (m_simulated || !window) {
        if (reads)
            std::fill_n(transfer.received, transfer.wordCount, 0);
        return 0;
    }

    std::uint32_t commandWord = 0;
    std::uint32_t addressWord = 0;
    if (!buildSerialHeader(transfer.device, transfer.subAddress, transfer.wordCount, transfer.request, commandWord,
                           addressWord))
        return HalError::serialBusNotInitialized;
    if ((!reads || msbFirst) && !waitForTransmitRoom(transfer.wordCount))
        return HalError::timeout;

    const char* routine = reads      ? "readSerialBusLSBFirst"
                          : msbFirst ? "writeSerialBusMSBFirst"
                                     : "writeSerialBusLSBFirst";
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelInfo, "%s(): Device %s, Subaddress: %u", routine,
                SerialBusDeviceString[transfer.device], transfer.subAddress);
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelInfo,
                "%s(): CommandWord: 0x%08x, AddressWord: 0x%08x, DataPointer: 0x%08zx, WordCount: 0x%x", routine,
                commandWord, addressWord, reinterpret_cast<std::size_t>(transfer.transmit), transfer.wordCount);

    window->writeReg(transmitRegister, withUsableClock(commandWord, transfer));
    window->writeReg(transmitRegister, addressWord);
    const std::size_t transmitBytes = transfer.transmit ? 2 * transfer.wordCount : 0;
    for (unsigned sent = 0; sent < transfer.wordCount; ++sent) {
        const unsigned index = msbFirst ? transfer.wordCount - 1 - sent : sent;
        const auto word = readField<std::uint16_t>(transfer.transmit, transmitBytes, 2 * index);
        if (msbFirst && !reads)
            tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelInfo, "%s(): Data[%u]: 0x%04x", routine, index,
                        word);
        window->writeReg(transmitRegister, word);
    }
    if (reads)
        receive(*window, transfer);
    return 0;
}

/// The devices cannot follow 16 MHz.
std::uint32_t HwSerialBusPEL::withUsableClock(std::uint32_t commandWord, const Transfer& transfer) const
{
    if (commandWord & commandClockMask)
        return commandWord;
    Debug::debugMessageBox("Serial Bus Clock Frequency",
                           QString("writeSerialBusLSBFirst(): A clock frequnecy from 16 MHz is adjust for\n\tdevice: %1"
                                   "\n\tSubAddr: %2\t\nThe frequency is set to 8 MHz by default!")
                               .arg(SerialBusDeviceString[transfer.device])
                               .arg(transfer.subAddress));
    return commandWord | static_cast<std::uint32_t>(HwESerialBusClock::Clock8MHz) << commandClockShift;
}

void HwSerialBusPEL::receive(IHwHardwareAccess& window, const Transfer& transfer)
{
    pollSerialBusReady();
    const bool msbFirst = transfer.order == WordOrder::MsbFirst;
    for (unsigned taken = 0; taken < transfer.wordCount; ++taken) {
        const auto word = static_cast<std::uint16_t>(window.registerValue(receiveRegister));
        transfer.received[msbFirst ? transfer.wordCount - 1 - taken : taken] = word;
        tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelInfo, "%s Device %s, Subaddress: %u, Dataword %x",
                    msbFirst ? "readSerialBusMSBFirst" : "readSerialBusLSBFirst():",
                    SerialBusDeviceString[transfer.device], transfer.subAddress, word);
    }
}

} // namespace VqTolm
