/*
 * Keeps connected devices that arrive as whole XML documents beside those held as elements, and
 * writes both as one list. addDeviceText cuts the root element out of a text, sees to a checksum
 * in its start tag, renames the start and end tags and stores the lines. writeContent later writes
 * the elements first and then the stored lines verbatim. The helpers that refuse a text record the
 * reason as the last error, and a refused text leaves the list as it was.
 */
#include <morrin/CDeviceFootprint.h>
#include <morrin/CXmlStreamWriter.h>
#include <morrin/LastError.h>

#include "xml/Markup.h"

#include <sstream>

namespace VqTarvik {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view rootEndTag = "</DeviceFootprint>";
// Compared as text, which works because the parts have two digits: "02.05" sorts before "02.06",
// and "10.00" after it.
constexpr std::string_view firstVersionWithChecksum = "02.06";

/// The lines from the root's start tag to the end of its end tag.
bool splitRoot(const std::string& text, Lines& lines)
{
    const std::size_t headerEnd = text.find("?>");
    if (headerEnd == text.npos)
        return setLastError("Could not find end of XML header in connected device string.");
    const std::size_t lineFeed = text.find('\n', headerEnd);
    if (lineFeed == text.npos)
        return setLastError("Could not find newline in connected device string.");
    // The last end tag counts, and what follows it is dropped. Since the end tag itself is part of
    // the cut, a successful split yields at least one line, so callers may use front() and back().
    const std::size_t endTag = text.rfind(rootEndTag);
    if (endTag == text.npos || endTag < lineFeed)
        return setLastError("Could not find analyze connected device string.");

    std::istringstream root(text.substr(lineFeed + 1, endTag + rootEndTag.size() - (lineFeed + 1)));
    for (std::string line; std::getline(root, line);) {
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // line is erased and then skipped.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty())
            lines.push_back(line);
    }
    return true;
}

// Empty both when the attribute is absent and when its value is empty; ensureChecksum treats the
// two alike.
std::string attributeValue(const std::string& line, const std::string& name)
{
    const std::string key = name + "=\"";
    const std::size_t position = findOutsideQuotes(line, key);
    if (position == line.npos)
        return {};
    const std::size_t start = position + key.size();
    const std::size_t end = line.find('"', start);
    return end == line.npos ? std::string() : line.substr(start, end - start);
}

// An existing checksum is kept without being checked here. Only formats before 02.06 may lack one:
// "02.05" gets a computed checksum, "02.06" is refused.
bool ensureChecksum(const std::string& text, std::string& startTag)
{
    if (!attributeValue(startTag, "checksum").empty())
        return true;
    const std::string version = attributeValue(startTag, "formatVersion");
    if (version.empty())
        return setLastError("Could neither find 'checksum' nor 'formatVersion' attribute in connected device string.");
    if (version >= firstVersionWithChecksum)
        return setLastError("Connected device should contain a checksum which was not found.");

    // The checksum is computed from the whole original text, read into a temporary device, and not
    // from the split lines.
    CDeviceFootprint device;
    std::istringstream input(text);
    if (!device.readFromStream(input))
        return setLastError("Could not load connected string for checksum calculation.");
    std::string checksum;
    if (!device.computeChecksum(checksum))
        return setLastError("Could not calculate a checksum for connected device.");

    // XML allows an attribute only once, even an empty one.
    const std::string emptyChecksum = " checksum=\"\"";
    if (const std::size_t position = findOutsideQuotes(startTag, emptyChecksum); position != startTag.npos)
        startTag.erase(position, emptyChecksum.size());
    // Goes in before the last character, so the line must end with the ">" of the start tag. The
    // trailing blanks were removed by splitRoot for this to hold.
    startTag.insert(startTag.size() - 1, " checksum=\"" + checksum + '"');
    return true;
}

bool renameRoot(std::string& line)
{
    const std::string_view rootTag = CDeviceFootprint::tag;
    const std::size_t position = line.find(rootTag);
    if (position == line.npos)
        return setLastError("Cannot replace 'DeviceFootprint' with 'ConnectedDevice' in connected device string.");
    line.replace(position, rootTag.size(), CConnectedDevice::tag);
    return true;
}

// First and last are told by address and not by content, so repeated lines do no harm. The
// first-line flag matters for checksums: CChecksumStream reads the checksum attribute from that
// line alone.
bool writeLines(const Lines& lines, CXmlStreamWriter& writer)
{
    for (const std::string& line : lines) {
        const bool isLast = &line == &lines.back();
        // The writer closes the last line with a ">" of its own.
        if (!writer.writeRaw(isLast ? line.substr(0, line.size() - 1) : line, &line == &lines.front(), isLast))
            return false;
    }
    return true;
}

} // namespace

CConnectedDeviceList::CConnectedDeviceList() = default;
CConnectedDeviceList::~CConnectedDeviceList() = default;

// A copy takes over the base part only; texts added with addDeviceText stay with the source.
// Assignment likewise drops the texts the target had.
CConnectedDeviceList::CConnectedDeviceList(const CConnectedDeviceList& other) : CTaggedElement(other) {}

CConnectedDeviceList& CConnectedDeviceList::operator=(const CConnectedDeviceList& other)
{
    // Without this test, assigning a list to itself would clear its own texts.
    if (&other != this) {
        CTaggedElement::operator=(other);
        m_deviceTexts.clear();
    }
    return *this;
}

bool CConnectedDeviceList::addDeviceText(const std::string& text)
{
    Lines lines;
    // The order matters: front() and back() exist only once splitRoot has succeeded. The work is
    // done on local lines, so a failure halfway stores nothing.
    if (text.empty() || !splitRoot(text, lines) || !ensureChecksum(text, lines.front()) || !renameRoot(lines.front()) ||
        !renameRoot(lines.back()))
        return false;
    m_deviceTexts.push_back(std::move(lines));
    return true;
}

// Reaches the devices connected to these devices too, at any depth. Devices added as text are not
// affected; their checksum stays as stored.
void CConnectedDeviceList::setRecomputeChecksum(bool recompute)
{
    for (CConnectedDevice& device : *this) {
        device.recomputeChecksum = recompute;
        device.connectedDeviceList.setRecomputeChecksum(recompute);
    }
}

bool CConnectedDeviceList::isEmpty() const
{
    return m_deviceTexts.empty() && CElementNodeList::isEmpty();
}

bool CConnectedDeviceList::writeContent(CXmlStreamWriter& writer)
{
    return CElementNodeList::writeContent(writer) &&
           std::all_of(m_deviceTexts.begin(), m_deviceTexts.end(),
                       [&](const Lines& lines) { return writeLines(lines, writer); });
}

} // namespace VqTarvik
