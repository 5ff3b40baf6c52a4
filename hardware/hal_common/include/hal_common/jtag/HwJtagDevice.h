#pragma once

#include <dresk/HwObject.h>
#include <hal/HwEnumerations.h>

namespace VqTolm {

class HwJtagInterface;

/// One instruction of a device.
struct JTAG_DEVICE_PARAMETER
{
    std::uint32_t reservedHead;
    std::uint32_t instructionLength; ///< bits
    std::uint32_t reserved[2];
    std::uint32_t instruction;
};
static_assert(sizeof(JTAG_DEVICE_PARAMETER) == 20);

/// A device on a JTAG chain. The shifting operations expect the chain in the matching shift state; with `last` they
/// leave it on their final bit.
class HwJtagDevice : public HwObject
{
public:
    /// The action of a byte-code file that configures the device.
    virtual const char* getAction2Process() const { return m_family.action; }
    virtual std::uint32_t getInstIdCode() const { return m_family.idCodeInstruction; }
    virtual std::uint32_t getInstRegLength() const { return m_family.instructionLength; }
    virtual std::uint32_t getDeviceIdCode() const { return m_family.idCode; }
    virtual std::uint32_t getIdCodeLength() const { return m_family.idCodeLength; }

    virtual void writeIdCodeInst(HwJtagInterface* controller, HwEJtagDevice device, bool last);
    virtual std::uint32_t readIdCode(HwJtagInterface* controller, HwEJtagDevice device, bool last);
    /// 0, the file's exit code, HalError::cannotOpenFile, or HalError::fpgaBootFailed when it could not be played.
    virtual int configure(HwEJtagDevice device, const QString& file) = 0;
    /// Does nothing in the families that take no instructions from outside.
    virtual void sendInstrCode(HwJtagInterface* controller, HwEJtagDevice device, JTAG_DEVICE_PARAMETER parameter,
                               bool last);

protected:
    struct Family
    {
        const char* traceName; ///< Null when the IDCODE is not traced.
        const char* action;
        std::uint32_t idCode;
        std::uint32_t idCodeInstruction;
        std::uint32_t instructionLength;
        std::uint32_t idCodeLength;
        bool takesInstructions = false;
    };

    explicit HwJtagDevice(const Family& family) : m_family(family) {}

private:
    Family m_family;
};

class HwFpga : public HwJtagDevice
{
public:
    int configure(HwEJtagDevice device, const QString& file) override;
    /// Does nothing when "ConfigFiles/ConfigureFpga" is switched off.
    int configureFpga(HwEJtagDevice device, const char* action, const QString& file);

protected:
    using HwJtagDevice::HwJtagDevice;
};

/// A configuration PROM.
class HwConfDevice : public HwJtagDevice
{
public:
    int configure(HwEJtagDevice device, const QString& file) override;
    int configureConfDevice(HwEJtagDevice device, const char* action, const QString& file);

protected:
    using HwJtagDevice::HwJtagDevice;
};

class HwApexFpga : public HwFpga
{
public:
    HwApexFpga() : HwFpga({"APEX", "CONFIGURE", 0x081000DD, 6, 10, 32, true}) {}
};

class HwSpartan3Fpga : public HwFpga
{
public:
    HwSpartan3Fpga() : HwFpga({nullptr, "RUN_FILE", 0x01428093, 9, 6, 32}) {}
};

/// The family has many members, so the expected IDCODE is the one that any such object has read last.
class HwVirtexIIFpga : public HwFpga
{
public:
    HwVirtexIIFpga() : HwFpga({"VirtexII", "RUN_FILE", 0, 0, 0, 0, true}) {}

    /// Back to the IDCODE at load time. The library can stay loaded after it has been closed.
    static void resetSharedState();

    std::uint32_t getDeviceIdCode() const override;
    std::uint32_t readIdCode(HwJtagInterface* controller, HwEJtagDevice device, bool last) override;
};

class HwEpc2ConfDevice : public HwConfDevice
{
public:
    HwEpc2ConfDevice() : HwConfDevice({"EPC", "PROGRAM", 0x010020DD, 0x59, 10, 32}) {}
};

class HwXc18V00ConfDevice : public HwConfDevice
{
public:
    HwXc18V00ConfDevice() : HwConfDevice({"XC18V00", "PROGRAM", 0x05025093, 0xFE, 8, 32}) {}
};

class HwXcf04sConfDevice : public HwConfDevice
{
public:
    HwXcf04sConfDevice() : HwConfDevice({"XCF04S", "RUN_FILE", 0x05046093, 0xFE, 8, 32}) {}
};

} // namespace VqTolm
