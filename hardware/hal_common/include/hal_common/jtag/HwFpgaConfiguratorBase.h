#pragma once

#include <dresk/HwObject.h>

#include <cstdint>

class QFile;

namespace VqTolm {

class IHwHardwareAccess;

/// Loads a bitstream file through registers into one of up to eight FPGAs, which share one DONE line.
class HwFpgaConfiguratorBase : public HwObject
{
public:
    /// The flags of configureFpga(). The first FPGA of a board is loaded with the one, the last with the other.
    static constexpr int pulseControlFirst = 1 << 0;
    static constexpr int finishAndCheck = 1 << 1;

    virtual void setFilename(const QString& name) { m_fileName = name; }
    virtual std::uint16_t getVersion() const { return m_version; }
    virtual QString getFilename() const { return m_fileName; }
    /// 0, or the last of HalError::noPciBarInstance and HalError::fpgaFileMissing.
    virtual int getError() const { return m_error; }
    /// DONE is tested, and the version read, only with `finishAndCheck`.
    virtual bool configureFpga(int flags);
    virtual bool done();
    virtual void readVersion() = 0;

    /// False, with nothing changed, for a slot above 7.
    bool selectSlot(std::uint16_t slot);

protected:
    /// Offsets in the register window.
    struct Registers
    {
        std::uint32_t progRegister;
        std::uint32_t controlRegister;
        std::uint32_t initRegister;
        std::uint32_t bitstreamRegister;
        std::uint32_t doneRegister;
    };

    HwFpgaConfiguratorBase(std::uint16_t slot, const Registers& registers, bool simulation);

    /// Null while there is no register window.
    virtual IHwHardwareAccess* hardwareAccess() const = 0;

    const Registers m_registers;
    std::uint16_t m_slot = 0;
    std::uint16_t m_version = 0;

private:
    IHwHardwareAccess* requireAccess();
    bool waitForInit(IHwHardwareAccess& access) const;
    bool writeBitstream(IHwHardwareAccess& access, QFile& file);

    bool m_simulation;
    int m_error = 0;
    QString m_fileName;
};

} // namespace VqTolm
