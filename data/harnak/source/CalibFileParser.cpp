#include <harnak/CalibFileParser.h>

#include "Reading.h"
#include "TypeWords.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace VqTolm {

namespace {

/// What the rows and columns fields of an image can say.
constexpr std::uint32_t maximumCount = UINT16_MAX;

/// A table gives its counts once: a second count would not match the identifiers that the first one made.
const QStringList keysOnceInATable{"ROWS", "COLUMNS"};

/// A number too long for 32 bits is a count too, only one that no table can hold.
std::uint64_t countOf(const QString& argument)
{
    bool isNumber = false;
    const std::uint32_t count = argument.toUInt(&isNumber);
    const bool isDigits = !argument.isEmpty() && std::all_of(argument.begin(), argument.end(), [](QChar character) {
        return character >= '0' && character <= '9';
    });
    return isNumber || !isDigits ? count : UINT64_MAX;
}

void appendNumbers(QStringList& ids, std::uint32_t count)
{
    for (std::uint32_t number = 0; number < count; ++number)
        ids << QString::number(number);
}

bool appendTexts(std::vector<std::string>& out, const QStringList& texts, std::uint32_t count)
{
    for (std::uint32_t index = 0; index < count; ++index)
        out.push_back(texts.value(static_cast<int>(index)).toLatin1().toStdString());
    return count > static_cast<std::uint32_t>(texts.size());
}

} // namespace

namespace CalibReading {

QByteArray withoutCarriageReturns(QByteArray content)
{
    content.resize(static_cast<int>(std::remove(content.begin(), content.end(), '\r') - content.begin()));
    return content;
}

QString decodeLine(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line);
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(line) : text;
}

bool splitLine(QString line, SCalibFileParserLineFormat& out)
{
    line = line.left(line.indexOf('#'));
    const int colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    out = {line.left(colon), line.mid(colon + 1).trimmed()};
    return true;
}

QStringList splitWords(const QString& argument)
{
    return argument.simplified().split(' ', Qt::SkipEmptyParts);
}

/// It walks the text once: a long line of many tokens costs no more than its length.
QStringList splitQuoted(const QString& argument)
{
    QStringList tokens;
    const QString text = argument.simplified();
    for (int start = 0; start < text.size();) {
        const int blank = text.indexOf(' ', start);
        const int end = blank < 0 ? text.size() : blank;
        const int quote = text.midRef(start, end - start).indexOf('"');
        const int opening = quote < 0 ? -1 : start + quote;
        const int closing = opening < 0 ? -1 : text.indexOf('"', opening + 1);
        if (closing >= 0) {
            tokens << text.mid(opening + 1, closing - opening - 1);
            start = closing + 1 + (closing + 1 < text.size() && text[closing + 1] == ' ' ? 1 : 0);
        } else {
            tokens << text.mid(start, end - start);
            start = end + 1;
        }
        if (blank < 0)
            break;
    }
    return tokens;
}

QString firstQuotedText(const QString& argument)
{
    const QStringList parts = argument.simplified().split('"');
    return parts.size() > 2 ? parts[1] : QString();
}

bool isListOfTexts(const QString& rowIdType, std::uint32_t columns, const QStringList& types)
{
    return rowIdType == "NONE" && columns <= 1 && types.endsWith("STRING");
}

} // namespace CalibReading

using namespace CalibReading;

CalibFileParser::CalibFileParser(const QString& fileName, const QString& identifier)
    : identifier(identifier), fileName(fileName)
{
    parseFile();
}

CalibFileParser::CalibFileParser(const QString& identifier) : identifier(identifier) {}

std::uint32_t CalibFileParser::getBlockCount() const
{
    return static_cast<std::uint32_t>(std::max(blocks.size() - 1, 0));
}

bool CalibFileParser::getDataTypeList(std::vector<std::string>& out, std::uint32_t block) const
{
    return appendTexts(out, blockAt(block).types, getColCount(block));
}

bool CalibFileParser::getStringColumn(std::uint32_t column, std::vector<std::string>& out, std::uint32_t block) const
{
    const CalibEpromBlock& table = blockAt(block);
    if (table.columnCount == 0 || table.types.isEmpty())
        return true;
    return appendTexts(out, table.data.value(static_cast<int>(column)), table.rowCount);
}

const CalibEpromBlock& CalibFileParser::blockAt(std::uint32_t block) const
{
    static const CalibEpromBlock none;
    return block < static_cast<std::uint32_t>(blocks.size()) ? blocks[static_cast<int>(block)] : none;
}

void CalibFileParser::parseFile()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "can't open file \"%s\"\n", qPrintable(fileName));
        errorCode = ECalibDataErrorCode::CannotOpenFile;
        return;
    }

    const QByteArray content = withoutCarriageReturns(file.readAll());
    m_textBudget = textBudgetBase + textBudgetPerByte * static_cast<std::size_t>(content.size());
    m_countsToFill = 2 * std::size_t{maximumCount} + static_cast<std::size_t>(content.size());
    State state = State::SeekingSet;
    for (const QByteArray& text : content.split('\n')) {
        SCalibFileParserLineFormat line;
        if (!parseLine(decodeLine(text), line))
            continue;
        state = takeLine(state, line.key.toUpper(), line.argument);
        blocks[blockIndex].used = true;
    }
}

bool CalibFileParser::parseLine(QString line, SCalibFileParserLineFormat& out)
{
    return splitLine(std::move(line), out);
}

CalibFileParser::State CalibFileParser::takeLine(State state, const QString& key, const QString& argument)
{
    if (key == "ID")
        return takeIdLine(state, argument);

    switch (state) {
    case State::SeekingSet:
    case State::Done: return state;
    case State::SeekingUpdateIndex:
        if (key != "UPDATE_INDEX")
            return state;
        updateIndex = argument;
        return State::TableHeader;
    case State::TableHeader: return takeHeaderLine(key, argument);
    case State::DataRows: {
        QStringList values = splitQuoted(argument);
        if (!isNone(blocks[blockIndex].rowIdType) && !values.isEmpty())
            blocks[blockIndex].rowIds << values.takeFirst();
        takeRow(values);
        break;
    }
    case State::StringRows: takeRow({firstQuotedText(argument)}); break;
    }
    return m_rowsRead == blocks[blockIndex].rowCount ? completeBlock() : state;
}

CalibFileParser::State CalibFileParser::takeIdLine(State state, const QString& argument) const
{
    const QString name = argument.toUpper();
    if (name == identifier)
        return state == State::SeekingSet ? State::SeekingUpdateIndex : state;
    if (name == "END")
        return state;
    if (state != State::SeekingSet)
        return State::Done;
    std::fprintf(stderr,
                 "identifier mismatch (maybe ther are more blocks specified; in this case you may ignore this "
                 "message): %s %s\n",
                 qPrintable(argument), qPrintable(identifier));
    return state;
}

CalibFileParser::State CalibFileParser::takeHeaderLine(const QString& key, const QString& argument)
{
    CalibEpromBlock& block = blocks[blockIndex];
    if (keysOnceInATable.contains(key)) {
        if (m_keysOfTable.contains(key)) {
            refuseLine(key, argument, "comes twice in one table");
            return State::TableHeader;
        }
        m_keysOfTable << key;
    }

    if (key == "ROWS" || key == "COLUMNS") {
        const std::uint64_t count = countOf(argument);
        std::uint32_t& field = key == "ROWS" ? block.rowCount : block.columnCount;
        if (count > maximumCount) {
            refuseLine(key, argument, "is more than a table can hold");
        } else if (count > m_countsToFill) {
            refuseLine(key, argument, "is more than a file of this size can fill");
        } else {
            field = static_cast<std::uint32_t>(count);
            m_countsToFill -= count;
        }
    } else if (key == "ROW_ID_TYPE" || key == "COLUMN_ID_TYPE") {
        const bool ofRows = key == "ROW_ID_TYPE";
        (ofRows ? block.rowIdType : block.columnIdType) = argument;
        // The later type word holds, as for any key; NONE makes the identifiers once.
        if (isNone(argument) && !m_keysOfTable.contains(key)) {
            m_keysOfTable << key;
            appendNumbers(ofRows ? block.rowIds : block.columnIds, ofRows ? block.rowCount : block.columnCount);
        }
    } else if (key == "DESC") {
        block.columnIds << splitQuoted(argument);
    } else if (key == "FORMAT") {
        block.format = argument;
        return State::Done;
    } else if (key == "TYPE") {
        block.types << splitWords(argument);
        block.data.resize(static_cast<int>(block.columnCount));
        m_rowsRead = 0;
        if (block.rowCount == 0)
            return completeBlock();
        return isListOfTexts(block.rowIdType, block.columnCount, block.types) ? State::StringRows : State::DataRows;
    }
    return State::TableHeader;
}

void CalibFileParser::takeRow(const QStringList& values)
{
    QVector<QStringList>& columns = blocks[blockIndex].data;
    for (int column = 0; column < values.size(); ++column) {
        if (column < columns.size())
            columns[column] << values[column];
        else
            std::fprintf(stderr, "error parsing file \"%s\": maybe there is a wrong column size specified\n",
                         qPrintable(fileName));
    }
    ++m_rowsRead;
}

void CalibFileParser::refuseLine(const QString& key, const QString& argument, const char* reason) const
{
    std::fprintf(stderr, "error parsing file \"%s\": %s: %s %s\n", qPrintable(fileName), qPrintable(key),
                 qPrintable(argument), reason);
}

CalibFileParser::State CalibFileParser::completeBlock()
{
    m_keysOfTable.clear();
    blocks << CalibEpromBlock();
    ++blockIndex;
    return State::TableHeader;
}

} // namespace VqTolm
