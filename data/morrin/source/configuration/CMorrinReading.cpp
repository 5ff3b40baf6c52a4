#include <morrin/CMorrin.h>

#include "configuration/Conversions.h"

#include <common/Text.h>

#include <QStringList>

// From the document to board and product items.

namespace VqTolm {

using namespace VqTarvik;
using namespace Morrin;

namespace {

constexpr std::size_t serialNumberDigits = 6;

template <typename Item>
std::vector<std::int64_t> idsOf(const std::list<Item*>& items)
{
    std::vector<std::int64_t> ids;
    for (const Item* item : items) {
        if (item)
            ids.push_back(item->getId());
    }
    return ids;
}

std::int32_t readSerialNumber(const CAttribute& sn, const std::string& context, bool throwOnError)
{
    const WideText digits = getCAttributeStrValue(sn).substr(0, serialNumberDigits);
    const SLeadingNumber number = leadingNumber(digits);
    if (number.length != digits.size())
        reportError(context + " sn has invalid Syntax", throwOnError);
    return number.value;
}

std::int32_t readChangeIndexPart(const WideText& text)
{
    const SLeadingNumber number = leadingNumber(text);
    if (number.outOfRange || number.length != text.size())
        reportError("Error converting " + narrow(text + u" to long: endptr: " + text.substr(number.length)), false);
    return number.value;
}

void loadChangeIndex(HwBoardDescItem& board, const CHardware& hardware, const std::string& context, bool throwOnError)
{
    const WideText text = getCAttributeStrValue(hardware.partChangeIndex);
    assertValidPartChangeIndex(text, context + " partChangeIndex", throwOnError);
    const std::size_t point = text.find(u'.');
    board.setPartChangeIndexMajor(readChangeIndexPart(text.substr(0, point)));
    board.setPartChangeIndexMinor(readChangeIndexPart(point == text.npos ? text : text.substr(point + 1)));
}

void loadProgrammableParts(HwBoardDescItem& board, const CHardware& hardware, bool throwOnError)
{
    for (const CProgrammablePart& element : hardware.programmableParts)
        assertValidPartChangeIndex(element.partChangeIndex.text(), "<ProgrammablePart> partChangeIndex", throwOnError);

    std::list<IHwProgrammablePartDescItem*> parts;
    for (const CProgrammablePart& element : hardware.programmableParts) {
        auto part = std::make_unique<HwProgrammablePartDescItem>();
        loadVersionedPart(*part, element);
        part->setExtraText1(u"2.3 min");
        part->setBoardName(hardware.name.text());
        parts.push_back(part.release());
    }
    board.setProgrammableParts(std::move(parts));
}

void loadProperties(HwBoardDescItem& board, const CProperties& elements)
{
    std::list<IDevFpPropertyDescItem*> properties;
    for (const CProperty& element : elements) {
        auto property = std::make_unique<DevFpPropertyDescItem>();
        property->setName(getCAttributeStrValue(element.name));
        property->setValue(getCAttributeStrValue(element.value));
        properties.push_back(property.release());
    }
    board.setProperties(std::move(properties));
}

void loadMaintenanceData(HwBoardDescItem& board, const CMaintenanceData& element)
{
    auto data = std::make_unique<DevFpMaintenanceDataDescItem>(element);
    if (!data->getMaintenances().empty() || data->getOperatingHours() != -1 || data->getMakeAndBreakCycles() != -1)
        board.setMaintenanceData(data.release());
}

void loadBPartIdentification(HwBoardDescItem& board, const CBPartIdentification& element)
{
    auto part = std::make_unique<DevFpBPartIdentificationDescItem>();
    part->setName(getCAttributeStrValue(element.name));
    part->setPartNumber(getCAttributeStrValue(element.partNumber));
    part->setSn(getCAttributeStrValue(element.sn));
    part->setPartChangeIndex(getCAttributeStrValue(element.partChangeIndex));
    part->setVendorName(getCAttributeStrValue(element.vendorName));
    part->setAdditionalInfo(getCAttributeStrValue(element.additionalInfo));
    board.setBPartIdentification(part.release());
}

} // namespace

void CMorrin::fillHardwareDataFromFootprint(bool throwOnError)
{
    const CHardwareList& boards = m_devFp.hardwareData.hardwareList;
    const auto count = static_cast<int>(boards.size());
    int index = 0;
    for (const CHardware& hardware : boards)
        m_hwDescItems.push_back(fillHwBoardFromFootprint(hardware, index++, count, throwOnError).release());
    reportEqualIds(idsOf(m_hwDescItems), "CMorrin::fillHardwareDataFromFootprint: <Hardware> id muss eindeutig sein!",
                   throwOnError);

    for (const CProduct& element : m_devFp.hardwareData.productList) {
        auto product = std::make_unique<DevFpProductDescItem>();
        if (std::int32_t id = 0; element.id.getValue(id))
            product->setId(id);
        product->setPartNumber(getCAttributeStrValue(element.partNumber));
        product->setPartChangeIndex(getCAttributeStrValue(element.partChangeIndex));
        product->setType(getCAttributeStrValue(element.type));
        product->setPartName(getCAttributeStrValue(element.partName));
        m_productList.push_back(product.release());
    }
    reportEqualIds(idsOf(m_productList), "CMorrin::fillHardwareDataFromFootprint: <Product> id muss eindeutig sein!",
                   throwOnError);
}

std::unique_ptr<HwBoardDescItem> CMorrin::fillHwBoardFromFootprint(const CHardware& hardware, int index, int count,
                                                                   bool throwOnError)
{
    const std::string context = formatText("<Hardware %d of %d>", count, index);
    const auto numberOf = [=](const CAttribute& attribute) { return getCAttributeLongValue(attribute, throwOnError); };
    auto board = std::make_unique<HwBoardDescItem>();

    assertNotEmpty(hardware.id.text(), context + " id", throwOnError);
    board->setId(static_cast<std::uint32_t>(numberOf(hardware.id)));

    WideText name;
    std::uint32_t path = 0;
    std::uint32_t variantOption = 0;
    extractNamePathAndVariantOption(getCAttributeStrValue(hardware.name), name, path, variantOption);
    assertNotEmpty(name, context + " name", throwOnError);
    board->setName(name);
    board->setVariantOption(static_cast<std::int32_t>(variantOption));

    board->setSn(readSerialNumber(hardware.sn, context, throwOnError));
    loadChangeIndex(*board, hardware, context, throwOnError);
    board->setHardwareCode(numberOf(hardware.hardwareCode));
    loadProgrammableParts(*board, hardware, throwOnError);
    loadProperties(*board, hardware.properties);
    loadMaintenanceData(*board, hardware.maintenanceData);
    for (const CService& service : hardware.serviceData.services)
        board->loadService(service);

    if (const std::int32_t productId = numberOf(hardware.productId); productId != -1)
        board->setProductId(productId);
    if (const std::int32_t readCode = numberOf(hardware.readCode); readCode != -1)
        board->setReadCode(readCode);
    if (const std::int32_t parentId = numberOf(hardware.parentId); parentId != -1)
        board->setParentId(parentId);
    if (bool externConnected = false; hardware.externConnected.getValue(externConnected))
        board->setExternConnected(externConnected);
    board->setConnectorName(getCAttributeStrValue(hardware.connectorName));
    board->setProductDate(getCAttributeStrValue(hardware.productDate));
    board->setTestInstruction(getCAttributeStrValue(hardware.testInstruction));
    board->setPartName(getCAttributeStrValue(hardware.partName));

    const QString partNumbers = QString::fromStdU16String(getCAttributeStrValue(hardware.partNumber)).remove(' ');
    for (const QString& partNumber : partNumbers.split(','))
        board->addPartNumberText(partNumber.toStdU16String());
    loadBPartIdentification(*board, hardware.bPartIdentification);
    return board;
}

} // namespace VqTolm
