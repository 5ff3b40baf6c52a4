#pragma once

#include <dresk/HwObject.h>
#include <hal/HwEnumerations.h>

#include <memory>
#include <vector>

namespace VqTolm {

class HwJtagDevice;
class HwJtagInterface;
class IHwRepository;

/// The devices on one JTAG chain, counted from TDI. Operations return HalError::jtagChainNotCreated until
/// createChain() has succeeded, and do nothing while the layer has no JTAG controller.
class HwJtagChain
{
public:
    virtual ~HwJtagChain() = default;

    virtual int getNumberOfDevices() = 0;
    virtual int createChain(HwESerialBusDevice device, HwEJtagDevice jtagDevice) = 0;
    virtual int createChain(HwEBguDevice board, HwEJtagDevice jtagDevice) = 0;
    /// One code for each device, that of the last device first.
    virtual int readIdCode(std::uint32_t* idCodes) = 0;
    /// `deviceIndex` counts from 1, and 0 means the first device too. Returns the device's result.
    virtual int configure(const QString& file, std::uint32_t deviceIndex) = 0;
};

/// Copies share the devices.
class HwJtagChainBase : public HwJtagChain, public HwObject
{
public:
    explicit HwJtagChainBase(IHwRepository* repository) : m_repository(repository) {}

    int getNumberOfDevices() override { return static_cast<int>(m_devices.size()); }
    int createChain(HwESerialBusDevice device, HwEJtagDevice jtagDevice) override;
    int createChain(HwEBguDevice board, HwEJtagDevice jtagDevice) override;
    int readIdCode(std::uint32_t* idCodes) override;
    int configure(const QString& file, std::uint32_t deviceIndex) override;

private:
    /// Asked for at each use, because it ends with the register window.
    HwJtagInterface* findController() const;

    IHwRepository* m_repository;
    std::vector<std::shared_ptr<HwJtagDevice>> m_devices;
    HwEJtagDevice m_jtagDevice = HwEJtagDevice::None;
};

} // namespace VqTolm
