#include <harnak/CalibFileParser.h>

#include "Reading.h"
#include "TypeWords.h"

#include <cstdio>
#include <ostream>

namespace VqTolm {

namespace {

using namespace CalibReading;

constexpr int keyWidth = 16;

QString line(const QString& key, const QString& argument)
{
    return (key + ':').leftJustified(keyWidth) + argument + '\n';
}

/// How the reader takes the tokens from the argument of a line.
enum class Reading { Whole, Words, Quoted, ListOfTexts };

/// The tokens that the reader takes from a line of the text, up to its line feed.
QStringList readBack(const QString& line, Reading reading)
{
    const QByteArray bytes = withoutCarriageReturns(line.toLatin1());
    SCalibFileParserLineFormat parts;
    if (!splitLine(decodeLine(bytes.left(bytes.indexOf('\n'))), parts))
        return {};
    switch (reading) {
    case Reading::Whole: return {parts.argument};
    case Reading::Words: return splitWords(parts.argument);
    case Reading::Quoted: return splitQuoted(parts.argument);
    case Reading::ListOfTexts: return {firstQuotedText(parts.argument)};
    }
    return {};
}

/// A text for a message, with the characters that do not show as themselves escaped.
QString shown(const QString& text)
{
    QString result;
    for (const QChar character : text) {
        const int code = character.unicode();
        const char* const names[] = {"\\t", "\\n", "\\v", "\\f", "\\r"};
        if (code >= '\t' && code <= '\r')
            result += names[code - '\t'];
        else if (character == '"' || character == '\\')
            result += QString('\\') + character;
        else if (!character.isPrint() || (character.isSpace() && character != ' '))
            result += QString("\\x%1").arg(code, 2, 16, QChar('0'));
        else
            result += character;
    }
    return '"' + result + '"';
}

/// The text of a set, built in memory so that a set that cannot be written leaves nothing in the stream.
class SetText
{
public:
    explicit SetText(std::size_t budget) : m_budget(budget) {}

    bool isWritable() const { return m_refusal.isEmpty(); }
    const QString& refusal() const { return m_refusal; }
    const QString& text() const { return m_text; }

    void add(const QString& text)
    {
        m_text += text;
        if (static_cast<std::size_t>(m_text.size()) > m_budget && isWritable())
            m_refusal = QString("the text would be longer than %1 bytes").arg(m_budget);
    }

    void addHeader(const QString& identifier, const QString& updateIndex)
    {
        addLine(line("ID", identifier) + '\n', Reading::Whole, {identifier}, "the identifier ");
        addLine(line("UPDATE_INDEX", updateIndex) + '\n', Reading::Whole, {updateIndex}, "the update index ");
    }

    void addTable(int index, const CalibEpromBlock& block)
    {
        m_table = index;
        const QString table = QString("table %1: ").arg(index);
        add(line("ROWS", QString::number(block.rowIds.size())));
        add(line("COLUMNS", QString::number(block.columnIds.size())));
        addLine(line("ROW_ID_TYPE", block.rowIdType), Reading::Whole, {block.rowIdType}, table);
        addLine(line("COLUMN_ID_TYPE", block.columnIdType) + '\n', Reading::Whole, {block.columnIdType}, table);
        if (!isNone(block.columnIdType))
            addLine(line("DESC", spaced(block.columnIds)), Reading::Quoted, block.columnIds, table);
        addLine(line("TYPE", spaced(block.types)), Reading::Words, block.types, table);
        const Reading rows =
            isListOfTexts(block.rowIdType, static_cast<std::uint32_t>(block.columnIds.size()), block.types)
                ? Reading::ListOfTexts
                : Reading::Quoted;
        for (int row = 0; row < block.rowIds.size() && isWritable(); ++row) {
            QStringList tokens;
            const QString text = rowText(block, row, tokens);
            addLine(text, rows, tokens, table);
        }
        add("\n\n");
    }

private:
    /// Adds a line of the text, and refuses the set where the reader would take other tokens from the line than
    /// these: the format has no escape, so a comment sign, a line break, a run of blanks or other white space, a
    /// character that Latin-1 lacks, or a line whose Latin-1 bytes happen to be UTF-8, changes a token as it is read.
    void addLine(const QString& text, Reading reading, const QStringList& tokens, const QString& where)
    {
        if (isWritable()) {
            const QStringList read = readBack(text, reading);
            for (int index = 0; index < tokens.size(); ++index) {
                if (index < read.size() && read[index] == tokens[index])
                    continue;
                m_refusal =
                    where + shown(tokens[index]) +
                    (index < read.size() ? " would be read back as " + shown(read[index]) : QString(" would be lost"));
                break;
            }
        }
        add(text);
    }

    /// Quoted where the reader would otherwise split the text or miss it. A double quote inside a token would end or
    /// begin a quoted token when the text is read.
    QString token(const QString& text, bool alwaysQuoted = false)
    {
        if (text.contains('"') && isWritable())
            m_refusal = QString("table %1: %2 holds a double quote").arg(m_table).arg(text);
        return alwaysQuoted || text.isEmpty() || text.contains(' ') ? '"' + text + '"' : text;
    }

    QString spaced(const QStringList& texts)
    {
        QString result;
        for (const QString& text : texts)
            result += "  " + token(text) + "  ";
        return result;
    }

    /// The tokens are the texts that the line holds, in their order.
    QString rowText(const CalibEpromBlock& block, int row, QStringList& tokens)
    {
        QString text = QString::number(row) + ":  ";
        if (!isNone(block.rowIdType)) {
            tokens << block.rowIds[row];
            text += token(block.rowIds[row]) + "  ";
        }
        for (int column = 0; column < block.columnIds.size(); ++column) {
            const bool isString = block.types.value(column) == QLatin1String("STRING");
            const QStringList* values = column < block.data.size() ? &block.data[column] : nullptr;
            tokens << (values && row < values->size() ? values->at(row) : isString ? "" : "0");
            text += QLatin1String("  ");
            text += token(tokens.last(), isString);
            text += QLatin1String("  ");
        }
        return text + '\n';
    }

    std::size_t m_budget;
    QString m_text;
    QString m_refusal; ///< why the set cannot be written; empty while it can
    int m_table = 0;
};

} // namespace

bool CalibFileParser::writeToFile(std::ostream& out, bool noHeader, bool noEnd) const
{
    SetText set(m_textBudget);
    if (!noHeader)
        set.addHeader(identifier, updateIndex);
    for (std::uint32_t index = 0; index < getBlockCount() && set.isWritable(); ++index)
        set.addTable(static_cast<int>(index), blockAt(index));
    if (!noEnd)
        set.add("ID:END\n\n");

    out << std::fixed;
    if (!set.isWritable()) {
        std::fprintf(stderr, "can't write %s: %s\n", qPrintable(shown(identifier)), qPrintable(set.refusal()));
        return false;
    }
    out << set.text().toLatin1().toStdString() << std::flush;
    return true;
}

} // namespace VqTolm
