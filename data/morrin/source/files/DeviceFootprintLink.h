#pragma once

#include <string>
#include <utility>

namespace VqTarvik {

/// The file that tells other programs where a device's latest footprint and its history are. Its paths are absolute.
class DeviceFootprintLink
{
public:
    static constexpr const char* fileName = "deviceFootprintLink.xml";

    explicit DeviceFootprintLink(std::string linkFilePath) : m_linkFilePath(std::move(linkFilePath)) {}
    virtual ~DeviceFootprintLink() = default;

    bool setLatestFootprint(const std::string& path);
    bool setHistoryFolder(const std::string& path);
    /// Writes the paths that were set; the other one stays as the file has it.
    bool update();

    virtual bool write(const std::string& latest, const std::string& history);
    /// True when the file has at least one of the two elements.
    virtual bool read(const std::string& path, std::string& latest, std::string& history);

private:
    std::string m_linkFilePath;
    std::string m_latestFootprint;
    std::string m_historyFolder;
};

} // namespace VqTarvik
