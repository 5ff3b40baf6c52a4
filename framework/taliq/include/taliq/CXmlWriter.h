#pragma once

#include <QString>
#include <QVector>

class QTextCodec;

namespace VqTolm {

/// Attributes, in the order in which they are written.
class CAttrMap
{
public:
    void insert(const QString& name, const QString& value) { m_attributes.append({name, value}); }
    void clear() { m_attributes.clear(); }

    auto begin() const { return m_attributes.begin(); }
    auto end() const { return m_attributes.end(); }

private:
    QVector<std::pair<QString, QString>> m_attributes;
};

/// Appends XML text to a string.
class CXmlWriter
{
public:
    /// With a codec, the text begins with a declaration that names it.
    explicit CXmlWriter(QString* target, QTextCodec* codec = nullptr);
    /// Ends an unfinished line.
    ~CXmlWriter();

    CXmlWriter(const CXmlWriter&) = delete;
    CXmlWriter& operator=(const CXmlWriter&) = delete;

    void setIndentSize(int step) { m_indentStep = step; }
    /// Whether an opening tag ends its line.
    void setAutoNewLine(bool on) { m_autoNewLine = on; }

    void writeRaw(const QString& text);
    void writeOpenTag(const QString& name, const CAttrMap& attributes = {});
    void writeTaggedString(const QString& name, const QString& text, const CAttrMap& attributes = {});
    void writeCloseTag(const QString& name);

private:
    void writeIndented(const QString& text);

    QString& m_target;
    int m_indentStep = 4;
    int m_depth = 0;
    bool m_autoNewLine = false;
    bool m_atLineStart = true;
};

} // namespace VqTolm
