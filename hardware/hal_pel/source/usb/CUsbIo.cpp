#include "usb/CUsbIo.h"

#include <utility>

namespace VqTolm {

using Platform::UsbBus;
using Platform::UsbTransfer;

CUsbIo::~CUsbIo()
{
    abort();
    stopNotification();
}

std::unique_ptr<UsbBus> CUsbIo::createDeviceList()
{
    return Platform::openUsbBus();
}

CUsbIo::Result CUsbIo::open(unsigned index, UsbBus* deviceList)
{
    const std::lock_guard lock(m_lock);
    if (m_device)
        return alreadyOpen;
    if (!deviceList)
        return noDeviceList;
    if (m_aborted)
        return cannotOpen;

    UsbBus::Opened opened = deviceList->open(index);
    if (!opened.device)
        return opened.found ? cannotOpen : noSuchDevice;
    m_device = std::move(opened.device);
    return success;
}

void CUsbIo::close()
{
    const std::lock_guard lock(m_lock);
    if (m_device)
        m_device->cancel();
    m_pipes = {};
    m_device.reset();
}

void CUsbIo::abort()
{
    {
        const std::lock_guard lock(m_lock);
        m_aborted = true;
    }
    close();
}

bool CUsbIo::isOpen() const
{
    const std::lock_guard lock(m_lock);
    return m_device != nullptr;
}

bool CUsbIo::isPresent() const
{
    const std::lock_guard lock(m_lock);
    return m_device && m_device->isPresent();
}

CUsbIo::Result CUsbIo::setConfiguration(const Configuration& configuration)
{
    const std::lock_guard lock(m_lock);
    if (!m_device)
        return notOpen;
    return m_device->configure(configuration.index, configuration.interface, configuration.alternateSetting)
               ? success
               : requestFailed;
}

CUsbIo::Result CUsbIo::unconfigureDevice()
{
    const std::lock_guard lock(m_lock);
    if (!m_device)
        return notOpen;
    m_pipes = {};
    m_device->unconfigure();
    return success;
}

CUsbIo::Result CUsbIo::bindInPipe(unsigned index, std::uint8_t endpoint, UsbBus* deviceList)
{
    return bind(inPipe, index, endpoint, deviceList);
}

CUsbIo::Result CUsbIo::bindOutPipe(unsigned index, std::uint8_t endpoint, UsbBus* deviceList)
{
    return bind(outPipe, index, endpoint, deviceList);
}

CUsbIo::Result CUsbIo::bindInterruptPipe(unsigned index, std::uint8_t endpoint, UsbBus* deviceList)
{
    return bind(interruptPipe, index, endpoint, deviceList);
}

CUsbIo::Result CUsbIo::bind(Pipe pipe, unsigned index, std::uint8_t endpoint, UsbBus* deviceList)
{
    if (const Result result = open(index, deviceList); result != success && result != alreadyOpen)
        return result;

    const std::lock_guard lock(m_lock);
    if (!m_device || !m_device->hasEndpoint(endpoint))
        return notOpen;
    m_pipes[pipe] = {m_device, endpoint};
    return success;
}

CUsbIo::Route CUsbIo::route(Pipe pipe) const
{
    const std::lock_guard lock(m_lock);
    return m_pipes[pipe];
}

UsbTransfer CUsbIo::read(Pipe pipe, void* buffer, std::size_t size, TimeLimit limit)
{
    const auto [device, endpoint] = route(pipe);
    return device ? device->read(endpoint, buffer, size, limit) : UsbTransfer{};
}

UsbTransfer CUsbIo::readIn(void* buffer, std::size_t size, TimeLimit limit)
{
    return read(inPipe, buffer, size, limit);
}

UsbTransfer CUsbIo::readInterrupt(void* buffer, std::size_t size)
{
    return read(interruptPipe, buffer, size, std::nullopt);
}

UsbTransfer CUsbIo::writeOut(const void* data, std::size_t size, TimeLimit limit)
{
    const auto [device, endpoint] = route(outPipe);
    return device ? device->write(endpoint, data, size, limit) : UsbTransfer{};
}

bool CUsbIo::startNotification(UsbBus* deviceList, ChangeHandler handler)
{
    const std::lock_guard lock(m_lock);
    if (!deviceList || m_watchedList)
        return false;
    m_watchedList = deviceList;
    m_notificationThread = std::thread([deviceList, handler = std::move(handler)] {
        while (const auto event = deviceList->waitForEvent())
            handler(*event);
    });
    return true;
}

void CUsbIo::stopNotification()
{
    std::unique_lock lock(m_lock);
    if (!m_watchedList)
        return;
    std::exchange(m_watchedList, nullptr)->stopWaiting();
    std::thread thread = std::move(m_notificationThread);

    // An arrival that is running needs the lock to come to its end.
    lock.unlock();
    thread.join();
}

} // namespace VqTolm
