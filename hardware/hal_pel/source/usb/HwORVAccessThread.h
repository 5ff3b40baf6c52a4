#pragma once

#include <zelto/Zelto.h>

#include <atomic>
#include <cstdint>

namespace VqTolm {

class CUsbIo;
class IHwOrvIfc;

/// Waits on the multiplier's interrupt pipe, and looks for a removal and an arrival after each packet.
/// The device must be closed before the thread is stopped, or the wait does not end.
class HwORVAccessThread : public Zelto
{
public:
    HwORVAccessThread(const char* name, CUsbIo& device);
    ~HwORVAccessThread() override;

    void setOrvIfc(IHwOrvIfc* orvIfc) { m_orvIfc = orvIfc; }
    void readSwitchPosition();

protected:
    void run() override;

private:
    CUsbIo& m_device;
    std::atomic<std::uint32_t> m_switchPosition{0};
    std::atomic<IHwOrvIfc*> m_orvIfc{nullptr};
};

} // namespace VqTolm
