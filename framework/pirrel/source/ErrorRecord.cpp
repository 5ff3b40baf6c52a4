#include "ErrorRecord.h"

#include <common/Text.h>

namespace VqTolm {

namespace {

constexpr QString SErrorEntry::*textFields[] = {&SErrorEntry::text,     &SErrorEntry::param,  &SErrorEntry::shownText,
                                                &SErrorEntry::helpText, &SErrorEntry::devDep, &SErrorEntry::extraText};

// The format has no escape for the backslash itself, so a text that ends in one cannot be read back.
QByteArray quoted(const QString& text)
{
    return '"' + text.toLatin1().replace('\r', "\\r").replace('\n', "\\n").replace('"', "\\\"") + '"';
}

class FieldReader
{
public:
    explicit FieldReader(const QByteArray& line) : m_line(line) {}

    /// A number and the comma after it.
    template <typename Integer>
    bool readNumber(Integer& value)
    {
        const int comma = m_line.indexOf(',', m_position);
        if (comma < 0)
            return false;
        bool isNumber = false;
        value = static_cast<Integer>(m_line.mid(m_position, comma - m_position).toLongLong(&isNumber));
        m_position = comma + 1;
        return isNumber;
    }

    bool readText(QString& text)
    {
        skip(',');
        if (!skip('"'))
            return false;
        while (!atEnd()) {
            if (skip('"'))
                return true;
            if (!skip('\\'))
                text += next();
            else if (!atEnd())
                text += unescaped(next());
        }
        return false;
    }

    bool atEnd() const { return m_position >= m_line.size(); }

private:
    static QString unescaped(QChar character)
    {
        switch (character.unicode()) {
        case '"': return "\"";
        case 'n': return "\n";
        case 'r': return "\r";
        default: return QString('\\') + character;
        }
    }

    QChar next() { return QChar::fromLatin1(m_line[m_position++]); }

    bool skip(char expected)
    {
        if (atEnd() || m_line[m_position] != expected)
            return false;
        ++m_position;
        return true;
    }

    const QByteArray& m_line;
    int m_position = 0;
};

} // namespace

QByteArray formatErrorRecord(const SErrorEntry& entry)
{
    const ErrorTime& time = entry.time;
    QByteArray line = QByteArray::fromStdString(
        formatText("%u,%u,%u,%d,%u,%u,%u,%u,%u,%u,%u", entry.code, entry.path, entry.level, entry.scpiErrNo,
                   entry.userValue, time.day, time.month, time.hour, time.minute, time.second, time.millisecond));
    for (const auto field : textFields)
        line += ',' + quoted(entry.*field);
    return line;
}

std::optional<SErrorEntry> parseErrorRecord(const QByteArray& line)
{
    FieldReader reader(line);
    const auto readNumbers = [&](auto&... values) { return (reader.readNumber(values) && ...); };
    SErrorEntry entry;
    ErrorTime& time = entry.time;
    if (!readNumbers(entry.code, entry.path, entry.level, entry.scpiErrNo, entry.userValue, time.day, time.month,
                     time.hour, time.minute, time.second, time.millisecond))
        return std::nullopt;
    for (const auto field : textFields) {
        if (!reader.readText(entry.*field))
            return std::nullopt;
    }
    if (!reader.atEnd())
        return std::nullopt;
    return entry;
}

} // namespace VqTolm
