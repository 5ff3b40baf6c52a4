#include "usb/HwORVAccess.h"

#include <hal/IHwRepository.h>
#include <sostra/Sostra.h>

#include <utility>

namespace VqTolm {

using Platform::UsbEvent;

namespace {

constexpr std::uint8_t inEndpoint = 0x82;
constexpr std::uint8_t outEndpoint = 0x01;
constexpr std::uint8_t interruptEndpoint = 0x83;
constexpr std::size_t longestName = 23;

} // namespace

HwORVAccess::HwORVAccess()
    : m_channel(m_devices[currentIndex]), m_pollThread("OrvUsbInterruptThread", m_devices[currentIndex])
{}

HwORVAccess::~HwORVAccess()
{
    shutDown();
}

void HwORVAccess::shutDown()
{
    {
        const std::lock_guard lock(m_mutex);
        m_shutDown = true;
        m_callback = nullptr;
    }
    for (CUsbIo& device : m_devices) {
        device.abort();
        device.stopNotification();
    }
    m_pollThread.stop();
}

void HwORVAccess::registerDeviceCallback(DeviceCallback callback)
{
    IHwRepository* repository = Sostra::getHalPointer(0);
    Platform::UsbBus* deviceList = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        m_callback = callback;
        if (!m_orvIfc && repository)
            m_orvIfc = repository->getOrvIfc();
        m_pollThread.setOrvIfc(m_orvIfc);
        if (!m_deviceList)
            m_deviceList = CUsbIo::createDeviceList();
        deviceList = m_deviceList.get();
    }

    // In this order no other thread can take the first arrival away from the caller. The list keeps the changes that
    // happen meanwhile.
    onDeviceChange(UsbEvent::arrival);
    m_devices[currentIndex].startNotification(deviceList, [this](UsbEvent event) { onDeviceChange(event); });
}

void HwORVAccess::onDeviceChange(UsbEvent event)
{
    std::unique_lock lock(m_mutex);
    if (!m_deviceList || !m_orvIfc)
        return;
    Platform::UsbBus& deviceList = *m_deviceList;
    IHwOrvIfc& orvIfc = *m_orvIfc;

    m_pendingChanges.push_back(event);
    if (std::exchange(m_handlingChanges, true))
        return;
    while (!m_pendingChanges.empty() && !m_shutDown) {
        const UsbEvent next = m_pendingChanges.front();
        m_pendingChanges.pop_front();
        lock.unlock();
        if (next == UsbEvent::arrival)
            handleArrival(deviceList, orvIfc);
        else
            handleRemoval(orvIfc);
        lock.lock();
    }
    m_handlingChanges = false;
}

void HwORVAccess::handleArrival(Platform::UsbBus& deviceList, IHwOrvIfc& orvIfc)
{
    CUsbIo& device = m_devices[currentIndex];
    if (device.open(currentIndex, &deviceList) != CUsbIo::success)
        return;

    // Another program has the multiplier, or it has gone again: without pipes there is nothing to report.
    if (device.setConfiguration({}) != CUsbIo::success) {
        device.close();
        return;
    }
    device.bindInPipe(currentIndex, inEndpoint, &deviceList);
    device.bindOutPipe(currentIndex, outEndpoint, &deviceList);
    device.bindInterruptPipe(currentIndex, interruptEndpoint, &deviceList);

    m_pollThread.readSwitchPosition();
    m_pollThread.start(0);
    orvIfc.connect();
    notify(OrvFunction::connected);
}

void HwORVAccess::handleRemoval(IHwOrvIfc& orvIfc)
{
    CUsbIo& device = m_devices[currentIndex];
    if (!device.isOpen() || device.isPresent())
        return;

    orvIfc.disconnect();
    device.unconfigureDevice();
    device.close();
    m_channel.reset();
    notify(OrvFunction::removed);
}

void HwORVAccess::setDeviceInfo(const SOlOrvInfo& info, const std::string& name, std::uint32_t index,
                                std::uint32_t state)
{
    if (index >= deviceCount)
        return;
    const std::lock_guard lock(m_mutex);
    Entry& entry = m_entries[index];
    entry = {index, state, info, name.empty() ? entry.name : name.substr(0, longestName)};
}

void HwORVAccess::notify(int function)
{
    std::unique_lock lock(m_mutex);
    const DeviceCallback callback = m_callback;
    const Entry entry = m_entries[currentIndex];
    lock.unlock();
    if (callback)
        callback(entry.info, entry.name, currentIndex, function);
}

} // namespace VqTolm
