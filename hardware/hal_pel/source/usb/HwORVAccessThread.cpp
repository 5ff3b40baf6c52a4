#include "usb/HwORVAccessThread.h"

#include "usb/CUsbIo.h"

#include <hal/IHwOrvIfc.h>

#include <array>

namespace VqTolm {

namespace {

constexpr std::size_t interruptPacketSize = 64;
constexpr std::chrono::milliseconds pausePerTurn{300};

} // namespace

HwORVAccessThread::HwORVAccessThread(const char* name, CUsbIo& device) : Zelto(name, 0), m_device(device) {}

HwORVAccessThread::~HwORVAccessThread()
{
    stop();
}

void HwORVAccessThread::readSwitchPosition()
{
    if (IHwOrvIfc* orvIfc = m_orvIfc)
        m_switchPosition = orvIfc->readSwitchPosition(0);
}

void HwORVAccessThread::run()
{
    while (!isStopping()) {
        std::array<std::uint8_t, interruptPacketSize> packet{};
        if (m_device.readInterrupt(packet.data(), packet.size())) {
            if (IHwOrvIfc* orvIfc = m_orvIfc)
                orvIfc->reconnect();
        }
        waitForStop(pausePerTurn);
    }
}

} // namespace VqTolm
