/*
 * Builds the description items from parsed XML elements. The constructors copy attributes into
 * members through getValue and wrap child elements in further items, so constructing the device
 * data or software data item builds the tree below it. Results of getValue are ignored: a missing
 * attribute is no error here, though it does overwrite the last error text. Syntax is not checked
 * during construction; the validate methods do that on the finished items.
 */
#include <morrin/DevFpDeviceDataDescItem.h>
#include <morrin/DevFpSoftwareDataDescItem.h>
#include <morrin/SoftwareElements.h>

#include "configuration/Conversions.h"

// An attribute that is not set leaves its member at the default.

namespace VqTolm {

using namespace VqTarvik;

namespace {

template <typename Item, typename Element>
Item* newSystemSoftware(const Element& element)
{
    // The unique_ptr frees the item if loadVersionedPart throws; on success the caller gets the
    // raw pointer and must take ownership.
    auto item = std::make_unique<Item>();
    Morrin::loadVersionedPart(*item, element);
    return item.release();
}

} // namespace

DevFpServiceDescItem::DevFpServiceDescItem(const CService& element)
{
    element.serviceDate.getValue(m_serviceDate);
    element.serviceCode.getValue(m_serviceCode);
}

DevFpMaintenanceDescItem::DevFpMaintenanceDescItem(const CMaintenance& element)
{
    element.responsiblePerson.getValue(m_responsiblePerson);
    element.maintenanceDate.getValue(m_maintenanceDate);
    element.generatedBy.getValue(m_generatedBy);
    for (const CMaintenanceTask& task : element.maintenanceTasks) {
        auto& item = m_loadedTasks.emplace<DevFpMaintenanceTaskDescItem>();
        item.setName(Morrin::getCAttributeStrValue(task.name));
        item.setDone(Morrin::getCAttributeStrValue(task.done));
        item.setResult(Morrin::getCAttributeStrValue(task.result));
    }
    // Comes after the loop, so that the list handed over contains the tasks just loaded.
    m_maintenanceTasks = m_loadedTasks.get();
}

DevFpMaintenanceDataDescItem::DevFpMaintenanceDataDescItem(const CMaintenanceData& element)
{
    element.operatingHours.getValue(m_operatingHours);
    element.makeAndBreakCycles.getValue(m_makeAndBreakCycles);
    for (const CMaintenance& maintenance : element.maintenances)
        m_maintenances.emplace<DevFpMaintenanceDescItem>(maintenance);
}

DevFpDeviceDataDescItem::DevFpDeviceDataDescItem(const CDeviceData& element)
{
    element.deviceId.getValue(m_deviceId);
    element.partChangeIndex.getValue(m_partChangeIndex);
    element.type.getValue(m_type);
    element.partName.getValue(m_partName);
    element.productDate.getValue(m_productDate);
    element.upgradeType.getValue(m_upgradeType);
    element.upgradePartNumber.getValue(m_upgradePartNumber);
    // Made even when the element is empty, so a loaded device has a maintenance data item, whereas
    // one built by hand may have none.
    m_maintenanceData.set(new DevFpMaintenanceDataDescItem(element.maintenanceData));
    for (const CTestInstruction& instruction : element.testInstructionList) {
        auto& item = m_testInstructions.emplace<DevFpTestInstructionDescItem>();
        item.setName(Morrin::getCAttributeStrValue(instruction.name));
        item.setVersion(Morrin::getCAttributeStrValue(instruction.version));
    }
    // The serviceData level has no item of its own: its services go straight into the device item.
    for (const CService& service : element.serviceData.services)
        m_services.emplace<DevFpServiceDescItem>(service);
}

DevFpSoftwareDescItem::DevFpSoftwareDescItem(const CSoftware& element)
{
    element.name.getValue(m_name);
    element.version.getValue(m_version);
    element.status.getValue(m_status);
    element.licenseStatus.getValue(m_licenseStatus);
    element.partNumber.getValue(m_partNumber);
    element.partChangeIndex.getValue(m_partChangeIndex);
    element.sn.getValue(m_sn);
    element.vendorName.getValue(m_vendorName);
    // Nested packages run this same constructor, so packages within packages load to the depth of
    // the element tree; the recursion ends at an empty softwareList.
    for (const CSoftware& nested : element.softwareList)
        m_loadedSoftware.emplace<DevFpSoftwareDescItem>(nested);
    m_softwareList = m_loadedSoftware.get();
}

DevFpSoftwareDataDescItem::DevFpSoftwareDataDescItem(const CSoftwareData& element)
{
    // Both items are made whether or not the file names a BIOS or an operating system.
    m_bios.set(newSystemSoftware<DevFpBiosDescItem>(element.bios));
    m_operatingSystem.set(newSystemSoftware<DevFpOperatingSystemDescItem>(element.operatingSystem));
    for (const CSoftware& software : element.softwareList)
        m_loadedSoftware.emplace<DevFpSoftwareDescItem>(software);
    m_softwareList = m_loadedSoftware.get();
}

} // namespace VqTolm
