#include "usb/HwOrvIfc.h"

#include "usb/HwORVAccess.h"

#include <hal/IHwRepository.h>

namespace VqTolm {

int HwOrvIfc::connect()
{
    m_repository->connectUsbOrv();
    return 0;
}

int HwOrvIfc::disconnect()
{
    m_repository->disconnectUsbOrv();
    return 0;
}

int HwOrvIfc::reconnect()
{
    m_access->onDeviceChange(Platform::UsbEvent::removal);
    m_access->onDeviceChange(Platform::UsbEvent::arrival);
    return 0;
}

int HwOrvIfc::registerDeviceCallback(DeviceCallback callback)
{
    m_access->registerDeviceCallback(callback);
    return 0;
}

int HwOrvIfc::readFirmwareVersion(std::uint16_t* major, std::uint16_t* minor, int device)
{
    return readVersion(OrvCommand::readFirmwareVersion, major, minor, device);
}

int HwOrvIfc::readBootloaderVersion(std::uint16_t* major, std::uint16_t* minor, int device)
{
    return readVersion(OrvCommand::readBootloaderVersion, major, minor, device);
}

std::uint32_t HwOrvIfc::readSwitchPosition(int device)
{
    return readWord(OrvCommand::readSwitchPosition, device);
}

std::uint32_t HwOrvIfc::sendCommand(std::uint16_t command, const void* in, void** out, int size, bool readBack,
                                    unsigned device)
{
    return m_access->sendCommand(command, in, out, size, readBack, device);
}

std::uint32_t HwOrvIfc::readWord(std::uint16_t command, int device)
{
    std::uint32_t word = 0;
    void* reply = &word;
    sendCommand(command, &word, &reply, sizeof word, true, static_cast<unsigned>(device));
    return word;
}

int HwOrvIfc::readVersion(std::uint16_t command, std::uint16_t* major, std::uint16_t* minor, int device)
{
    const std::uint32_t word = readWord(command, device);
    *major = static_cast<std::uint16_t>(word >> 16);
    *minor = static_cast<std::uint16_t>(word);
    return 0;
}

} // namespace VqTolm
