#include <morrin/CDeviceFootprint.h>

#include "files/FileSystem.h"
#include "files/FootprintFileAccess.h"

#include <fstream>

namespace VqTarvik {

bool CDeviceFootprint::copyFile(const std::string& source, const std::string& destination)
{
    std::ifstream file;
    if (!openForReading(file, source))
        return false;
    if (isSameFile(source, destination))
        return true;
    std::string content;
    for (char byte = 0; file.get(byte);)
        content += byte;
    return file.bad() ? readError(source) : writeTextFile(destination, content);
}

bool CDeviceFootprint::writeTextFile(const std::string& path, const std::string& text)
{
    return replaceFile(path, text) || saveError(path);
}

bool CDeviceFootprint::readFirstLine(const std::string& path, std::string& out)
{
    out.clear();
    std::ifstream file;
    std::string line;
    if (!openForReading(file, path))
        return false;
    if (!std::getline(file, line))
        return readError(path);
    out = line.substr(0, line.find_last_not_of('\r') + 1);
    return true;
}

void CDeviceFootprint::appendSeparator(std::string& path)
{
    path = withSeparator(path);
}

} // namespace VqTarvik
