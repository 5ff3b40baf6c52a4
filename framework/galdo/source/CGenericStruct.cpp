#include <galdo/CGenericStruct.h>

#include <galdo/CUtilXmlEvntHdlr.h>
#include <taliq/CXmlWriter.h>

#include <algorithm>
#include <iterator>

namespace VqTolm {

namespace {

// A damaged size must not exhaust the memory. A table that really is longer still grows with its items.
constexpr qulonglong maxAnnouncedSize = 1'000'000;

QString fieldText(const CGenericStruct::Record& record, const QString& field)
{
    const auto found = record.find(field);
    return found == record.end() ? QString() : found->second.toString();
}

QVariant typedValue(const QString& text, const QString& typeName)
{
    QVariant value(text);
    const int type = QVariant::nameToType(typeName.toLatin1().constData());
    if (type != QVariant::Invalid && value.canConvert(type))
        value.convert(type);
    return value;
}

} // namespace

class CGenericStruct::CGenericStructXmlParser : public CUtilXmlEvntHdlr
{
public:
    explicit CGenericStructXmlParser(std::size_t size) : m_records(size)
    {
        static const Row rows[] = {{"Attribute", asHandler(&CGenericStructXmlParser::elemAttribute)},
                                   {"StructItem", asHandler(&CGenericStructXmlParser::elemStructItem)}};
        setElemTbl(std::size(rows), rows);
    }

    std::vector<Record> takeRecords() { return std::move(m_records); }

private:
    int elemAttribute(const QString&, const QXmlAttributes& attributes, bool start)
    {
        if (!start)
            return 0;
        const auto has = [&](const char* name) { return attributes.index(QLatin1String(name)) >= 0; };
        const auto trimmed = [&](const char* name) { return attributes.value(QLatin1String(name)).trimmed(); };
        if (has("size")) {
            bool isNumber = false;
            const qulonglong size = trimmed("size").toULongLong(&isNumber);
            if (isNumber && size <= maxAnnouncedSize)
                m_records.resize(size);
        } else if (has("name") && has("type") && has("value") && m_current < m_records.size()) {
            m_records[m_current][trimmed("name")] = typedValue(trimmed("value"), trimmed("type"));
        }
        return 0;
    }

    int elemStructItem(const QString&, const QXmlAttributes&, bool start)
    {
        if (!start)
            ++m_current;
        else if (m_current >= m_records.size())
            m_records.emplace_back();
        return 0;
    }

    std::vector<Record> m_records;
    std::size_t m_current = 0;
};

QString CGenericStruct::toString()
{
    m_xml.clear();
    {
        CXmlWriter writer(&m_xml, nullptr);
        writer.setIndentSize(2);
        writer.setAutoNewLine(true);
        writer.writeRaw("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
        writer.writeOpenTag("Vector");
        CAttrMap attributes;
        attributes.insert("size", QString::number(m_records.size()));
        writer.writeTaggedString("Attribute", {}, attributes);
        for (const Record& record : m_records) {
            writer.writeOpenTag("StructItem");
            for (const auto& [name, value] : record) {
                attributes.clear();
                attributes.insert("name", name);
                attributes.insert("value", value.toString());
                attributes.insert("type", value.typeName());
                writer.writeTaggedString("Attribute", {}, attributes);
            }
            writer.writeCloseTag("StructItem");
        }
        writer.writeCloseTag("Vector");
    }
    return m_xml;
}

void CGenericStruct::toVector(const QString& xml)
{
    CGenericStructXmlParser parser(m_records.size());
    try {
        parser.parse(xml, false);
    } catch (...) {
        // As with a malformed text, what has been read so far counts.
    }
    m_records = parser.takeRecords();
}

QString CGenericStruct::catalogForScpi(const QString& field) const
{
    QStringList texts;
    for (const Record& record : m_records) {
        if (const QString text = fieldText(record, field); !text.isEmpty())
            texts += text;
    }
    return texts.join(';');
}

QString CGenericStruct::scpiToVector(const QString& list, const QString& keyField, const QString& flagField)
{
    QStringList entries = list.simplified().split(';', Qt::SkipEmptyParts);
    entries.removeDuplicates();
    QStringList unused = entries;
    for (Record& record : m_records) {
        const QString key = fieldText(record, keyField);
        const auto match =
            std::find_if(entries.cbegin(), entries.cend(), [&](const QString& entry) { return key.startsWith(entry); });
        if (match != entries.cend()) {
            record[flagField] = 1;
            unused.removeOne(*match);
        }
    }
    return unused.join(';');
}

} // namespace VqTolm
