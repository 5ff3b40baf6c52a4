#include <galdo/CUtilXmlCore.h>

#include <galdo/CGaldo.h>
#include <taliq/TAVUtility.h>

// The save buffer and the standard header of a settings file.

namespace VqTolm {

namespace {

constexpr int saveBufferRoom = 16000;
constexpr char documentStart[] = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<Root>\n";
constexpr char documentEnd[] = "</Module>\n</Instrument>\n</Root>\n";

QString attribute(const char* name, const QString& value)
{
    return QString(' ') + name + "=\"" + value + '"';
}

QString firstWord(const QString& text)
{
    return text.section(' ', 0, 0);
}

std::optional<QString> unlessNull(const char* text)
{
    return text ? std::optional(QString::fromLatin1(text)) : std::nullopt;
}

QString moduleLine(const QString& type, const TAVModuleVersion* version)
{
    const QString number =
        version ? QString::asprintf("%u.%u.%u", version->majorNumber, version->minorNumber, version->buildNumber)
                : "-.-.-";
    return "<Module" + attribute("type", type) + attribute("version", number) + ">\n";
}

} // namespace

int CUtilXmlCore::setSavString(const QString& text)
{
    const int position = static_cast<int>(m_saveLength);
    const int length = position + text.size();
    if (length > m_saveBuffer->size())
        m_saveBuffer->resize(length + saveBufferRoom, ' ');
    m_saveBuffer->replace(position, text.size(), text);
    m_saveLength = static_cast<unsigned>(length);
    return 0;
}

int CUtilXmlCore::setSavString(const char* text)
{
    return text ? setSavString(QString::fromLatin1(text)) : 1;
}

QString CUtilXmlCore::savedText() const
{
    return m_saveBuffer->left(static_cast<int>(m_saveLength));
}

void CUtilXmlCore::headerStart(const TAVModuleVersion* version, const char* mode)
{
    setSavString(documentStart);
    setInstrumentStart(mode);
    setModuleStart(version);
}

void CUtilXmlCore::headerEnd()
{
    setSavString(documentEnd);
}

void CUtilXmlCore::setInstrumentStart(const QString& mode)
{
    setSavString(instrumentLine(mode.isEmpty() ? std::nullopt : std::optional(mode), true));
}

void CUtilXmlCore::setInstrumentStart(const char* mode)
{
    setSavString(instrumentLine(unlessNull(mode), true));
}

void CUtilXmlCore::setModuleStart(const TAVModuleVersion* version)
{
    setSavString(moduleLine(m_moduleName, version));
}

void CUtilXmlCore::getHeaderStart(QString& out, const TAVModuleVersion* version, const char* mode,
                                  const char* moduleType) const
{
    out += documentStart;
    getInstrumentStart(out, mode);
    getModuleStart(out, version, moduleType);
}

void CUtilXmlCore::getHeaderEnd(QString& out) const
{
    out += documentEnd;
}

void CUtilXmlCore::getInstrumentStart(QString& out, const char* mode) const
{
    out += instrumentLine(unlessNull(mode), false);
}

void CUtilXmlCore::getModuleStart(QString& out, const TAVModuleVersion* version, const char* moduleType) const
{
    out += moduleLine(unlessNull(moduleType).value_or(m_moduleName), version);
}

QString CUtilXmlCore::instrumentLine(const std::optional<QString>& mode, bool withServicePack) const
{
    QString version;
    QString date;
    QString servicePack;
    TAVUtility::getVersionInfo(version, date, &servicePack, nullptr);

    QString line = "<Instrument" + attribute("type", CGaldo::getPravelFamilyStringLower());
    if (mode)
        line += attribute("mode", *mode);
    line += attribute("version", firstWord(version));
    if (withServicePack)
        line += attribute("servicepack", firstWord(servicePack));
    if (const auto serialNumber = serialNumberForHeader())
        line += attribute("serialnumber", *serialNumber);
    return line + attribute("byteOrder", "littleEndian") + ">\n";
}

} // namespace VqTolm
