/*
 * Reads an XML file, chosen by instrument family, that lists the datablocks of each device sector
 * by sector, and answers lookups from the copy in memory. The constructor and reload() both go
 * through load(), which shows a message box on failure instead of throwing. Elements are told
 * apart by their depth alone: devices below the root, sectors below them, then blocks. Devices,
 * sectors and blocks keep the order of the file, and the lookups depend on it.
 */
#include <hal_common/eeprom/HwEepromDataCfgReader.h>

#include "eeprom/DatablockCheck.h"

#include <fennox/Debug.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

#include <QDomDocument>
#include <QFile>
#include <QXmlDefaultHandler>
#include <QXmlSimpleReader>

#include <algorithm>

namespace VqTolm {

namespace {

// The value is compared as a whole, not bit by bit: 0x2 finds "HOB", but 0x3 finds no entry and
// gives an empty file name.
struct Family
{
    int value;
    const char* word;
};

// clang-format off
constexpr Family families[] = {
    {0x1, "TAV"}, {0x2, "HOB"}, {0x4, "PEL"}, {0x8, "DUNMAR"}, {0x10, "ZEP"}, {0x20, "GIV"}, {0x40, "QORIN"},
    {0x80, "JURK"}, {0x100, "NAZ"}, {0x400, "WERX"}, {0x800, "TESK"}, {0x1000, "CALDEN"}, {0x2000, "LIF"},
    {0x4000, "ZEPW"}, {0x8000, "KOV"}, {0x20000, "BOV"}, {0x80000, "RIX"}, {0x100000, "YUL"}, {0x200000, "HESKA"},
    {0x400000, "VOSKAR"}, {0x800000, "OTTAV"}, {0x2000000, "FERLO"},
};
// clang-format on

QString fileNameOf(int family)
{
    for (const Family& candidate : families) {
        if (candidate.value == family)
            return QString("EDreskCfg%1.xml").arg(candidate.word);
    }
    return {};
}

QString attributeOf(const QDomElement& element, const char* name)
{
    // A missing attribute reads as "none", which toUInt() later turns into 0. One that is present
    // but empty stays empty.
    return element.attribute(name, "none");
}

std::vector<QDomElement> childrenOf(const QDomElement& parent)
{
    // Text and comments between the elements are skipped. A null parent gives an empty list.
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

/// Deeper documents count as corrupt: the DOM reader recurses for every level, and would run out of stack.
constexpr int maxDepth = 1000;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

/// Counts the depth with the parser that the DOM reader is built on, so that it sees the text as the DOM reader does:
/// whatever it refuses for another reason is left to the DOM reader's own verdict. The root element is at depth 1.
class DepthCounter : public QXmlDefaultHandler
{
public:
    bool startElement(const QString&, const QString&, const QString&, const QXmlAttributes&) override
    {
        // Returning false stops the parser, so no later element can set the flag back. Depth 1000
        // still passes, 1001 does not.
        m_tooDeep = ++m_depth > maxDepth;
        return !m_tooDeep;
    }

    bool endElement(const QString&, const QString&, const QString&) override
    {
        // Takes the level back, so that siblings do not add up: only real nesting counts towards
        // the limit.
        --m_depth;
        return true;
    }

    bool tooDeep() const { return m_tooDeep; }

private:
    int m_depth = 0;
    bool m_tooDeep = false;
};

bool nestsWithinLimit(const QByteArray& text)
{
    QXmlInputSource source;
    source.setData(text);
    DepthCounter counter;
    QXmlSimpleReader reader;
    reader.setContentHandler(&counter);
    reader.setErrorHandler(&counter);
    reader.parse(&source);
    return !counter.tooDeep();
}

QT_WARNING_POP

void showFileError(const QString& problem)
{
    Debug::debugMessageBox("Initialization",
                           "<h3 align=\"center\">! ! E R R O R ! !</h3><h3 align=\"center\">" + problem +
                               "</h3><p>Please contact the service for help!</p>",
                           true, 3, 17, 0, 0);
}

} // namespace

HwEepromDataCfgReader::HwEepromDataCfgReader(int family, int)
    : m_filePath(TAVProperties::getConfigFilesPath() + fileNameOf(family))
{
    TAVUtility::traceMessage("HwEepromDataCfgReader::HwEepromDataCfgReader(): begin - constructor");
    load();
    TAVUtility::traceMessage("HwEepromDataCfgReader::HwEepromDataCfgReader(): end - constructor");
}

bool HwEepromDataCfgReader::reload()
{
    load();
    return false;
}

void HwEepromDataCfgReader::load()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError("EDreskCfg File Not Found!");
        return;
    }

    // Cleared only once the file is open: a reload that cannot open it keeps the earlier devices,
    // while one that finds it corrupt ends with none.
    m_devices.clear();
    const QByteArray text = file.readAll();
    QDomDocument document;
    // The depth test has to come first, because setContent() is the call that would recurse too
    // deeply.
    if (!nestsWithinLimit(text) || !document.setContent(text)) {
        showFileError("EDreskCfg File Corrupt!");
        return;
    }
    m_instrumentName = attributeOf(document.documentElement(), "instrumentname");
    for (const QDomElement& device : childrenOf(document.documentElement()))
        m_devices.push_back(readDevice(device));
}

HwEepromDataCfgReader::Device HwEepromDataCfgReader::readDevice(const QDomElement& element)
{
    Device device{attributeOf(element, "devicename"), {}};
    for (const QDomElement& sector : childrenOf(element)) {
        std::vector<Block> blocks;
        for (const QDomElement& block : childrenOf(sector))
            blocks.push_back(
                {attributeOf(block, "blockid"), attributeOf(block, "blockstring"), attributeOf(block, "remotestring")});
        device.sectors.push_back({attributeOf(sector, "sectornumber").toUInt(), std::move(blocks)});
    }
    return device;
}

bool HwEepromDataCfgReader::findBlockById(const QString& deviceName, std::uint32_t id, HwSDataBlockCfg& record)
{
    // The number is compared as decimal text, so 7 matches a blockid of "7" but not "007".
    return findBlock(deviceName, QString::number(id), record);
}

// Each sector is searched up to its first match or end marker, so a block listed behind the marker
// is not found. Say sector 0 lists 10, 20, END and sector 1 lists 30, END. Key "30" first records
// END in sector 0, then replaces it with block 30 in sector 1. Key "20" matches in sector 0, and
// the END of sector 1 is passed over. Key "99" returns true with the END of sector 1. If several
// sectors list the block, the last one wins.
bool HwEepromDataCfgReader::findBlock(const QString& deviceName, const QString& key, HwSDataBlockCfg& record)
{
    const QLatin1String userPrefix("USER_");
    // "USER_X" is looked up as "X". The prefix counts only at the start and in this case, and is
    // taken off once.
    const QString wanted = key.startsWith(userPrefix) ? key.mid(userPrefix.size()) : key;
    const auto isEndMarker = [](const Block& block) {
        return block.id.toUInt() == endBlockId || block.blockString == "END" || block.remoteString == "BLOCK_END";
    };
    const auto endsSearch = [&](const Block& block) {
        return isEndMarker(block) || wanted == block.id || wanted == block.blockString || wanted == block.remoteString;
    };

    // Emptied before the search, so a caller that gets false holds no values from an earlier
    // lookup.
    record = {};
    bool found = false;
    bool matched = false;
    for (const Device& device : m_devices) {
        if (device.name != deviceName)
            continue;
        for (const Sector& sector : device.sectors) {
            const auto block = std::find_if(sector.blocks.begin(), sector.blocks.end(), endsSearch);
            // An end marker only stands in for a block that is listed nowhere.
            if (block == sector.blocks.end() || (matched && isEndMarker(*block)))
                continue;
            found = true;
            // Never goes back from true to false, as the test above skips end markers once a block
            // has matched.
            matched = !isEndMarker(*block);
            // For an end marker the id is still the one in the file, but both names become "END",
            // whichever of the three signs gave it away.
            record = {m_instrumentName,
                      deviceName,
                      sector.number,
                      block->id.toUInt(),
                      matched ? block->blockString : "END",
                      matched ? block->remoteString : "END"};
        }
    }
    return found;
}

std::uint32_t HwEepromDataCfgReader::nextSectorNumber(const QString& deviceName, std::uint32_t sector)
{
    for (const Device& device : m_devices) {
        for (const Sector& candidate : device.sectors) {
            // Takes the first higher number in file order, not the smallest, so sectors are
            // expected in ascending order. With 0, 1, 4 listed, 1 gives 4; 4 gives 4 again, which
            // tells the caller that no sector follows.
            if (device.name == deviceName && candidate.number > sector)
                return candidate.number;
        }
    }
    return sector;
}

void HwEepromDataCfgReader::getSectorBlockIds(const QString& deviceName, std::uint32_t sector,
                                              std::vector<std::uint32_t>& ids)
{
    for (const Device& device : m_devices) {
        const auto found = std::find_if(device.sectors.begin(), device.sectors.end(),
                                        [sector](const Sector& candidate) { return candidate.number == sector; });
        if (device.name != deviceName || found == device.sectors.end())
            continue;
        // Appends without clearing the caller's list, in file order and with end markers included.
        // An id that is not a number goes in as 0. An unknown device or sector adds nothing.
        for (const Block& block : found->blocks)
            ids.push_back(block.id.toUInt());
    }
}

} // namespace VqTolm
