#include "files/DeviceFootprintLink.h"

#include "files/FileSystem.h"

#include <morrin/CXmlStreamReader.h>
#include <morrin/CXmlStreamWriter.h>

#include <fstream>
#include <sstream>

namespace VqTarvik {

namespace {

constexpr const char* rootTag = "DeviceFootprintReference";
constexpr const char* latestTag = "LatestDeviceFootprint";
constexpr const char* historyTag = "DeviceFootprintHistoryFolder";
constexpr const char* pathAttribute = "path";

bool storeAbsolute(std::string& member, const std::string& path)
{
    if (isRelativePath(path))
        return false;
    member = path;
    return true;
}

} // namespace

bool DeviceFootprintLink::setLatestFootprint(const std::string& path)
{
    return storeAbsolute(m_latestFootprint, path);
}

bool DeviceFootprintLink::setHistoryFolder(const std::string& path)
{
    return storeAbsolute(m_historyFolder, path);
}

bool DeviceFootprintLink::update()
{
    if (m_latestFootprint.empty() && m_historyFolder.empty())
        return false;
    std::string latest;
    std::string history;
    if (m_latestFootprint.empty() || m_historyFolder.empty())
        read(m_linkFilePath, latest, history);
    return write(m_latestFootprint.empty() ? latest : m_latestFootprint,
                 m_historyFolder.empty() ? history : m_historyFolder);
}

bool DeviceFootprintLink::write(const std::string& latest, const std::string& history)
{
    std::ostringstream text;
    COutStream stream(text);
    CXmlStreamWriter writer(stream);
    writer.writeHeader();
    writer.startElement(rootTag);
    for (const auto& [tag, path] : {std::pair(latestTag, latest), std::pair(historyTag, history)}) {
        if (!path.empty() && isRelativePath(path))
            return false;
        writer.startElement(tag);
        writer.writeAttribute(pathAttribute, widen(path));
        writer.endElement();
    }
    writer.endElement();
    return replaceFile(m_linkFilePath, text.str());
}

bool DeviceFootprintLink::read(const std::string& path, std::string& latest, std::string& history)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    CXmlStreamReader reader(file, path);
    bool found = false;
    while (reader.nextLine()) {
        const bool isLatest = reader.isStartTag(latestTag);
        if (!isLatest && !reader.isStartTag(historyTag))
            continue;
        WideText value;
        reader.readAttribute(pathAttribute, value);
        (isLatest ? latest : history) = narrow(value);
        found = true;
    }
    return found;
}

} // namespace VqTarvik
