#include <harnak/CalibFileParser.h>

#include "TypeWords.h"

#include <ostream>

namespace VqTolm {

namespace {

constexpr int keyWidth = 16;

QString line(const QString& key, const QString& argument)
{
    return (key + ':').leftJustified(keyWidth) + argument + '\n';
}

/// Quoted where the reader would otherwise split the text or miss it.
QString token(const QString& text, bool alwaysQuoted = false)
{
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
        const bool isString = block.types.value(column) == "STRING";
        text += "  " + token(block.data.value(column).value(row, isString ? "" : "0"), isString) + "  ";
    }
    return text + '\n';
}

QString tableText(const CalibEpromBlock& block)
{
    QString text = line("ROWS", QString::number(block.rowIds.size()));
    text += line("COLUMNS", QString::number(block.columnIds.size()));
    text += line("ROW_ID_TYPE", block.rowIdType);
    text += line("COLUMN_ID_TYPE", block.columnIdType) + '\n';
    if (!isNone(block.columnIdType))
        text += line("DESC", spaced(block.columnIds));
    text += line("TYPE", spaced(block.types));
    for (int row = 0; row < block.rowIds.size(); ++row)
        text += rowText(block, row);
    return text + "\n\n";
}

} // namespace

bool CalibFileParser::writeToFile(std::ostream& out, bool noHeader, bool noEnd) const
{
    QString text;
    if (!noHeader)
        text += line("ID", identifier) + '\n' + line("UPDATE_INDEX", updateIndex) + '\n';
    for (std::uint32_t index = 0; index < getBlockCount(); ++index)
        text += tableText(blockAt(index));
    if (!noEnd)
        text += "ID:END\n\n";
    out << std::fixed << text.toLatin1().toStdString() << std::flush;
    return true;
}

} // namespace VqTolm
