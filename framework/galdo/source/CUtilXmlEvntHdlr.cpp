#include <galdo/CUtilXmlEvntHdlr.h>

#include <QFile>

namespace VqTolm {

CUtilXmlEvntHdlr::CUtilXmlEvntHdlr()
{
    m_reader.setContentHandler(this);
    m_reader.setErrorHandler(this);
}

CUtilXmlEvntHdlr::~CUtilXmlEvntHdlr() = default;

bool CUtilXmlEvntHdlr::parse(const QString& text, bool isFile)
{
    if (isFile) {
        QFile file(text);
        return file.open(QIODevice::ReadOnly) && parse(&file);
    }
    QXmlInputSource source;
    source.setData(text);
    return parse(&source);
}

bool CUtilXmlEvntHdlr::parse(QIODevice* device)
{
    if (!device)
        return false;
    const QXmlInputSource source(device);
    return parse(&source);
}

bool CUtilXmlEvntHdlr::parse(const QXmlInputSource* source)
{
    m_parseErrorMessage.clear();
    m_depth = 0;
    return source && m_reader.parse(source);
}

bool CUtilXmlEvntHdlr::startElement(const QString&, const QString&, const QString& qName,
                                    const QXmlAttributes& attributes)
{
    if (++m_depth > maxDepth)
        return false;
    dispatch(qName, attributes, true);
    return true;
}

bool CUtilXmlEvntHdlr::endElement(const QString&, const QString&, const QString& qName)
{
    --m_depth;
    dispatch(qName, m_noAttributes, false);
    return true;
}

bool CUtilXmlEvntHdlr::fatalError(const QXmlParseException& exception)
{
    m_parseErrorMessage = m_depth > maxDepth ? tooDeepMessage : exception.message();
    return false;
}

int CUtilXmlEvntHdlr::elemRclRoot(const QString&, const QXmlAttributes&, bool start)
{
    recallRoot(start);
    return 0;
}

int CUtilXmlEvntHdlr::elemRclInstrument(const QString&, const QXmlAttributes& attributes, bool start)
{
    recallInstrument(view(attributes), start);
    return 0;
}

int CUtilXmlEvntHdlr::elemRclModule(const QString&, const QXmlAttributes& attributes, bool start)
{
    recallModule(view(attributes), start);
    return 0;
}

int CUtilXmlEvntHdlr::elemRclPath(const QString&, const QXmlAttributes& attributes, bool start)
{
    recallPath(view(attributes), start, true);
    return 0;
}

int CUtilXmlEvntHdlr::elemRclUnknown(const QString&, const QXmlAttributes&, bool)
{
    return 0;
}

bool CUtilXmlEvntHdlr::getSerialNumber(QString&) const
{
    return false;
}

CUtilXmlCore::Attributes CUtilXmlEvntHdlr::view(const QXmlAttributes& attributes)
{
    return {attributes.count(), [&attributes](const char* name) {
                const int index = attributes.index(QLatin1String(name));
                return index < 0 ? std::nullopt : std::optional(attributes.value(index));
            }};
}

std::optional<QString> CUtilXmlEvntHdlr::serialNumberForHeader() const
{
    QString serial;
    return getSerialNumber(serial) ? std::optional(serial) : std::nullopt;
}

void CUtilXmlEvntHdlr::dispatch(const QString& name, const QXmlAttributes& attributes, bool start)
{
    if (const Handler handler = m_elements.find(name))
        (this->*handler)(name, attributes, start);
}

} // namespace VqTolm
