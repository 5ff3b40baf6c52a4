#include "CHwHalInstance.h"

#include "HwHalPNPManager.h"

#include <hal/PciVendor.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

#include <QStringList>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr int settingFlags = 2;
constexpr int simulationModeFlags = 3;

QString setting(const char* section, const char* key, const char* defaultValue = "", int flags = settingFlags)
{
    return TAVProperties::getStringProperty(section, key, defaultValue, flags, nullptr);
}

QString configuredFamilyWord()
{
    return setting("Simulation", "PravelFamily", "TAV");
}

QString configuredDeviceName()
{
    return setting("DRI", "DeviceName");
}

} // namespace

const HwHalDevice* CHwHalInstance::detectDevice()
{
    const HwHalDevice* device = nullptr;
    const QStringList softwareFamilies = {"Ostrel2", "VORNA-GUI", "Melvar"};
    if (softwareFamilies.contains(configuredFamilyWord())) {
        device = lookupSimulatedDevice(nullptr);
    } else if (setting("Simulation", "SimulationMode", "Off", simulationModeFlags).toLower() == "on") {
        const HwHalPNPManager scanFree(true);
        device = lookupSimulatedDevice(&scanFree);
    } else {
        device = scanPciDevices();
    }

    if (!device && setting("Simulation", "Werx2Hack") == "On")
        device = configuredDeviceName() == "WERX" ? findDevice("WERX") : &noHalDevice;
    return device;
}

const HwHalDevice* CHwHalInstance::lookupSimulatedDevice(const HwHalPNPManager* pci)
{
    QString modelWord = configuredFamilyWord().toUpper();
    if (modelWord == "JURK" && setting("Simulation", "Model", "JALDO").toUpper() == "CALDEN")
        modelWord = "CALDEN";
    m_bSimulated = true;
    TAVUtility::setTargetConfiguration(true);

    for (const HwHalDevice& device : HwHalDeviceTable) {
        if (pci && pci->findPciDevice(device.pciDeviceId, instrumentVendorId))
            m_bPciDevicePresent = true;
        if (modelWord == device.modelWord) {
            m_family = device.familyBit;
            return &device;
        }
    }
    return nullptr;
}

const HwHalDevice* CHwHalInstance::scanPciDevices()
{
    m_bSimulated = false;

    // These have the PCI id of a model further up, so they are only found when the search starts at their row.
    const QStringList shadowedModels = {"LIF", "RIX", "OTTAV"};
    const QString deviceName = configuredDeviceName();
    const HwHalDevice* device = shadowedModels.contains(deviceName) ? findDevice(deviceName) : HwHalDeviceTable;

    const HwHalPNPManager pci(false);
    for (; device != std::end(HwHalDeviceTable); ++device) {
        if (pci.findPciDevice(device->pciDeviceId, instrumentVendorId)) {
            m_bPciDevicePresent = true;
            m_family = device->familyBit;
            return device;
        }
    }
    return nullptr;
}

const HwHalDevice* CHwHalInstance::findDevice(const QString& modelWord)
{
    const auto found = std::find_if(std::begin(HwHalDeviceTable), std::end(HwHalDeviceTable),
                                    [&](const HwHalDevice& device) { return modelWord == device.modelWord; });
    return found == std::end(HwHalDeviceTable) ? nullptr : found;
}

} // namespace VqTolm
