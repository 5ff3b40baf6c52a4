#include <harnak/CalibFileParser.h>

#include "TypeWords.h"

#include <cstdio>
#include <ostream>

namespace VqTolm {

namespace {

constexpr int keyWidth = 16;

QString line(const QString& key, const QString& argument)
{
    return (key + ':').leftJustified(keyWidth) + argument + '\n';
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

    void addTable(int index, const CalibEpromBlock& block)
    {
        m_table = index;
        add(line("ROWS", QString::number(block.rowIds.size())));
        add(line("COLUMNS", QString::number(block.columnIds.size())));
        add(line("ROW_ID_TYPE", block.rowIdType));
        add(line("COLUMN_ID_TYPE", block.columnIdType) + '\n');
        if (!isNone(block.columnIdType))
            add(line("DESC", spaced(block.columnIds)));
        add(line("TYPE", spaced(block.types)));
        for (int row = 0; row < block.rowIds.size() && isWritable(); ++row)
            add(rowText(block, row));
        add("\n\n");
    }

private:
    /// Quoted where the reader would otherwise split the text or miss it. The format has no escape, and a double
    /// quote inside a token would end or begin a quoted token when the text is read.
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

    QString rowText(const CalibEpromBlock& block, int row)
    {
        QString text = QString::number(row) + ":  ";
        if (!isNone(block.rowIdType))
            text += token(block.rowIds[row]) + "  ";
        for (int column = 0; column < block.columnIds.size(); ++column) {
            const bool isString = block.types.value(column) == QLatin1String("STRING");
            const QStringList* values = column < block.data.size() ? &block.data[column] : nullptr;
            text += QLatin1String("  ");
            text += token(values && row < values->size() ? values->at(row) : isString ? "" : "0", isString);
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
        set.add(line("ID", identifier) + '\n' + line("UPDATE_INDEX", updateIndex) + '\n');
    for (std::uint32_t index = 0; index < getBlockCount() && set.isWritable(); ++index)
        set.addTable(static_cast<int>(index), blockAt(index));
    if (!noEnd)
        set.add("ID:END\n\n");

    out << std::fixed;
    if (!set.isWritable()) {
        std::fprintf(stderr, "can't write \"%s\": %s\n", qPrintable(identifier), qPrintable(set.refusal()));
        return false;
    }
    out << set.text().toLatin1().toStdString() << std::flush;
    return true;
}

} // namespace VqTolm
