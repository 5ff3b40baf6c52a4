#include "files/CDfpHistory.h"

#include "files/FileSystem.h"

#include <cstdio>

namespace VqTarvik {

CDfpHistory::CDfpHistory(const std::string& folder) : m_folder(withSeparator(folder)) {}

std::string CDfpHistory::getFile(std::uint32_t index)
{
    return index < files().size() ? m_files[index] : std::string();
}

bool CDfpHistory::refresh()
{
    m_listed = true;
    return listFiles(m_folder, "DeviceFootprint_*.xml", m_files);
}

int CDfpHistory::removeFile(const std::string& path)
{
    return std::remove(path.c_str());
}

void CDfpHistory::cleanup(std::uint32_t keep)
{
    if (files().size() <= keep)
        return;
    for (std::size_t count = m_files.size(); count > keep; --count)
        removeFile(m_folder + m_files[count - 1]);
    refresh();
}

const std::vector<std::string>& CDfpHistory::files()
{
    if (!m_listed)
        refresh();
    return m_files;
}

} // namespace VqTarvik
