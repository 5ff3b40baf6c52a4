#include <morrin/CMorrin.h>

#include "configuration/Conversions.h"

#include <common/Text.h>

// From description items to the document.

namespace VqTolm {

using namespace VqTarvik;
using namespace Morrin;

namespace {

constexpr std::int32_t idsPerGroup = 1000;
constexpr std::int32_t highestSerialNumber = 99999999;

template <typename Item>
std::list<Item*> withoutNull(std::list<Item*> items)
{
    items.remove(nullptr);
    return items;
}

/// An empty element is not written, so a document that kept one would differ from its own file at every save.
template <typename List>
void dropEmptyItems(List& list)
{
    list.remove_if([](const CElementNode& item) { return item.isEmpty(); });
}

void fillServices(const std::list<IDevFpServiceDescItem*>& items, CServiceData& element)
{
    for (const IDevFpServiceDescItem* item : withoutNull(items)) {
        CService& service = element.services.emplace_back();
        service.serviceCode.setValue(item->getServiceCode());
        service.serviceDate = item->getServiceDate();
    }
}

void fillMaintenanceDataIntoFootprint(const IDevFpMaintenanceDataDescItem* data, CMaintenanceData& element)
{
    if (!data)
        return;
    element.operatingHours.setValue(data->getOperatingHours());
    element.makeAndBreakCycles.setValue(data->getMakeAndBreakCycles());
    for (const IDevFpMaintenanceDescItem* item : withoutNull(data->getMaintenances())) {
        CMaintenance& maintenance = element.maintenances.emplace_back();
        maintenance.responsiblePerson = item->getResponsiblePerson();
        maintenance.maintenanceDate = item->getMaintenanceDate();
        maintenance.generatedBy = item->getGeneratedBy();
    }
    dropEmptyItems(element.maintenances);
}

void fillBPartIdentificationIntoFootprint(const IDevFpBPartIdentificationDescItem* item, CBPartIdentification& element)
{
    if (!item)
        return;
    element.name = item->getName();
    element.partNumber = item->getPartNumber();
    element.sn = item->getSn();
    element.partChangeIndex = item->getPartChangeIndex();
    element.vendorName = item->getVendorName();
    element.additionalInfo = item->getAdditionalInfo();
}

void fillDeviceDataIntoFootprint(const IDevFpDeviceDataDescItem& device, CDeviceData& element)
{
    element.deviceId = device.getDeviceId();
    element.partChangeIndex = device.getPartChangeIndex();
    element.type = device.getType();
    element.partName = device.getPartName();
    element.productDate = device.getProductDate();
    element.upgradeType = device.getUpgradeType();
    element.upgradePartNumber = device.getUpgradePartNumber();
    for (const IDevFpTestInstructionDescItem* item : withoutNull(device.getTestInstructions())) {
        CTestInstruction& instruction = element.testInstructionList.emplace_back();
        instruction.name = item->getName();
        instruction.version = item->getVersion();
    }
    fillMaintenanceDataIntoFootprint(device.getMaintenanceData(), element.maintenanceData);
    fillServices(device.getServices(), element.serviceData);
}

void fillSoftwareDataIntoFootprint(const IDevFpSoftwareDataDescItem& data, CSoftwareData& element)
{
    if (const auto* bios = data.getBios())
        fillVersionedPart(*bios, element.bios);
    if (const auto* operatingSystem = data.getOperatingSystem())
        fillVersionedPart(*operatingSystem, element.operatingSystem);
    for (const IDevFpSoftwareDescItem* item : withoutNull(data.getSoftwareList())) {
        CSoftware& software = element.softwareList.emplace_back();
        fillVersionedPart(*item, software);
        software.status = item->getStatus();
        software.licenseStatus = item->getLicenseStatus();
        software.sn = item->getSn();
        software.vendorName = item->getVendorName();
    }
    dropEmptyItems(element.softwareList);
}

/// Ids 2005, 2010, 3001, 3007 become 2001, 2002, 3001, 3002. Null items go to the end.
void sortAndRenumber(std::list<IHwBoardDescItem*>& boards)
{
    boards.sort(
        [](const IHwBoardDescItem* a, const IHwBoardDescItem* b) { return a && (!b || a->getId() < b->getId()); });
    std::int64_t running = 0;
    for (IHwBoardDescItem* item : boards) {
        auto* board = dynamic_cast<IHwBoardDescItemEx*>(item);
        if (!board)
            continue;
        const std::int32_t group = static_cast<std::int32_t>(board->getId()) / idsPerGroup;
        if (group != running / idsPerGroup)
            running = group * idsPerGroup;
        board->setId(static_cast<std::uint32_t>(++running));
    }
}

} // namespace

void CMorrin::fillDeviceFootprint(bool throwOnError)
{
    m_devFp = CDeviceFootprint();
    fillHardwareDataIntoFootprint(throwOnError);
    if (m_deviceData)
        fillDeviceDataIntoFootprint(*m_deviceData, m_devFp.deviceData);
    addConnectedDevicesToFootprint(throwOnError);
    if (m_softwareData)
        fillSoftwareDataIntoFootprint(*m_softwareData, m_devFp.softwareData);
}

void CMorrin::fillHardwareDataIntoFootprint(bool throwOnError)
{
    sortAndRenumber(m_hwDescItems);
    for (const IHwBoardDescItem* item : m_hwDescItems)
        m_devFp.hardwareData.hardwareList.push_back(fillCHardwareFromDescItem(item, throwOnError));
    dropEmptyItems(m_devFp.hardwareData.hardwareList);

    std::vector<std::int64_t> productIds;
    for (const DevFpProductDescItem* item : withoutNull(m_productList)) {
        CProduct& product = m_devFp.hardwareData.productList.emplace_back();
        product.id.setValue(item->getId());
        product.partNumber = item->getPartNumber();
        product.partChangeIndex = item->getPartChangeIndex();
        product.type = item->getType();
        product.partName = item->getPartName();
        productIds.push_back(item->getId());
    }
    reportEqualIds(productIds, "CMorrin::setHardwareData(): product->id must be unique", throwOnError);
}

CHardware CMorrin::fillCHardwareFromDescItem(const IHwBoardDescItem* item, bool throwOnError)
{
    CHardware hardware;
    if (!item)
        return hardware;

    hardware.partNumber = parsePartNumber(item->getPartNumber(0), item->getVariant(0), throwOnError);
    hardware.partChangeIndex =
        parsePartChangeIndex(item->getPartChangeIndexMajor(), item->getPartChangeIndexMinor(), throwOnError);
    if (const auto id = static_cast<std::int32_t>(item->getId()); id != -1)
        hardware.id.setValue(id);
    else
        reportError("CMorrin::fillCHardwareFromDescItem(): id must be set", throwOnError);
    assertValidPartChangeIndex(hardware.partChangeIndex.text(), "hwBoardDescItem->partChangeIndex", throwOnError);
    assertValidDate(item->getProductDate(), "CMorrin::fillCHardwareFromDescItem(): productDate not valid",
                    throwOnError);

    const std::int32_t sn = item->getSn();
    hardware.sn.setValue(sn > highestSerialNumber ? sn / 1000 : sn);
    hardware.hardwareCode.setValue(item->getHardwareCode());
    hardware.name = item->getName();
    hardware.connectorName = item->getConnectorName();
    hardware.productId.setValue(static_cast<std::uint32_t>(item->getProductId()));
    hardware.productDate = to_mosk_date(item->getProductDate());
    if (item->getReadCode() >= 0)
        hardware.readCode.setValue(item->getReadCode());
    hardware.testInstruction = item->getTestInstruction();
    hardware.partName = item->getPartName();
    if (item->getParentId() >= 0)
        hardware.parentId.setValue(item->getParentId());
    hardware.externConnected.setValue(item->getExternConnected());

    fillBPartIdentificationIntoFootprint(item->getBPartIdentification(), hardware.bPartIdentification);
    for (const IHwProgrammablePartDescItem* part : item->getProgrammableParts())
        hardware.programmableParts.push_back(fillCProgrammablePartFromDescItem(part, throwOnError));
    dropEmptyItems(hardware.programmableParts);
    for (const IDevFpPropertyDescItem* property : item->getProperties())
        hardware.properties.push_back(fillCPropertyFromDescItem(property));
    fillMaintenanceDataIntoFootprint(item->getMaintenanceData(), hardware.maintenanceData);
    fillServices(item->getServices(), hardware.serviceData);
    return hardware;
}

CProgrammablePart CMorrin::fillCProgrammablePartFromDescItem(const IHwProgrammablePartDescItem* item, bool throwOnError)
{
    CProgrammablePart part;
    if (item) {
        assertValidPartChangeIndex(item->getPartChangeIndex(), "programmablePart->partChangeIndex", throwOnError);
        fillVersionedPart(*item, part);
    }
    return part;
}

CProperty CMorrin::fillCPropertyFromDescItem(const IDevFpPropertyDescItem* item)
{
    CProperty property;
    if (item) {
        property.name = item->getName();
        property.value = item->getValue();
    }
    return property;
}

void CMorrin::addConnectedDevicesToFootprint(bool throwOnError)
{
    for (const auto& [item, furtherItems] : m_connectedDevItems) {
        if (!item)
            continue;
        CDeviceFootprint footprint;
        footprint.generatedBy = narrow(m_devFp.deviceData.type.text());

        CDeviceData& device = footprint.deviceData;
        const auto partNumber = static_cast<unsigned>(item->getPartNumber(0));
        device.setDeviceId(formatText("%04u.%04uK%02d", partNumber / 10000, partNumber % 10000, item->getVariant(0)),
                           std::to_string(static_cast<std::uint32_t>(item->getSn())));
        device.partChangeIndex =
            parsePartChangeIndex(item->getPartChangeIndexMajor(), item->getPartChangeIndexMinor(), throwOnError);
        device.type = item->getName();
        device.partName = item->getName();
        device.productDate = to_mosk_date(item->getProductDate());

        CHardwareList& boards = footprint.hardwareData.hardwareList;
        boards.push_back(fillCHardwareFromDescItem(item, throwOnError));
        for (const IHwBoardDescItem* furtherItem : furtherItems) {
            if (furtherItem)
                boards.push_back(fillCHardwareFromDescItem(furtherItem, throwOnError));
        }

        std::string text;
        footprint.toText(true, text);
        m_devFp.connectedDeviceList.addDeviceText(text);
    }
}

} // namespace VqTolm
