/*
 * Owns the interrupt handlers of the layer in an array indexed by device and resolves the generic
 * IfBoard to the concrete board on the way to it.
 */
#pragma once

#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>

#include <array>
#include <atomic>
#include <memory>

namespace VqTolm {

class IHwRepository;

/// Only the interface board has a handler. Handlers come and go on the thread that brings the layer up.
class HwInterruptControllerBase : public HwInterruptController
{
public:
    explicit HwInterruptControllerBase(IHwRepository* repository);
    ~HwInterruptControllerBase() override;

    HwEInterruptDevice adjIntDevice(HwEInterruptDevice device) final;
    HwEInterruptDevice determineIfBoardInterruptDevice() final;
    void installInterruptHandler(HwEInterruptDevice device) override;
    // Installs the handler if there is none yet, so a mere query belongs to
    // isInterruptHanderInstalled().
    IHwInterruptHandler* getInterruptHandler(HwEInterruptDevice device) override;
    void removeInterruptHandler(HwEInterruptDevice device) final;
    bool isInterruptHanderInstalled(HwEInterruptDevice device) override { return installedHandler(device) != nullptr; }

private:
    std::size_t indexOf(HwEInterruptDevice device) { return static_cast<std::size_t>(adjIntDevice(device)); }
    IHwInterruptHandler* installedHandler(HwEInterruptDevice device);

    IHwRepository* m_repository;
    // Atomic, since a callback on the interrupt thread may translate a device here without a lock.
    std::atomic<HwEInterruptDevice> m_ifBoardDevice{HwEInterruptDevice::DacIf};
    // The slot of IfBoard stays empty, because that device is translated to PelIfb or DacIf first.
    std::array<std::unique_ptr<IHwInterruptHandler>, static_cast<std::size_t>(HwEInterruptDevice::Count)> m_handlers;
};

} // namespace VqTolm
