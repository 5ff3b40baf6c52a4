#pragma once

#include <morrin/CDeviceFootprintData.h>

#include <iosfwd>

namespace VqTarvik {

class CComparatorRulesFactory;

/// A footprint document and its files.
///
/// Operations fail by returning false and recording a last error. A file is replaced only by a complete new one, and
/// the link file and the ".latest" marker only ever name complete files.
class CDeviceFootprint : public CTaggedElement<CDeviceFootprint, CDeviceFootprintData>
{
public:
    static constexpr const char* tag = "DeviceFootprint";

    /// DeviceFootprint_<device id or host name>_<creation date>.xml. Stamps the date when asked to or when it is unset.
    std::string makeFileName(bool renewDate);

    /// Saves under a fresh name. Two saves in one second share it.
    bool saveToFolder(const std::string& folder, bool updateLink = true);
    bool saveToPath(const std::string& path);
    /// Saves under a fresh name and makes that file the history's latest.
    bool saveToHistory(const std::string& historyFolder);
    /// Saves into the target folder, and into the history too when differsFromLatest(); `changed` tells which.
    bool saveWithHistory(const std::string& targetFolder, const std::string& historyFolder, bool& changed,
                         const CComparatorRulesFactory* factory);
    /// False only when the latest footprint exists, verifies and compares equal. Null stands for the default rules.
    bool differsFromLatest(const std::string& historyFolder, const CComparatorRulesFactory* factory) const;

    bool writeToStream(std::ostream& out, const std::string& contextName, bool updateLink);
    bool toText(bool renewDate, std::string& out);

    /// Nothing is cleared first, and the checksum is not verified.
    bool loadFromFile(const std::string& path);
    bool readFromStream(std::istream& in, const std::string& contextName = {});

    /// The last file written.
    std::string getFileName() const { return m_fileName; }
    std::string getFilePath() const { return m_folder + m_fileName; }

    /// This device's folder below the default folder, created if missing.
    bool getDeviceFolder(std::string& out) const;
    bool getLinkFilePath(std::string& out) const;
    /// Enters the last file written in the link file, which keeps its history folder unless one is given.
    bool updateLink() const;
    bool updateLink(const std::string& historyFolder) const;

    /// Kestrom/DeviceFootprint/ below the application-data folder, created if missing.
    static bool getDefaultFolder(std::string& out);
    static bool copyFile(const std::string& source, const std::string& destination);
    static bool writeTextFile(const std::string& path, const std::string& text);
    static bool readFirstLine(const std::string& path, std::string& out);
    static bool writeLatestFile(const std::string& folder, const std::string& fileName);
    static bool getLatestPath(const std::string& folder, std::string& out);
    static void appendSeparator(std::string& path);

private:
    bool writeFile(const std::string& folder, const std::string& fileName);
    bool linkAfterSave() const;
    bool markAsLatest(const std::string& historyFolder) const;
    bool writeLink(const std::string* historyFolder) const;

    std::string m_fileName;
    std::string m_folder; ///< empty or ending in a separator
};

} // namespace VqTarvik
