/*
 * Finds the instrument's boards on the PCI bus, gives each a device type, and reads, enables or
 * repairs them through the platform's setup calls. findDevice does the central work: it catalogues
 * the bus in m_devices and carries out one action on the board of the wanted type, and both
 * enabling and status queries go through it. recoverDevice chains the other steps, first a driver
 * update or a rescan, then polling until the board has started. Status, enabling and rescan return
 * 0 without doing anything until initialize() has run.
 */
#include <hal_common/board/HwPnPManager.h>

#include <common/Text.h>
#include <hal/PciVendor.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <platform/Clock.h>
#include <platform/PciBus.h>
#include <sostra/HwNameTables.h>

#include <algorithm>

namespace VqTolm {

namespace {

struct BoardKind
{
    const char* name;
    std::uint16_t vendorId;
    std::uint16_t deviceId;
    unsigned firstType;
};

// A board's type is firstType plus the number of boards of that name already catalogued, so the
// second FADER gets 1 + 1 = 2. FADER has the types 1 to 4 before UNICOD begins at 5.
constexpr BoardKind boardKinds[] = {
    {"DACIF", instrumentVendorId, 0x1311, 0},
    {"FADER", 0x104C, 0xA106, 1},
    {"UNICOD", instrumentVendorId, 0x1312, 5},
    {"PELIFB", instrumentVendorId, 0x1351, HwPnPManager::interfaceBoardType},
};

struct DriverFile
{
    unsigned lastType;
    const char* name;
};

// The search takes the first row whose lastType is not below the type, so the rows must stay in
// ascending order. Type 3 passes over the row of 0 and takes that of 4; a type above 12 finds no
// row.
constexpr DriverFile driverFiles[] = {
    {0, "PciDriverWdmDacIf.inf"},    {4, "PciDriverWdmFader.inf"},   {8, "PciDriverWdmUnicod.inf"},
    {10, "PciDriverWdmZepDigb.inf"}, {11, "PciDriverWdmHobIfb.inf"}, {12, "PciDriverWdmPelIfb.inf"},
};

// A device gets half a minute to start, and its installation as long to finish.
constexpr std::chrono::milliseconds pollPause(100);
// 300 pauses of 100 ms make 30 s; the time spent in the calls between them comes on top.
constexpr int pollLimit = 300;

} // namespace

int HwPnPManager::initialize()
{
    m_initialized = true;
    return 0;
}

// A device is recognised by its location and keeps the type it got when first seen, so types
// follow the order of discovery. The loop returns at the first match, and boards behind it are
// catalogued only by a later pass that gets that far.
int HwPnPManager::findDevice(unsigned deviceType, Action action, Platform::PciDeviceStatus* status)
{
    for (const Platform::PciDevice& present : Platform::pciBus()->devices()) {
        auto known = std::find_if(m_devices.begin(), m_devices.end(),
                                  [&](const Device& device) { return device.location == present.location; });
        if (known == m_devices.end()) {
            // A device that matches no row is kept as foreignType, so that it is not classified
            // again; the test below bars every action on that type.
            Device device{present.location, {}, foreignType};
            for (const BoardKind& kind : boardKinds) {
                if (kind.vendorId != present.vendorId || kind.deviceId != present.deviceId)
                    continue;
                const auto earlier = std::count_if(m_devices.begin(), m_devices.end(),
                                                   [&](const Device& other) { return other.name == kind.name; });
                device.name = kind.name;
                device.deviceType = kind.firstType + static_cast<unsigned>(earlier);
            }
            known = m_devices.insert(m_devices.end(), device);
        }
        if (action == Action::ScanOnly || known->deviceType != deviceType || deviceType == foreignType)
            continue;

        if (action == Action::Enable || action == Action::Disable)
            return Platform::pciSetup()->setEnabled(known->location, action == Action::Enable) ? 0
                                                                                               : HalError::plugAndPlay;
        if (action == Action::ReadStatus) {
            const auto answer = Platform::pciSetup()->status(known->location);
            if (!answer)
                return HalError::plugAndPlay;
            if (status)
                *status = *answer;
        }
        return 0;
    }
    // A scan ends here normally, having gone through the whole bus; for the other actions, getting
    // here means that no board has the type.
    return action == Action::ScanOnly ? 0 : HalError::pnpCannotEnumerate;
}

int HwPnPManager::enableDevice(unsigned deviceType)
{
    return m_initialized ? findDevice(deviceType, Action::Enable) : 0;
}

int HwPnPManager::getDeviceStatus(unsigned deviceType)
{
    if (!m_initialized)
        return 0;
    Platform::PciDeviceStatus status;
    // The order of the tests below is their precedence: a started device is reported as started
    // even if it has a problem too. A failed query shows only in result, which is returned when no
    // flag is set.
    const int result = findDevice(deviceType, Action::ReadStatus, &status);
    if (status.started)
        return HalError::pnpDeviceStarted;
    if (status.driverLoaded)
        return HalError::pnpDriverLoaded;
    if (status.driverReportsProblem)
        return HalError::pnpDeviceInternalError;
    if (status.disabled)
        return HalError::pnpDeviceDisabled;
    return status.hasProblem ? HalError::pnpDeviceError : result;
}

// The identifier is built with four upper-case hex digits for each number, as in
// PCI\VEN_104C&DEV_A106 for FADER, and must equal the table's text exactly. The type is used as an
// index unchecked, so the caller must keep it in range.
bool HwPnPManager::isDevicePresent(unsigned deviceType)
{
    const std::vector<Platform::PciDevice> devices = Platform::pciBus()->devices();
    return std::any_of(devices.begin(), devices.end(), [&](const Platform::PciDevice& device) {
        return formatText("PCI\\VEN_%04X&DEV_%04X", device.vendorId, device.deviceId) ==
               PciPnPDeviceIdString[deviceType];
    });
}

int HwPnPManager::updateDriver(unsigned deviceType)
{
    const auto file = std::find_if(std::begin(driverFiles), std::end(driverFiles),
                                   [&](const DriverFile& candidate) { return deviceType <= candidate.lastType; });
    // The file is tested first, so a type above 12 returns before isDevicePresent uses it as an
    // index.
    if (file == std::end(driverFiles) || !isDevicePresent(deviceType))
        return HalError::deviceNotInstalled;
    const bool installed = Platform::pciSetup()->installDriver(PciPnPDeviceIdString[deviceType], file->name);
    return installed ? 0 : HalError::driverInstallationFailed;
}

// True means that an installation is still running, and waitForInstallation goes on pausing as
// long as it gets that.
bool HwPnPManager::waitNoPendingInstallEvents()
{
    return Platform::pciSetup()->isInstalling();
}

int HwPnPManager::rescanPnPDevices()
{
    if (!m_initialized || Platform::pciSetup()->rescan())
        return 0;
    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelError,
                "rescanPnPDevices(): CM_Reenumerate_DevNode_Ex failed!");
    return HalError::plugAndPlay;
}

bool HwPnPManager::recoverDevice(unsigned deviceType)
{
    if (updateDriver(deviceType) == 0)
        waitForInstallation();
    else if (updateDriver(deviceType) == HalError::deviceNotInstalled)
        rescanPnPDevices();
    else if (getDeviceStatus(deviceType) != HalError::pnpDeviceDisabled)
        return false;

    // The status is read afresh in each round, so the result of enabling need not be checked: a
    // device that is still disabled is simply enabled again 100 ms later.
    for (int poll = 0; poll < pollLimit; ++poll) {
        const int status = getDeviceStatus(deviceType);
        if (status == HalError::pnpDeviceStarted) {
            waitForInstallation();
            return true;
        }
        if (status == HalError::pnpDeviceDisabled)
            enableDevice(deviceType);
        Platform::clock()->sleep(pollPause);
    }
    return false;
}

// Gives up without a report after the last poll, so returning does not prove that the installation
// has finished.
void HwPnPManager::waitForInstallation()
{
    for (int poll = 0; poll < pollLimit && waitNoPendingInstallEvents(); ++poll)
        Platform::clock()->sleep(pollPause);
}

} // namespace VqTolm
