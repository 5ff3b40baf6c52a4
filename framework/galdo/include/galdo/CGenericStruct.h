#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace VqTolm {

/// A table whose columns are not fixed in advance, with its XML form and the ";" lists of remote-control commands.
class CGenericStruct
{
public:
    using Record = std::map<QString, QVariant>;

    explicit CGenericStruct(std::size_t size = 20) : m_records(size) {}
    CGenericStruct(const CGenericStruct&) = default;
    CGenericStruct& operator=(const CGenericStruct&) = default;
    virtual ~CGenericStruct() = default;

    std::vector<Record>& getVector() { return m_records; }
    void setAttributeList(const std::vector<QString>& attributes) { m_attributes = attributes; }

    QString toString();
    /// Replaces the records. Of a malformed text it takes what comes before the fault.
    void toVector(const QString& xml);

    /// The non-empty values of a field.
    QString catalogForScpi(const QString& field) const;
    /// Sets `flagField` to 1 in each record whose key begins with an entry of the list. Returns the unused entries.
    QString scpiToVector(const QString& list, const QString& keyField, const QString& flagField);

private:
    class CGenericStructXmlParser;

    std::vector<Record> m_records;
    QString m_xml;
    std::vector<QString> m_attributes;
};

} // namespace VqTolm
