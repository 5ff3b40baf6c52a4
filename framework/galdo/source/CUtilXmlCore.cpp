#include <galdo/CUtilXmlCore.h>

#include <galdo/CGaldo.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

// The stack of open elements, the filters and the standard elements.

namespace VqTolm {

namespace {

constexpr char instrumentElement[] = "Instrument";
constexpr char moduleElement[] = "Module";

QStringList entriesOf(const QString& list)
{
    return list.split(',', Qt::SkipEmptyParts);
}

bool namesOneOf(const QString& word, unsigned families)
{
    for (unsigned family = 1; family != 0; family <<= 1) {
        if ((families & family) != 0 && word == CGaldo::getPravelFamilyStringS(family, false))
            return true;
    }
    return false;
}

void setFolder(const QString& pathType, const QString& folder, bool knowsVolatilePath)
{
    if (pathType == "simulatedRootDir")
        TAVProperties::setRootDir(folder);
    else if (pathType == "volatileRw" && knowsVolatilePath)
        TAVProperties::setVolatileRwPath(folder);
    else if (pathType == "userRw")
        TAVProperties::setUserRwPath(folder);
    else if (pathType == "appRw")
        TAVProperties::setAppRwPath(folder);
    else if (pathType == "systemRw")
        TAVProperties::setSystemRwPath(folder);
    else if (pathType == "dataRo")
        TAVProperties::setDataRoPath(folder);
    else if (pathType == "library")
        TAVProperties::setLibraryPath(folder);
}

} // namespace

CUtilXmlCore::CUtilXmlCore() : m_saveBuffer(std::make_unique<QString>()) {}

CUtilXmlCore::~CUtilXmlCore() = default;

bool CUtilXmlCore::incrLevel(const char* name)
{
    m_levels.append(QString::fromLatin1(name));
    return m_invalidLevel == 0;
}

void CUtilXmlCore::decrLevel()
{
    if (m_levels.isEmpty())
        return;
    if (m_invalidLevel == static_cast<unsigned>(m_levels.size()))
        m_invalidLevel = 0;
    m_levels.removeLast();
}

void CUtilXmlCore::invalidLevel()
{
    if (m_invalidLevel == 0)
        m_invalidLevel = static_cast<unsigned>(m_levels.size());
}

bool CUtilXmlCore::isLevel(int relative, const char* name) const
{
    if (!name || relative > 0 || relative <= -m_levels.size())
        return false;
    return m_levels[m_levels.size() - 1 + relative] == QLatin1String(name);
}

bool CUtilXmlCore::isDevType(const QString& types, IdEDevFunc function, bool familyMode, bool* noFamily) const
{
    if (noFamily)
        *noFamily = TAVUtility::getPravelFamily() == 0;
    const QStringList entries = entriesOf(types);
    if (entries.contains("all"))
        return true;
    if (familyMode && entries.size() == 1)
        return namesOneOf(entries.first(), static_cast<unsigned>(CGaldo::getPravelDeviceFamily(function)));
    return isDevice(types, true);
}

bool CUtilXmlCore::isDevice(const QString& types, bool anyEntry) const
{
    const int position = entriesOf(types).indexOf(CGaldo::getPravelFamilyStringLower());
    return anyEntry ? position >= 0 : position == 0;
}

bool CUtilXmlCore::isModule(const QString& modules) const
{
    const QStringList entries = entriesOf(modules);
    return entries.contains(m_moduleName) || entries.contains("all") || entries.contains("ZedOrivAd");
}

void CUtilXmlCore::recallRoot(bool start)
{
    if (start) {
        incrLevel("Root");
    } else {
        m_error = {};
        decrLevel();
    }
}

void CUtilXmlCore::recallInstrument(const Attributes& attributes, bool start)
{
    if (!start) {
        m_instrumentVersion.clear();
        m_instrumentServicePack.clear();
        m_bigEndian = false;
        leaveElement(instrumentElement);
    } else if (enterElement(instrumentElement, attributes)) {
        readInstrument(attributes);
    }
}

void CUtilXmlCore::recallModule(const Attributes& attributes, bool start)
{
    if (!start) {
        m_moduleVersion.clear();
        leaveElement(moduleElement);
    } else if (enterElement(moduleElement, attributes)) {
        if (const auto type = attributes.find("type"); type && !isModule(*type))
            invalidLevel();
        m_moduleVersion = attributes.find("version").value_or(m_moduleVersion);
    }
}

void CUtilXmlCore::recallPath(const Attributes& attributes, bool start, bool knowsVolatilePath)
{
    if (!start) {
        decrLevel();
    } else if (enterElement("Path", attributes) && isLevel(-1, "Startup")) {
        // "LinuxPath" must be there, but the folder is taken from "WindowsPath" on every system.
        const auto pathType = attributes.find("pathType");
        const auto folder = attributes.find("WindowsPath");
        if (pathType && folder && attributes.find("LinuxPath"))
            setFolder(*pathType, *folder, knowsVolatilePath);
    }
}

bool CUtilXmlCore::enterElement(const char* name, const Attributes& attributes)
{
    return incrLevel(name) && attributes.count >= 1 && attributes.count <= maxAttributes;
}

void CUtilXmlCore::leaveElement(const char* name)
{
    if (qstrcmp(m_error.element, name) == 0)
        m_error = {};
    decrLevel();
}

void CUtilXmlCore::readInstrument(const Attributes& attributes)
{
    const auto type = attributes.find("type");
    const auto byteOrder = attributes.find("byteOrder");
    m_instrumentType = type.value_or(m_instrumentType);
    m_instrumentVersion = attributes.find("version").value_or(m_instrumentVersion);
    m_instrumentServicePack = attributes.find("servicepack").value_or(m_instrumentServicePack);
    if (byteOrder == "bigEndian")
        m_bigEndian = true;
    if (!type) {
        invalidLevel();
        return;
    }

    const bool familyMode = attributes.find("mode") == "family";
    bool noFamily = false;
    if (!isDevType(*type, familyMode ? IdDevFuncAll : IdDevFuncNone, familyMode, &noFamily)) {
        invalidLevel();
        if (!noFamily)
            m_error = {ErrorRecord::wrongInstrument, nullptr, instrumentElement};
    } else if (!byteOrder && TAVUtility::isBigEndianDevice() && isDevice(*type, false)) {
        // A file that does not name its byte order has that of the instrument that wrote it.
        m_bigEndian = true;
    }
}

} // namespace VqTolm
