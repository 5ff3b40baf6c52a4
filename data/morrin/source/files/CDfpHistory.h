#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VqTarvik {

/// The footprint files of a history folder, newest first. The folder is listed on first use and on refresh().
class CDfpHistory
{
public:
    explicit CDfpHistory(const std::string& folder);
    virtual ~CDfpHistory() = default;

    /// The bare name; empty past the end.
    virtual std::string getFile(std::uint32_t index);
    virtual bool refresh();
    /// 0 on success.
    virtual int removeFile(const std::string& path);

    std::string getNewestFile() { return getFile(0); }
    /// Deletes all but the newest files. One that cannot be deleted stays.
    void cleanup(std::uint32_t keep);

private:
    const std::vector<std::string>& files();

    std::string m_folder;
    std::vector<std::string> m_files;
    bool m_listed = false;
};

} // namespace VqTarvik
