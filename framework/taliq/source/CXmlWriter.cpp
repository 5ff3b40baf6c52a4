/*
 * Builds XML by appending to the caller's string, which must outlive the writer because the
 * destructor may still add a line end. All output passes through writeRaw(), which tracks whether
 * a line has just begun, and writeIndented() indents only there.
 */
#include <taliq/CXmlWriter.h>

#include <QTextCodec>

namespace VqTolm {

namespace {

QString escaped(const QString& text)
{
    // toHtmlEscaped() covers the angle brackets, the ampersand and the double quote, but not the
    // apostrophe.
    return text.toHtmlEscaped().replace('\'', "&apos;");
}

QString openingTag(const QString& name, const CAttrMap& attributes)
{
    QString tag = '<' + name;
    for (const auto& [attribute, value] : attributes)
        tag += ' ' + attribute + "=\"" + escaped(value) + '"';
    return tag + '>';
}

} // namespace

CXmlWriter::CXmlWriter(QString* target, QTextCodec* codec) : m_target(*target)
{
    if (codec)
        writeRaw(QString("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QString::fromLatin1(codec->name())));
}

CXmlWriter::~CXmlWriter()
{
    if (!m_atLineStart)
        writeRaw("\n");
}

void CXmlWriter::writeRaw(const QString& text)
{
    m_target += text;
    // Empty text must not change the state, since it does not end with a line break.
    if (!text.isEmpty())
        m_atLineStart = text.endsWith('\n');
}

void CXmlWriter::writeOpenTag(const QString& name, const CAttrMap& attributes)
{
    writeIndented(openingTag(name, attributes) + (m_autoNewLine ? "\n" : ""));
    ++m_depth;
}

void CXmlWriter::writeTaggedString(const QString& name, const QString& text, const CAttrMap& attributes)
{
    writeIndented(openingTag(name, attributes) + escaped(text) + "</" + name + ">\n");
}

void CXmlWriter::writeCloseTag(const QString& name)
{
    // Lowered first, so that the closing tag lines up with its opening tag.
    --m_depth;
    writeIndented("</" + name + ">\n");
}

void CXmlWriter::writeIndented(const QString& text)
{
    writeRaw(m_atLineStart ? QString(m_depth * m_indentStep, ' ') + text : text);
}

} // namespace VqTolm
