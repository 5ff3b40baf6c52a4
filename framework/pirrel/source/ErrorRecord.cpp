#include "ErrorRecord.h"

#include <common/Text.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace VqTolm {

namespace {

constexpr QString SErrorEntry::*textFields[] = {&SErrorEntry::text,     &SErrorEntry::param,  &SErrorEntry::shownText,
                                                &SErrorEntry::helpText, &SErrorEntry::devDep, &SErrorEntry::extraText};

// The format has no escape for the backslash itself, so a text that ends in one cannot be read back.
QByteArray quoted(const QString& text)
{
    return '"' + text.toLatin1().replace('\r', "\\r").replace('\n', "\\n").replace('"', "\\\"") + '"';
}

// The longest first line that a reader skips; the rest of a longer one is read as records.
constexpr int headerLimit = 2046;

// The columns written as unsigned decimals hold 32-bit words that a reader may take as signed ones, so they accept
// either form; `scpiErrNo` is written signed only. A number outside its column's range makes the record damaged.
constexpr qlonglong lowestNumber = std::numeric_limits<std::int32_t>::min();
constexpr qlonglong highestWord = std::numeric_limits<std::uint32_t>::max();
constexpr qlonglong highestSigned = std::numeric_limits<std::int32_t>::max();

bool isLineEnd(char character)
{
    return character == '\r' || character == '\n';
}

/// Reads one record from the line that it starts on: the writer escapes every line end within a text.
class FieldReader
{
public:
    FieldReader(const char* begin, const char* end) : m_position(begin), m_end(end) {}

    std::optional<SErrorEntry> readRecord()
    {
        SErrorEntry entry;
        ErrorTime& time = entry.time;
        const auto readWords = [this](auto&... values) { return (readNumber(values, highestWord) && ...); };
        if (!readWords(entry.code, entry.path, entry.level) || !readNumber(entry.scpiErrNo, highestSigned) ||
            !readWords(entry.userValue, time.day, time.month, time.hour, time.minute, time.second, time.millisecond))
            return std::nullopt;
        for (const auto field : textFields) {
            if (!readText(entry.*field))
                return std::nullopt;
        }
        return entry;
    }

    /// Behind the last field read.
    const char* position() const { return m_position; }

private:
    /// A number and the comma after it.
    template <typename Word>
    bool readNumber(Word& value, qlonglong highest)
    {
        static_assert(sizeof(Word) == sizeof(std::uint32_t));
        const char* const comma = std::find(m_position, m_end, ',');
        if (comma == m_end)
            return false;
        bool isNumber = false;
        const qlonglong number = QByteArray(m_position, static_cast<int>(comma - m_position)).toLongLong(&isNumber);
        m_position = comma + 1;
        if (!isNumber || number < lowestNumber || number > highest)
            return false;
        value = static_cast<Word>(static_cast<std::uint32_t>(number));
        return true;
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

    static QString unescaped(QChar character)
    {
        switch (character.unicode()) {
        case '"': return "\"";
        case 'n': return "\n";
        case 'r': return "\r";
        default: return QString('\\') + character;
        }
    }

    bool atEnd() const { return m_position == m_end; }
    QChar next() { return QChar::fromLatin1(*m_position++); }

    bool skip(char expected)
    {
        if (atEnd() || *m_position != expected)
            return false;
        ++m_position;
        return true;
    }

    const char* m_position;
    const char* const m_end;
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

std::vector<SErrorEntry> parseErrorLog(const QByteArray& text)
{
    const char* const end = text.constData() + text.size();
    const char* position =
        std::find_if(text.constData(), text.constData() + std::min(text.size(), headerLimit), isLineEnd);
    const char* lineEnd = position;
    std::vector<SErrorEntry> entries;
    while ((position = std::find_if_not(position, end, isLineEnd)) != end) {
        // Records that follow one another on a line share its end.
        if (position >= lineEnd)
            lineEnd = std::find_if(position, end, isLineEnd);
        FieldReader reader(position, lineEnd);
        if (auto entry = reader.readRecord()) {
            entries.push_back(std::move(*entry));
            position = reader.position();
        } else {
            position = lineEnd;
        }
    }
    return entries;
}

} // namespace VqTolm
