#pragma once

#include <galdo/CSearchTbl.h>
#include <galdo/CUtilXmlCore.h>

#include <QFile>
#include <QXmlStreamReader>

namespace VqTolm {

using CXmlParsSavVal = CUtilXmlSavVal;

/// The twin of CUtilXmlEvntHdlr on Qt's stream reader. Handlers take their attributes from `m_reader`, and the standard
/// elements treat an empty attribute as absent.
class CUtilXmlParser : public CUtilXmlCore
{
public:
    using Handler = int (CUtilXmlParser::*)(bool start);
    using Row = CSearchTblPair<QString, Handler>;
    using CXmlParsElemTbl = CSearchTbl<QString, Handler>;

    /// What the handler of the outermost element answers at its end tag.
    static constexpr int endOfRoot = -7;

    /// A handler of a derived class, for a row of that class's table.
    template <typename Derived>
    static Handler asHandler(int (Derived::*handler)(bool))
    {
        return static_cast<Handler>(handler);
    }

    /// The rows are used in place and must be sorted by name.
    void setElemTbl(int count, const Row* rows) { m_elements.setSearchTbl(count, rows); }

    /// True when the document was read to its end.
    bool parse(const QString& text, bool isFile);
    bool parse(QIODevice* device);
    /// Why the reader gave up.
    QString parseErrorMessage() const { return m_reader.errorString(); }

    virtual int elemRclRoot(bool start);
    virtual int elemRclInstrument(bool start);
    virtual int elemRclModule(bool start);
    virtual int elemRclPath(bool start);
    virtual int elemRclUnknown(bool start);

protected:
    bool parse();

    QXmlStreamReader m_reader;
    QString m_documentText;

private:
    bool parseFile(const QString& path);
    bool execElemFktn(const QStringRef& name, bool start, int& result);
    Attributes currentAttributes() const;

    CXmlParsElemTbl m_elements;
    QFile m_file;
};

using CXmlParsElemTbl = CUtilXmlParser::CXmlParsElemTbl;

} // namespace VqTolm
