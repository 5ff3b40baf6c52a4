#pragma once

#include <bench/VirtualDiagnosis.h>
#include <bench/VirtualFpgaLoader.h>
#include <bench/VirtualInterrupts.h>
#include <bench/VirtualJtagChain.h>
#include <bench/VirtualModulationFifo.h>
#include <bench/VirtualRegisters.h>
#include <bench/VirtualSerialBus.h>
#include <bench/VirtualTimers.h>
#include <common/Bytes.h>
#include <platform/PciDriver.h>

#include <set>

namespace VqTolm::Bench {

struct DriverRequest
{
    Platform::PciRequest code;
    Bytes input;
};

/// While it lives, this is instance 0 of the generator's interface board, with its kernel driver. It has no thread:
/// things happen inside the layer's accesses and the calls of a test. It must outlive whatever has opened it.
///
/// A further block of the board is a class that takes registers() and claims its own with onRead() and onWrite().
class VirtualBoard : public Platform::PciDriver
{
public:
    VirtualBoard();

    std::unique_ptr<Platform::PciDriverHandle> open(const std::string& devicePath) override;

    VirtualRegisters& registers() { return m_registers; }
    VirtualInterrupts& interrupts() { return m_interrupts; }
    VirtualModulationFifo& fifo() { return m_fifo; }
    VirtualDiagnosis& diagnosis() { return m_diagnosis; }
    VirtualSerialBus& serialBus() { return m_serialBus; }
    VirtualTimers& timers() { return m_timers; }
    VirtualJtagChain& jtag() { return m_jtag; }
    VirtualFpgaLoader& fpgaLoader() { return m_fpgaLoader; }

    /// Without its driver the board cannot be opened.
    void setDriverPresent(bool present);
    /// At first those of the interface board.
    void setIds(std::uint16_t vendorId, std::uint16_t deviceId);
    /// The request is refused from now on, or accepted again.
    void setFailing(Platform::PciRequest code, bool failing = true);
    /// The output of a request that the board does not act on, such as a list's index. Zeros otherwise.
    void setAnswer(Platform::PciRequest code, Bytes output);

    int openHandles() const;
    bool isMapped() const;

    /// The driver requests in order, without the fetching of interrupt records.
    std::vector<DriverRequest> requests() const;
    /// Forgets the requests, the register accesses and the serial transfers so far.
    void clearLogs();

private:
    class Handle;

    bool serve(Platform::PciRequest code, const Bytes& input, Bytes& output);

    VirtualRegisters m_registers;
    VirtualInterrupts m_interrupts{m_registers};
    VirtualFpgaLoader m_fpgaLoader{m_registers};
    VirtualModulationFifo m_fifo{m_registers, m_interrupts, m_fpgaLoader};
    VirtualDiagnosis m_diagnosis{m_registers, m_fifo};
    VirtualSerialBus m_serialBus{m_registers};
    VirtualTimers m_timers{m_registers, m_interrupts};
    VirtualJtagChain m_jtag{m_registers};

    bool m_driverPresent = true;
    std::uint32_t m_ids = 0; ///< as in the configuration space: the vendor in the low half
    int m_openHandles = 0;
    int m_mappings = 0;
    std::set<Platform::PciRequest> m_failing;
    std::map<Platform::PciRequest, Bytes> m_answers;
    std::vector<DriverRequest> m_requests;
    Platform::Replacement<Platform::PciDriver> m_replacement{Platform::pciDriver(), *this};
};

} // namespace VqTolm::Bench
