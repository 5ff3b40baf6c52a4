#include <morrin/CDeviceFootprint.h>
#include <morrin/LastError.h>

#include "files/DeviceFootprintLink.h"
#include "files/FileSystem.h"

namespace VqTarvik {

namespace {

std::string absolute(const std::string& path)
{
    std::string fullPath = path;
    if (isRelativePath(path))
        getFullPath(path, fullPath);
    return fullPath;
}

} // namespace

bool CDeviceFootprint::getLinkFilePath(std::string& out) const
{
    if (!getDeviceFolder(out))
        return false;
    out = joinPath(out, DeviceFootprintLink::fileName);
    return true;
}

bool CDeviceFootprint::updateLink() const
{
    return writeLink(nullptr);
}

bool CDeviceFootprint::updateLink(const std::string& historyFolder) const
{
    return writeLink(&historyFolder);
}

bool CDeviceFootprint::linkAfterSave() const
{
    return updateLink() || setLastError("Failed to save device footprint link file.");
}

bool CDeviceFootprint::writeLink(const std::string* historyFolder) const
{
    std::string linkFilePath;
    if (getFilePath().empty() || !getLinkFilePath(linkFilePath))
        return false;
    DeviceFootprintLink link(linkFilePath);
    if (historyFolder && !link.setHistoryFolder(absolute(*historyFolder)))
        return false;
    return link.setLatestFootprint(absolute(getFilePath())) && link.update();
}

} // namespace VqTarvik
