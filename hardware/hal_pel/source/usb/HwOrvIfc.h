#pragma once

#include <hal/IHwOrvIfc.h>

namespace VqTolm {

class HwORVAccess;
class IHwRepository;

class HwOrvIfc : public IHwOrvIfc
{
public:
    HwOrvIfc(IHwRepository* repository, HwORVAccess* access) : m_repository(repository), m_access(access) {}

    int connect() override;
    int disconnect() override;
    int reconnect() override;
    int registerDeviceCallback(DeviceCallback callback) override;

    int readFirmwareVersion(std::uint16_t* major, std::uint16_t* minor, int device) override;
    int readBootloaderVersion(std::uint16_t* major, std::uint16_t* minor, int device) override;
    std::uint32_t readSwitchPosition(int device) override;
    std::uint32_t sendCommand(std::uint16_t command, const void* in, void** out, int size, bool readBack,
                              unsigned device) override;

    // Firmware files are in this processor's byte order already.
    void normalizeChecksumWord(std::uint32_t*) override {}
    void normalizeLengthWord(std::uint32_t*) override {}

private:
    std::uint32_t readWord(std::uint16_t command, int device);
    int readVersion(std::uint16_t command, std::uint16_t* major, std::uint16_t* minor, int device);

    IHwRepository* m_repository;
    HwORVAccess* m_access;
};

} // namespace VqTolm
