#include <morrin/CMorrin.h>
#include <morrin/HistoryRules.h>
#include <morrin/LastError.h>

#include "configuration/Conversions.h"
#include "files/CDfpHistory.h"

#include <taliq/TAVProperties.h>

#include <QDir>

#include <iostream>

namespace VqTolm {

using namespace VqTarvik;

namespace {

constexpr const char* addingNullText = "Attention: adding NULL to m_hwDescItems\n";

void printLastError()
{
    std::cerr << VqTarvik::getLastError() << '\n';
}

std::string prepareHistoryFolder()
{
    const QString folder = QDir(TAVProperties::getSystemRwPath() + "/Lists/DeviceFootprintHistory").absolutePath();
    // If this fails, so does the save, which then names the file.
    QDir().mkpath(folder);
    return folder.toStdString();
}

} // namespace

CMorrin::CMorrin() = default;
CMorrin::~CMorrin() = default;

void CMorrin::addHwItem(IHwBoardDescItem* item)
{
    m_hwDescItems.push_back(item);
    if (!item)
        std::cerr << addingNullText << "Attention: added NULL to m_hwDescItems\n";
}

void CMorrin::addConnectedDevItem(IHwBoardDescItem* item, std::vector<IHwBoardDescItem*> furtherItems)
{
    if (!item)
        std::cerr << addingNullText;
    m_connectedDevItems.emplace_back(item, std::move(furtherItems));
}

std::list<HwBoardDescItem*> CMorrin::getHwBoardDescItems() const
{
    std::list<HwBoardDescItem*> boards;
    for (IHwBoardDescItem* item : m_hwDescItems)
        boards.push_back(dynamic_cast<HwBoardDescItem*>(item));
    return boards;
}

std::string CMorrin::saveFile(const std::string& targetFolder, bool throwOnError, std::uint32_t keepCount)
{
    fillDeviceFootprint(throwOnError);
    const std::string historyFolder = prepareHistoryFolder();
    const CQ7HistoryComparatorRulesFactory factory;

    CDeviceFootprint older;
    if (older.loadFromFile(historyFolder + '/' + CDfpHistory(historyFolder).getNewestFile()) &&
        older.verifyChecksum()) {
        CComparatorRules rules;
        factory.fillRules(rules);
        if (!m_devFp.compare(older, rules))
            syncConnectedDevices(older, m_devFp, rules);
    }

    bool changed = false;
    if (!m_devFp.saveWithHistory(targetFolder, historyFolder, changed, &factory)) {
        printLastError();
        return {};
    }
    if (changed)
        cleanupHistory(historyFolder, keepCount);
    return m_devFp.getFilePath();
}

void CMorrin::saveFileAs(const std::string& path, bool throwOnError)
{
    fillDeviceFootprint(throwOnError);
    if (!m_devFp.saveToPath(path))
        printLastError();
}

std::string CMorrin::getDevFp(bool throwOnError)
{
    fillDeviceFootprint(throwOnError);
    std::string text;
    if (!m_devFp.toText(true, text))
        printLastError();
    return text;
}

void CMorrin::loadFile(const std::string& path, bool throwOnError)
{
    // Reading appends to a document's lists.
    m_devFp = CDeviceFootprint();
    if (!m_devFp.loadFromFile(path))
        printLastError();

    fillHardwareDataFromFootprint(throwOnError);
    m_deviceData = new DevFpDeviceDataDescItem(m_devFp.deviceData);
    m_softwareData = new DevFpSoftwareDataDescItem(m_devFp.softwareData);

    ValidationMessages messages;
    m_deviceData->validate(messages);
    for (const IDevFpSoftwareDescItem* software : m_softwareData->getSoftwareList())
        static_cast<const DevFpSoftwareDescItem*>(software)->validate(messages);
    for (const WideText& message : messages)
        Morrin::reportError("CMorrin::Error in file " + path + ": " + narrow(message), throwOnError);
}

void CMorrin::cleanupHistory(const std::string& historyFolder, std::uint32_t keepCount)
{
    CDfpHistory(historyFolder).cleanup(keepCount);
}

void CMorrin::syncConnectedDevices(CDeviceFootprint older, CDeviceFootprint& current, const CComparatorRules& rules)
{
    std::list<CConnectedDevice>& merged = older.connectedDeviceList;
    for (const CConnectedDevice& device : current.connectedDeviceList) {
        const auto isEqual = [&](const CConnectedDevice& known) { return device.compare(known, rules); };
        if (std::none_of(merged.begin(), merged.end(), isEqual))
            merged.push_back(device);
    }
    // Only the items change hands; the devices that `current` holds as text stay.
    current.connectedDeviceList.swap(merged);
}

void CMorrin::prepareErrorMsg(const WideText& attributeName, const WideText& value, bool throwError, bool print) const
{
    if (value != u"unknown Name")
        return;
    const std::string attribute = "Attribute '" + narrow(attributeName) + "' of element Nr(" +
                                  std::to_string(static_cast<std::int32_t>(m_elementNr)) + '/' +
                                  std::to_string(static_cast<std::int32_t>(m_elementCount)) + ')';
    const std::string element = " in <" + narrow(m_elementName) + "> ";
    if (throwError) {
        const std::string text = "Error in XML file:\n " + attribute + '\n' + element + "\n was not found.\n";
        std::cerr << text;
        throw CMorrinException(text);
    }
    if (print)
        std::cerr << "Error: " << attribute << element << " was not found.\n";
}

} // namespace VqTolm
