/*
 * One object that both performs hardware writes and records them, so that the two use the same
 * arguments. It takes its FIFO channels and its recorder from the repository when it is made and
 * hands them back when it ends, so the repository must outlive it.
 */
#pragma once

#include <hal_common/board/IHwListModeRecorder.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>

#include <array>
#include <atomic>

namespace VqTolm {

class IHwModFifoBase;
class IHwRepository;

class HwPelWrite2BusAndTrace : public IHwPelWrite2BusAndTrace
{
public:
    explicit HwPelWrite2BusAndTrace(IHwRepository& repository);
    ~HwPelWrite2BusAndTrace() override;

    int write2Usb(unsigned device, const void* data, unsigned size) override;
    int write2Bus32(unsigned device, unsigned reg, std::uint64_t value, bool write) override;
    int write2Bus16(unsigned device, unsigned reg, std::uint16_t value, bool write) override;
    int write2Fifo(int fifoIndex, unsigned reg, std::uint16_t value, unsigned mode, bool write) override;
    int write2SerialBus(unsigned device, unsigned subAddress, const std::uint16_t* data, unsigned byteCount,
                        bool write) override;
    // Returns true if the value was above the limit and had to be clipped.
    bool writeScaledWord(unsigned device, double value, bool write) override;
    int readFifoBlock(int fifoIndex, unsigned reg, void* buffer, unsigned byteCount) override;
    int write2Bus(unsigned device, unsigned reg, std::uint64_t value, unsigned size, bool write) override;
    int readReg(unsigned device, unsigned reg, std::uint32_t* value) override;
    void setTraceSwitch() override { m_traceSwitch = true; }
    void clearTraceSwitch() override { m_traceSwitch = false; }

    /// The register and serial-bus entries recorded so far.
    std::uint32_t entryCount() const { return m_entryCount; }

private:
    // Null for an index outside the array; callers test the result.
    IHwModFifoBase* fifo(int index) const;
    // Defined in the source file, so it can be used only there.
    template <typename Payload>
    void record(HwListModeEntry::Kind kind, const Payload& payload);
    void recordFifoWord(std::uint32_t word);

    IHwRepository& m_repository;
    std::array<IHwModFifoBase*, 5> m_fifos{};
    // Separate from the array, so no FIFO index reaches it.
    IHwModFifoBase* m_wordFifo;
    IHwListModeRecorder* m_recorder;
    bool m_traceSwitch = false;
    // Atomic, so the count can be read on one thread while another records.
    std::atomic<std::uint32_t> m_entryCount{0};
};

} // namespace VqTolm
