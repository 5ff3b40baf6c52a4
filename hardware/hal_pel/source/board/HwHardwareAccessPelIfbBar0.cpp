/*
 * Manages the serial bus, JTAG and timer controllers of the interface board. The holders have file
 * scope, so all access objects share the same three controllers, and create and delete calls
 * acquire and release them by count. A getter creates its controller on first use.
 */
#include "board/HwHardwareAccessPelIfbBar0.h"

#include "board/HwSerialBusPEL.h"
#include "board/HwSharedController.h"
#include "interrupts/HwPelTimer.h"
#include "jtag/HwJtagControllerPEL.h"

namespace VqTolm {

namespace {

HwSharedController<HwSerialBusPEL> serialBus;
HwSharedController<HwJtagControllerPEL> jtagController;
HwSharedController<HwTimerAdministrationPEL> timerAdministration;

} // namespace

int HwHardwareAccessPelIfbBar0::createSerialBusControllerInstance()
{
    return serialBus.acquire(repository(), HwESerialBus::Bus0);
}

std::uint32_t HwHardwareAccessPelIfbBar0::deleteSerialBusControllerInstance()
{
    return serialBus.release();
}

HwSerialBusInterface* HwHardwareAccessPelIfbBar0::getSerialBusControllerInstance()
{
    // The error code is dropped here; a caller that needs it must call the create function itself.
    if (!serialBus.get())
        createSerialBusControllerInstance();
    return serialBus.get();
}

int HwHardwareAccessPelIfbBar0::createJtagControllerInstance()
{
    return jtagController.acquire(repository(), this);
}

std::uint32_t HwHardwareAccessPelIfbBar0::deleteJtagControllerInstance()
{
    return jtagController.release();
}

HwJtagInterface* HwHardwareAccessPelIfbBar0::getJtagControllerInstance()
{
    if (!jtagController.get())
        createJtagControllerInstance();
    return jtagController.get();
}

int HwHardwareAccessPelIfbBar0::createTimerAdministration()
{
    const int error = timerAdministration.acquire(repository());
    // Runs after every successful acquire, not just the first.
    if (error == 0)
        timerAdministration.get()->installTimerAdministration();
    return error;
}

std::uint32_t HwHardwareAccessPelIfbBar0::deleteTimerAdministration()
{
    return timerAdministration.release();
}

HwTimerAdministration* HwHardwareAccessPelIfbBar0::getTimerAdministration()
{
    if (!timerAdministration.get())
        createTimerAdministration();
    return timerAdministration.get();
}

// Releases each controller until its count is 0, however often it was acquired. The timers go
// first and the serial bus last.
void HwHardwareAccessPelIfbBar0::deleteAllControllers()
{
    while (deleteTimerAdministration() != 0) {
    }
    while (deleteJtagControllerInstance() != 0) {
    }
    while (deleteSerialBusControllerInstance() != 0) {
    }
}

} // namespace VqTolm
