#pragma once

#include <galdo/CSearchTbl.h>
#include <galdo/CUtilXmlCore.h>

#include <QXmlDefaultHandler>

namespace VqTolm {

/// Base of the settings readers that are fed by Qt's simple XML reader. Each start and end tag goes to the handler that
/// the element table names for it; an element without a row is ignored.
class CUtilXmlEvntHdlr : public QXmlDefaultHandler, public CUtilXmlCore
{
public:
    /// An end tag has no attributes. The result is ignored.
    using Handler = int (CUtilXmlEvntHdlr::*)(const QString& name, const QXmlAttributes& attributes, bool start);
    using Row = CSearchTblPair<QString, Handler>;
    using CUtilXmlElemTbl = CSearchTbl<QString, Handler>;

    /// A handler of a derived class, for a row of that class's table.
    template <typename Derived>
    static Handler asHandler(int (Derived::*handler)(const QString&, const QXmlAttributes&, bool))
    {
        return static_cast<Handler>(handler);
    }

    CUtilXmlEvntHdlr();
    ~CUtilXmlEvntHdlr() override;

    /// The rows are used in place and must be sorted by name.
    void setElemTbl(int count, const Row* rows) { m_elements.setSearchTbl(count, rows); }

    /// True when the document was read to its end.
    bool parse(const QString& text, bool isFile);
    bool parse(QIODevice* device);
    bool parse(const QXmlInputSource* source);
    /// Why the reader gave up.
    QString parseErrorMessage() const { return m_parseErrorMessage; }

    void setDocumentLocator(QXmlLocator* locator) override { m_locator = locator; }
    bool startElement(const QString& namespaceUri, const QString& localName, const QString& qName,
                      const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceUri, const QString& localName, const QString& qName) override;
    bool warning(const QXmlParseException&) override { return true; }
    bool error(const QXmlParseException&) override { return true; }
    bool fatalError(const QXmlParseException& exception) override;

    virtual int elemRclRoot(const QString& name, const QXmlAttributes& attributes, bool start);
    virtual int elemRclInstrument(const QString& name, const QXmlAttributes& attributes, bool start);
    virtual int elemRclModule(const QString& name, const QXmlAttributes& attributes, bool start);
    virtual int elemRclPath(const QString& name, const QXmlAttributes& attributes, bool start);
    virtual int elemRclUnknown(const QString& name, const QXmlAttributes& attributes, bool start);

protected:
    /// With true, the header carries the serial number.
    virtual bool getSerialNumber(QString& serial) const;

    QXmlLocator* m_locator = nullptr;

private:
    static Attributes view(const QXmlAttributes& attributes);
    std::optional<QString> serialNumberForHeader() const final;
    void dispatch(const QString& name, const QXmlAttributes& attributes, bool start);

    const QXmlAttributes m_noAttributes;
    QXmlSimpleReader m_reader;
    CUtilXmlElemTbl m_elements;
    QString m_parseErrorMessage;
    int m_depth = 0;
};

using CUtilXmlElemTbl = CUtilXmlEvntHdlr::CUtilXmlElemTbl;

} // namespace VqTolm
