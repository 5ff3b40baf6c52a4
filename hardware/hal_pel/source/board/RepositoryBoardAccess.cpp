// How the repository opens the interface board, and lets go of it again.

#include "repository/HwRepositoryImplementationPEL.h"

#include "board/HwDriverPelIfb.h"
#include "board/HwHardwareAccessPelIfbBar0.h"
#include "interrupts/HwInterruptControllerBase.h"
#include "repository/BringUpProgress.h"

#include <hal/PciVendor.h>
#include <hal_common/board/HwPnPManager.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalMessageBox.h>
#include <platform/Desktop.h>
#include <sostra/HwNameTables.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

constexpr std::uint16_t interfaceBoardDeviceId = 0x1351;
/// What a shell reports for a process that has aborted.
constexpr int abortExitCode = 134;

const char* interfaceBoardName()
{
    return BguString[BoardSlot::interfaceBoard];
}

} // namespace

// Opens the driver and maps the window, then makes the interrupt controller, and goes on to the
// serial bus and the microwave control only for a recognised board.
int HwRepositoryImplementationPEL::determineHardwareConfiguration()
{
    if (m_showProgress && !m_progress)
        m_progress = std::make_unique<BringUpProgress>();
    const int result = determinePciDevice(0);
    // Comes before the return below, so the controller exists after a failed start as well.
    createInterruptController();
    // A result of 0 is not enough: a board with other ids also gives 0 but gets no window, and the
    // calls below use the window without a test.
    if (!s_modelDetected || result != 0)
        return result;

    m_hardwareAccess[0]->createSerialBusControllerInstance();
    writeMicrowaveControl(0);
    m_drivers[0]->setPravelFamily();
    try2AliveMwIfc();
    return result;
}

// Opens the driver, with one recovery attempt, and maps the window if the ids are those of the
// interface board.
int HwRepositoryImplementationPEL::determinePciDevice(unsigned instance)
{
    int result = openDriverOrAbort(instance);
    // The user has already been told and the exit requested, so no recovery is tried.
    if (result == HalError::driverNotStarted)
        return result;
    if (result != 0 && m_pnpManager) {
        // The old driver object goes first, so that the second attempt starts with a new one.
        m_drivers[instance].reset();
        // If the recovery fails, the driver is not opened again and the result becomes 1.
        result = m_pnpManager->recoverDevice(HwPnPManager::interfaceBoardType) ? openDriverOrAbort(instance) : 1;
        if (result != 0) {
            m_drivers[instance].reset();
            tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                        "determinePciDevice(): Could not create device driver instance for device board!");
            return 1;
        }
    }

    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelInfo,
                "determinePciDevice(): Driver instance for created successfully!");
    PCI_DEVICE ids{};
    // Unreadable or different ids are not an error here: the result of opening is returned, and
    // the driver stays open without a window.
    if (!m_drivers[instance]->getPciIds(&ids.vendorId, &ids.deviceId) || ids.vendorId != instrumentVendorId ||
        ids.deviceId != interfaceBoardDeviceId)
        return result;
    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelInfo,
                "determinePciDevice(): Found PEL! Device Id is %x!", ids.deviceId);
    s_modelDetected = true;
    m_family = familyPel;
    return managePciDevicePelIfb(instance);
}

int HwRepositoryImplementationPEL::managePciDevicePelIfb(unsigned instance)
{
    // When determinePciDevice calls this the driver is already there, so it is not opened a second
    // time.
    int result = m_drivers[instance] ? 0 : openDriverOrAbort(instance);
    if (result == 0)
        result = createHardwareAccessInstance(instance, getHwDriver(instance), 0);
    if (result != 0) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "managePciDevicePelIfb(): Could not create instance for pci base address 0 of the %s device board!",
                    interfaceBoardName());
    } else if ((result = mapRegisterWindow(instance)) != 0) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "managePciDevicePelIfb(): Could not map pci base address 0 of %s device Board!",
                    interfaceBoardName());
    }
    return result;
}

int HwRepositoryImplementationPEL::createHardwareAccessInstance(unsigned instance, HwDriverAccess* driver,
                                                                std::uint32_t bar)
{
    // Checked before the array is indexed; the number of windows is fixed by its size.
    if (instance >= m_hardwareAccess.size()) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelError,
                    "Only %zu Instance for BAR0 of the %s device allowed! You will be create instance number %u!",
                    m_hardwareAccess.size(), interfaceBoardName(), instance);
        return 1;
    }
    // A window that exists is kept, together with the driver pointer it was made with, and the
    // call returns 0.
    auto& window = m_hardwareAccess[instance];
    if (!window)
        window.reset(new (std::nothrow)
                         HwHardwareAccessPelIfbBar0(this, HwEDeviceType::PelIfBar0, instance, driver, bar));
    if (window)
        return 0;
    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                "Could not create Instance %u for BAR0 of the %s device!", instance, interfaceBoardName());
    return HalError::noPciBarInstance;
}

// A shorter way to a working window than determineHardwareConfiguration: it checks no ids, tries
// no recovery and makes no interrupt controller.
int HwRepositoryImplementationPEL::smallPelIfbBar0Init()
{
    TAVUtility::traceMessage("HwRepositoryImplementation::smallPelIfbBar0Init(): begin - smallPelIfbBar0Init");
    TAVUtility::traceMessage("HwRepositoryImplementation::smallPelIfbBar0Init(): create driver stuff");
    openDriver(0);
    if (const int error = createHardwareAccessInstance(0, getHwDriver(0), 0)) {
        tracePrintf(
            *this, HwProtocolTypeRepository, HwProtocolLevelCritical,
            "smallPelIfbBar0Init(): Could not create instance for pci base address 0 of the PEL If device board!");
        return error;
    }
    // On failure the window has already been deleted, so the return must come before the
    // serial-bus call below.
    if (const int error = mapRegisterWindow(0)) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "smallPelIfbBar0Init(): Could not map pci base address 0 of PEL If device Board!");
        return error;
    }
    m_hardwareAccess[0]->createSerialBusControllerInstance();
    try2AliveMwIfc();
    TAVUtility::traceMessage("HwRepositoryImplementation::smallPelIfbBar0Init(): end - smallPelIfbBar0Init");
    return 0;
}

int HwRepositoryImplementationPEL::setSimulationHardwareConfiguration()
{
    // Outside simulation, or without this board, nothing changes and the status of the last setup
    // is returned.
    if (!s_simulation || !isBoardPresent(BoardSlot::interfaceBoard))
        return m_setupStatus;
    // Driver and window keep the mode that they were made in, so those of a failed real start have to go.
    if (m_drivers[0] && m_drivers[0]->getDriverHandle())
        releaseDriver(0);

    // After a release this makes a new driver object; a driver without a handle is kept and used
    // again.
    if (openDriver(0) != 0) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelError,
                    "setSimulationHardwareConfiguration(): Could not create a instance for the device driver of the "
                    "PelIfb board!");
        // The status is stored as well as returned, because later calls may report it without a
        // new attempt.
        return m_setupStatus = 1;
    }
    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelInfo,
                "setSimulationHardwareConfiguration(): Driver instance for PELIfb created successfully!");
    m_setupStatus = createHardwareAccessInstance(0, getHwDriver(0), 0);
    if (m_setupStatus == 0)
        mapRegisterWindow(0);
    return m_setupStatus;
}

void HwRepositoryImplementationPEL::createInterruptController()
{
    if (!m_interruptController)
        m_interruptController = std::make_unique<HwInterruptControllerBase>(this);
}

int HwRepositoryImplementationPEL::openDriver(unsigned instance)
{
    // An existing driver object is reused, but createDriverInstance is called on it each time.
    if (!m_drivers[instance])
        m_drivers[instance] = std::make_unique<HwDriverPelIfb>(this, HwDriverPelIfb::devicePath(instance));
    return m_drivers[instance]->createDriverInstance();
}

int HwRepositoryImplementationPEL::openDriverOrAbort(unsigned instance)
{
    const int result = openDriver(instance);
    // Other errors are returned to the caller, which may still recover the device.
    if (result == HalError::driverNotStarted) {
        const QString text =
            "Can't open pci driver " + HwDriverPelIfb::devicePath(instance) + "!\nThe firmware will be aborted!";
        showCriticalPage("Error", text, 0);
        // Shells report 128 plus the signal number, and SIGABRT is 6, hence 134.
        Platform::desktop()->exitNow(abortExitCode);
    }
    return result;
}

int HwRepositoryImplementationPEL::mapRegisterWindow(unsigned instance)
{
    // The window must have been created before this call, as the pointer is not tested.
    const int result = m_hardwareAccess[instance]->mapPciSpace();
    // A window that cannot be mapped is deleted, so that later code finds null instead of a window
    // it cannot use.
    if (result != 0)
        m_hardwareAccess[instance].reset();
    return result;
}

// Null without a controller or an installed handler, in which case the release steps leave out the
// interrupt thread.
IHwInterruptHandler* HwRepositoryImplementationPEL::installedInterruptHandler()
{
    if (!m_interruptController || !m_interruptController->isInterruptHanderInstalled(HwEInterruptDevice::PelIfb))
        return nullptr;
    return m_interruptController->getInterruptHandler(HwEInterruptDevice::PelIfb);
}

// Takes the board down in a fixed order: timers, interrupt thread, stores, remaining controllers
// and last the window, since each step may still need what follows it.
void HwRepositoryImplementationPEL::releaseInstanceAccess(std::uint32_t instance)
{
    HwHardwareAccessPelIfbBar0* window = registerWindow(instance);
    if (!window)
        return;
    // A timer that ends starts the interrupt thread, and callbacks on that thread may use the other controllers.
    while (window->deleteTimerAdministration() != 0) {
    }
    // Has to follow the timer loop, which may start the thread again. Once it has stopped, no
    // callback can meet a controller that is being deleted.
    if (IHwInterruptHandler* handler = installedInterruptHandler())
        handler->stopInterruptThread();
    // The stores belong to instance 0 and go while the window and its controllers still exist.
    if (instance == 0)
        releaseBoardStores();
    // The controllers are counted for the whole process, so deleting the window alone would not
    // end them.
    window->deleteAllControllers();
    m_hardwareAccess[instance].reset();
}

void HwRepositoryImplementationPEL::releaseDriver(std::uint32_t instance)
{
    // The window was made with a pointer to this driver, so it has to go first.
    releaseInstanceAccess(instance);
    // Reached with null when the driver was never made or is already released, which makes a
    // repeated call harmless.
    if (!m_drivers[instance])
        return;
    // The thread's event is known only to this driver.
    if (IHwInterruptHandler* handler = instance == 0 ? installedInterruptHandler() : nullptr)
        handler->deleteInterruptThread();
    // Comes after the thread has been deleted, while the driver that knows its event is still
    // open.
    m_drivers[instance]->deleteDriverInstance();
    m_drivers[instance].reset();
}

} // namespace VqTolm
