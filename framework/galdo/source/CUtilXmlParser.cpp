#include <galdo/CUtilXmlParser.h>

#include <QScopeGuard>

namespace VqTolm {

bool CUtilXmlParser::parse(const QString& text, bool isFile)
{
    m_reader.clear();
    if (isFile)
        return parseFile(text);
    m_documentText = text;
    m_reader.addData(m_documentText);
    return parse();
}

bool CUtilXmlParser::parse(QIODevice* device)
{
    if (!device)
        return false;
    m_reader.clear();
    m_reader.setDevice(device);
    return parse();
}

bool CUtilXmlParser::parse()
{
    // Only the reader knows where the document ends: comments may follow the outermost element.
    int depth = 0;
    while (!m_reader.atEnd()) {
        m_reader.readNext();
        const bool start = m_reader.isStartElement();
        if (!start && !m_reader.isEndElement())
            continue;
        depth += start ? 1 : -1;
        int result = 0;
        if (depth > maxDepth)
            m_reader.raiseError(tooDeepMessage);
        else
            execElemFktn(m_reader.name(), start, result);
        // A handler may have read on to its own end tag, as readElementText() does.
        if (start && m_reader.isEndElement())
            --depth;
    }
    if (m_reader.hasError() && m_error.code == 0)
        m_error = {ErrorRecord::parserError, "Parser Error", nullptr};
    return !m_reader.hasError();
}

int CUtilXmlParser::elemRclRoot(bool start)
{
    recallRoot(start);
    return start ? 0 : endOfRoot;
}

int CUtilXmlParser::elemRclInstrument(bool start)
{
    recallInstrument(currentAttributes(), start);
    return 0;
}

int CUtilXmlParser::elemRclModule(bool start)
{
    recallModule(currentAttributes(), start);
    return 0;
}

int CUtilXmlParser::elemRclPath(bool start)
{
    recallPath(currentAttributes(), start, false);
    return 0;
}

int CUtilXmlParser::elemRclUnknown(bool)
{
    return 0;
}

bool CUtilXmlParser::parseFile(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const auto closeFile = qScopeGuard([this] { m_file.close(); });
    m_documentText = QString::fromUtf8(m_file.readAll());
    m_file.seek(0);
    return parse(&m_file);
}

bool CUtilXmlParser::execElemFktn(const QStringRef& name, bool start, int& result)
{
    const Handler handler = m_elements.find(name.toString());
    if (!handler)
        return false;
    result = (this->*handler)(start);
    return true;
}

CUtilXmlCore::Attributes CUtilXmlParser::currentAttributes() const
{
    return {m_reader.attributes().size(), [this](const char* name) {
                const QString value = m_reader.attributes().value(QLatin1String(name)).toString();
                return value.isEmpty() ? std::nullopt : std::optional(value);
            }};
}

} // namespace VqTolm
