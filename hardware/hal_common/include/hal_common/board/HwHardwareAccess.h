#pragma once

#include <hal_common/board/HwDriverRecords.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <sostra/HwHalObject.h>

#include <memory>
#include <string>

namespace VqTolm {

namespace Platform {
class RegisterWindow;
}

class HwDriverAccess;
class HwTimerAdministration;
class IHwRepository;

/// A board's window. Numbers without a name here are further windows of the same boards.
enum class HwEDeviceType : std::uint32_t {
    DacIfBar0 = 0,
    UnicodBar0 = 3,
    FaderBar0 = 10,
    ZepSfbBar0 = 13,
    ZepPafBar0 = 16,
    HobIfBar0 = 19,
    PelIfBar0 = 20
};

enum class HwESpiController : std::uint32_t {};

/// One window of one board, mapped by the kernel driver. In simulation it is zeroed memory of the window's size.
class HwHardwareAccess : public IHwHardwareAccess, public HwHalObject
{
public:
    /// The driver must outlive the window.
    HwHardwareAccess(HwEDeviceType deviceType, std::uint32_t instance, HwDriverAccess* driver, std::uint32_t bar,
                     IHwRepository* repository);
    ~HwHardwareAccess() override;

    int OpenHwDriver();
    int CloseHwDriver();

    int mapPciSpace() override;
    int unmapPciSpace() override;

    void writeReg(std::uint32_t offset, std::uint32_t value) override;
    void readReg(std::uint32_t offset, std::uint32_t* value) override;
    void writeMemory(std::uint32_t offset, const std::uint32_t* data, std::uint32_t byteCount) override;
    void readMemory(std::uint32_t offset, std::uint32_t* data, std::uint32_t byteCount) override;
    void writeWord(std::uint32_t offset, std::uint16_t value) override;
    void writeByte(std::uint32_t offset, std::uint8_t value) override;
    void readWord(std::uint32_t offset, std::uint16_t* value) override;
    void readByte(std::uint32_t offset, std::uint8_t* value) override;
    void pollZReg(std::uint32_t offset, std::uint32_t mask) override;
    void pollNZReg(std::uint32_t offset, std::uint32_t mask, std::uint32_t* value) override;

    std::uint64_t getVirtualBaseAddress() override;
    void setVirtualBaseAddress(std::uint64_t address) override;
    std::uint32_t getBarPhysicalAddress() const { return m_barPhysicalAddress; }

    void EnablePciTrace(bool on) override { m_traceEnabled = on; }
    void SetPciTraceFileName(const char* path) override;
    const char* GetPciTraceFileName() override { return m_traceFileName.c_str(); }

    // A board has none of these controllers unless its own class says so.
    int createSerialBusControllerInstance() override { return 0; }
    std::uint32_t deleteSerialBusControllerInstance() override { return 0; }
    HwSerialBusInterface* getSerialBusControllerInstance() override { return nullptr; }
    virtual int createSpiControllerInstance(HwESpiController) { return 0; }
    virtual std::uint32_t deleteSpiControllerInstance(HwESpiController) { return 0; }
    virtual int createTimerAdministration() { return 0; }
    virtual std::uint32_t deleteTimerAdministration() { return 0; }
    virtual HwTimerAdministration* getTimerAdministration() { return nullptr; }

protected:
    virtual void mapPciSpaceSimulation(std::uint32_t& size, QString& name);
    virtual PCI_DEVICE getPciId(HwEDeviceType deviceType);

    IHwRepository* repository() const { return m_repository; }

private:
    std::uint32_t load(std::uint32_t offset, unsigned width);
    void store(std::uint32_t offset, unsigned width, std::uint32_t value);
    std::uint32_t poll(std::uint32_t offset, std::uint32_t mask, bool untilZero, const char* operation);
    void traceRegister(const char* direction, std::uint32_t offset, std::uint32_t value);
    void traceBlock(const char* direction, std::uint32_t offset, const std::uint32_t* data, std::uint32_t byteCount);
    void appendToTrace(const std::string& text) const;

    IHwRepository* m_repository;
    HwDriverAccess* m_driver;
    HwEDeviceType m_deviceType;
    std::uint32_t m_instance;
    bool m_simulated;
    HwSMapRequest m_mapRequest;
    std::uint32_t m_barPhysicalAddress = 0;
    Platform::RegisterWindow* m_window = nullptr;
    std::unique_ptr<Platform::RegisterWindow> m_simulatedWindow;
    bool m_traceEnabled = false;
    std::string m_traceFileName = R"(c:\HwAccess_Trace.txt)";
};

} // namespace VqTolm
