#include <morrin/CDeviceFootprint.h>
#include <morrin/CXmlStreamWriter.h>
#include <morrin/HistoryRules.h>
#include <morrin/LastError.h>

#include "files/FileSystem.h"
#include "files/FootprintFileAccess.h"

#include <platform/Folders.h>

#include <fstream>
#include <sstream>

namespace VqTarvik {

namespace {

constexpr const char* latestMarker = ".latest";

/// The texts in a name may come from a loaded file. They must not lead into another folder, nor break the marker's
/// line.
std::string asNamePart(std::string text)
{
    const auto isUnfit = [](char byte) { return byte < ' ' || byte > '~' || byte == '/' || byte == '\\'; };
    std::replace_if(text.begin(), text.end(), isUnfit, '_');
    return text;
}

std::string typePrefix(const CAttribute& type)
{
    return type.isEmpty() ? std::string() : narrow(type.text()) + '_';
}

} // namespace

std::string CDeviceFootprint::makeFileName(bool renewDate)
{
    if (renewDate || creationDate.isEmpty())
        creationDate.setNow();
    std::string date = narrow(creationDate.text());
    for (const std::size_t colon : {13, 16}) {
        if (colon < date.size())
            date[colon] = '-';
    }
    const CAttribute& device =
        deviceData.deviceId.isEmpty() ? applicationData.machineIdentification.hostName : deviceData.deviceId;
    return "DeviceFootprint_" + asNamePart(narrow(device.text()) + '_' + date) + ".xml";
}

bool CDeviceFootprint::saveToFolder(const std::string& folder, bool updateLink)
{
    return !folder.empty() && writeFile(withSeparator(folder), makeFileName(true)) && (!updateLink || linkAfterSave());
}

bool CDeviceFootprint::saveToPath(const std::string& path)
{
    const std::size_t nameStart = path.rfind('/') + 1; // 0 without a separator
    creationDate.setNow();
    return writeFile(path.substr(0, nameStart), path.substr(nameStart)) && linkAfterSave();
}

bool CDeviceFootprint::saveToHistory(const std::string& historyFolder)
{
    return saveToFolder(historyFolder, false) && markAsLatest(historyFolder);
}

bool CDeviceFootprint::saveWithHistory(const std::string& targetFolder, const std::string& historyFolder, bool& changed,
                                       const CComparatorRulesFactory* factory)
{
    changed = false;
    if (!differsFromLatest(historyFolder, factory))
        return saveToFolder(targetFolder);
    if (historyFolder.empty())
        return false;

    // The target comes first, so that the history is touched only by a save that can be completed.
    const std::string fileName = makeFileName(true);
    if (!writeFile(withSeparator(targetFolder), fileName) ||
        !copyFile(getFilePath(), joinPath(historyFolder, fileName)))
        return false;
    m_folder = withSeparator(historyFolder);
    changed = markAsLatest(historyFolder);
    return changed;
}

bool CDeviceFootprint::differsFromLatest(const std::string& historyFolder, const CComparatorRulesFactory* factory) const
{
    std::string path;
    CDeviceFootprint latest;
    if (!getLatestPath(historyFolder, path) || !latest.loadFromFile(path) || !latest.verifyChecksum())
        return true;
    const CDefaultHistoryComparatorRulesFactory defaultFactory;
    CComparatorRules rules;
    (factory ? factory : &defaultFactory)->fillRules(rules);
    return !compare(latest, rules);
}

bool CDeviceFootprint::writeToStream(std::ostream& out, const std::string& contextName, bool updateLink)
{
    COutStream stream(out);
    CXmlStreamWriter writer(stream);
    if (!renewChecksum() || !writeDocument(writer))
        return false;
    if (!out.flush())
        return saveError(contextName);
    return !updateLink || linkAfterSave();
}

bool CDeviceFootprint::toText(bool renewDate, std::string& out)
{
    if (renewDate)
        creationDate.setNow();
    std::ostringstream text;
    connectedDeviceList.setRecomputeChecksum(true);
    const bool written = writeToStream(text, {}, false);
    connectedDeviceList.setRecomputeChecksum(false);
    out = written ? text.str() : std::string();
    return written;
}

bool CDeviceFootprint::loadFromFile(const std::string& path)
{
    std::ifstream file;
    return openForReading(file, path) && readFromStream(file, path);
}

bool CDeviceFootprint::readFromStream(std::istream& in, const std::string& contextName)
{
    CXmlStreamReader reader(in, contextName);
    bool complete = false;
    while (reader.nextLine()) {
        if (!reader.isStartTag(tag))
            continue;
        complete = read(reader);
        if (!complete)
            break;
    }
    // The reader records its own errors, but not a missing root or end tag.
    if (!complete && !reader.hasError())
        return readError(contextName);
    return complete;
}

bool CDeviceFootprint::getDeviceFolder(std::string& out) const
{
    const CAttribute& machineId = applicationData.machineIdentification.machineId;
    std::string partNumber;
    std::string serialNumber;
    std::string name;
    if (deviceData.getDevicePartNumber(partNumber) && deviceData.getDeviceSerialNumber(serialNumber))
        name = typePrefix(deviceData.type) + partNumber + '_' + serialNumber;
    else if (!machineId.isEmpty())
        name = typePrefix(applicationData.type) + narrow(machineId.text());

    std::string folder;
    if (name.empty() || name == "." || name == ".." || !getDefaultFolder(folder))
        return false;
    folder = joinPath(folder, asNamePart(name));
    if (!createDirectory(folder))
        return false;
    out = folder;
    return true;
}

bool CDeviceFootprint::getDefaultFolder(std::string& out)
{
    const std::string applicationData = VqTolm::Platform::applicationDataFolder();
    if (applicationData.empty())
        return false;
    out = joinPath(applicationData, "Kestrom/DeviceFootprint/");
    return createDirectory(out);
}

bool CDeviceFootprint::writeLatestFile(const std::string& folder, const std::string& fileName)
{
    return writeTextFile(joinPath(folder, latestMarker), fileName);
}

bool CDeviceFootprint::getLatestPath(const std::string& folder, std::string& out)
{
    std::string fileName;
    const bool found = readFirstLine(joinPath(folder, latestMarker), fileName);
    out = found ? withSeparator(folder) + fileName : std::string();
    return found;
}

bool CDeviceFootprint::writeFile(const std::string& folder, const std::string& fileName)
{
    std::string text;
    if (!toText(false, text) || !writeTextFile(folder + fileName, text))
        return false;
    m_folder = folder;
    m_fileName = fileName;
    return true;
}

bool CDeviceFootprint::markAsLatest(const std::string& historyFolder) const
{
    const bool linked = updateLink(historyFolder) || setLastError("Failed to write device footprint link file.");
    const bool marked = writeLatestFile(historyFolder, m_fileName) ||
                        setLastError("Failed to write .latest file for device footprint history.");
    return linked && marked;
}

} // namespace VqTarvik
