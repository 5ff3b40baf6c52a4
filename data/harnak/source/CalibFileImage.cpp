#include <harnak/CalibFileParser.h>

#include <common/Bytes.h>
#include <common/Numbers.h>
#include <common/Text.h>

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <variant>

namespace VqTolm {

namespace {

constexpr std::size_t sizeOffset = 2;
constexpr std::size_t checksumOffset = 4;
constexpr std::size_t crcOffset = 8;
constexpr std::size_t crcEnd = 12;
constexpr std::size_t sectionAlignment = 4;
constexpr std::uint32_t crcPolynomial = 0xEDB88320;

bool storeNothing(Bytes&, const QString&)
{
    return true;
}

bool refuse(Bytes&, const QString&)
{
    return false;
}

bool storeByte(Bytes& out, const QString& text)
{
    appendField(out, static_cast<std::uint8_t>(text.toInt()));
    return true;
}

/// The unsigned types take negative numbers too, in two's complement.
template <typename Integer>
bool storeInteger(Bytes& out, const QString& text)
{
    const qlonglong value = text.toLongLong();
    const bool fits = value >= std::numeric_limits<std::make_signed_t<Integer>>::min() &&
                      value <= std::numeric_limits<Integer>::max();
    appendField(out, static_cast<Integer>(fits ? value : 0));
    return true;
}

/// Files also hold these as "1e10" or "2.0".
template <typename Integer>
bool storeLongInteger(Bytes& out, const QString& text)
{
    bool exact = false;
    const auto value = std::is_signed_v<Integer> ? static_cast<Integer>(text.toLongLong(&exact))
                                                 : static_cast<Integer>(text.toULongLong(&exact));
    const double real = text.toDouble();
    appendField<Integer>(out, exact ? value : toStoredInteger<Integer>(real));
    return true;
}

bool storeFloat(Bytes& out, const QString& text)
{
    appendField(out, text.toFloat());
    return true;
}

bool storeDouble(Bytes& out, const QString& text)
{
    appendField(out, text.toDouble());
    return true;
}

template <typename Integer, int factor>
bool storeFixedPoint(Bytes& out, const QString& text)
{
    const double scaled = std::round(text.toDouble() * factor);
    const auto value = toInteger<Integer>(scaled);
    if (value != scaled)
        return false;
    appendField(out, value);
    return true;
}

/// Latin-1 would hold a question mark for a character that it lacks, such as a euro sign from a UTF-8 file.
bool isLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() <= 0xFF; });
}

template <int width>
bool storeCharacters(Bytes& out, const QString& text)
{
    const QByteArray bytes = text.toLatin1().leftJustified(width, '\0', true);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return isLatin1(text.left(width));
}

bool storeString(Bytes& out, const QString& text)
{
    const QByteArray bytes = text.toLatin1() + '\0';
    out.insert(out.end(), bytes.begin(), bytes.end());
    return isLatin1(text);
}

struct ValueType
{
    const char* word;
    bool (*store)(Bytes& out, const QString& text);
};

/// The index is the type's code.
constexpr ValueType valueTypes[] = {
    {"NONE", storeNothing},
    {"UINT8", storeByte},
    {"INT8", storeByte},
    {"UINT16", storeInteger<std::uint16_t>},
    {"INT16", storeInteger<std::int16_t>},
    {"UINT32", storeInteger<std::uint32_t>},
    {"INT32", storeInteger<std::int32_t>},
    {"UINT64", storeLongInteger<std::uint64_t>},
    {"INT64", storeLongInteger<std::int64_t>},
    {"FLOAT", storeFloat},
    {"DOUBLE", storeDouble},
    {"LONG_DOUBLE", refuse},
    {"FIX16D1", storeFixedPoint<std::int16_t, 10>},
    {"FIX16D2", storeFixedPoint<std::int16_t, 100>},
    {"FIX16D3", storeFixedPoint<std::int16_t, 1000>},
    {"FIX16D4", storeFixedPoint<std::int16_t, 10000>},
    {"FIX32D1", storeFixedPoint<std::int32_t, 10>},
    {"FIX32D2", storeFixedPoint<std::int32_t, 100>},
    {"FIX32D3", storeFixedPoint<std::int32_t, 1000>},
    {"FIX32D4", storeFixedPoint<std::int32_t, 10000>},
    {"CHAR", storeCharacters<1>},
    {"CHAR5", storeCharacters<5>},
    {"CHAR10", storeCharacters<10>},
    {"CHAR15", storeCharacters<15>},
    {"CHAR20", storeCharacters<20>},
    {"STRING", storeString},
};

/// The number at the start of the identifier, past "USER_": "USER_42abc" is block 42, as the production tools read it.
/// 0 is no block, and 0xFFFF marks the end of the blocks in a store.
std::optional<std::uint16_t> blockNumberOf(const QString& identifier)
{
    static const QRegularExpression leadingNumber(R"(^\s*\+?(-?\d+))");
    const QString prefix = "USER_";
    const QRegularExpressionMatch match =
        leadingNumber.match(identifier.mid(identifier.startsWith(prefix) ? prefix.size() : 0));
    const auto value = match.hasMatch() ? wholeNumber<int>(match.captured(1).toStdString()) : std::nullopt;
    if (!value || *value < 1 || *value >= UINT16_MAX)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

/// Why the image cannot hold a value or a table; empty when it holds it.
using Refusal = QString;

/// The block's own accessor reads the field of the update index signed, but the datablock access of Dresk, through
/// which the application reads its tables, reads and sets it unsigned. So it takes a number of hundredths that fits
/// either way, from -327.68 to 655.35; from 327.68 on, HwDatablock2Edition::getUpdateIndex() reads the same bits as
/// negative.
std::variant<std::uint16_t, Refusal> hundredthsOf(const QString& updateIndex)
{
    std::size_t used = 0;
    const double hundredths = std::round(leadingDouble(updateIndex.toStdString(), &used) * 100);
    if (used == 0)
        return QString("the update index \"%1\" is no number").arg(updateIndex);
    if (!(hundredths >= INT16_MIN && hundredths <= UINT16_MAX))
        return QString("the update index \"%1\" is out of range").arg(updateIndex);
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(hundredths));
}

void pad(Bytes& image)
{
    while (image.size() % sectionAlignment != 0)
        image.push_back(0);
}

Refusal appendValue(Bytes& image, const QString& typeWord, const QString& text)
{
    if (CalibFileParser::valueToByteArray(image, typeWord, text, false))
        return {};
    return QString("\"%1\" can't be stored as %2").arg(text, typeWord);
}

Refusal appendIds(Bytes& image, const QString& typeWord, const QStringList& ids)
{
    for (const QString& id : ids) {
        if (Refusal refusal = appendValue(image, typeWord, id); !refusal.isEmpty())
            return refusal;
    }
    pad(image);
    return {};
}

Refusal appendTable(Bytes& image, const CalibEpromBlock& block, std::uint32_t index)
{
    const QString table = QString("table %1").arg(index);
    const int rows = block.rowIds.size();
    const int columns = block.columnIds.size();
    // Its head would be all zeros, which readers take for the end of the tables: it and every table after it would
    // be lost.
    const bool empty = rows == 0 && columns == 0 && CalibFileParser::typeToChar(block.rowIdType) == 0 &&
                       CalibFileParser::typeToChar(block.columnIdType) == 0;
    if (empty)
        return table + " is empty";
    if (rows > UINT16_MAX)
        return table + QString(" has %1 rows").arg(rows);
    // A row line of the file that had no values left no identifier either.
    if (static_cast<std::uint32_t>(rows) < block.rowCount)
        return table +
               QString(" has %1 row%2 of the %3 it read").arg(rows).arg(rows == 1 ? "" : "s").arg(block.rowCount);
    // Nor did a column that the file counted but gave no identifier, and its values would be left out.
    if (static_cast<std::uint32_t>(columns) < block.columnCount)
        return table + QString(" has %1 column%2 of the %3 it read")
                           .arg(columns)
                           .arg(columns == 1 ? "" : "s")
                           .arg(block.columnCount);
    if (block.types.size() != columns)
        return table + QString(" has %1 type%2 for %3 columns")
                           .arg(block.types.size())
                           .arg(block.types.size() == 1 ? "" : "s")
                           .arg(columns);

    appendField(image, static_cast<std::uint16_t>(rows));
    appendField(image, static_cast<std::uint16_t>(columns));
    for (const QString& word : QStringList{block.rowIdType, block.columnIdType} + block.types)
        image.push_back(CalibFileParser::typeToChar(word));
    pad(image);
    for (const auto& [typeWord, ids] :
         {std::pair(block.rowIdType, block.rowIds), {block.columnIdType, block.columnIds}}) {
        if (Refusal refusal = appendIds(image, typeWord, ids); !refusal.isEmpty())
            return table + ": " + refusal;
    }

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QStringList values = block.data.value(column);
            if (row >= values.size())
                return table + QString(" lacks the value of row %1, column %2").arg(row).arg(column);
            if (Refusal refusal = appendValue(image, block.types[column], values[row]); !refusal.isEmpty())
                return table + ": " + refusal;
        }
    }
    return {};
}

} // namespace

std::uint8_t CalibFileParser::typeToChar(const QString& word)
{
    for (std::size_t code = 0; code < std::size(valueTypes); ++code) {
        if (word == QLatin1String(valueTypes[code].word))
            return static_cast<std::uint8_t>(code);
    }
    return 0;
}

bool CalibFileParser::valueToByteArray(Bytes& out, const QString& typeWord, const QString& text, bool)
{
    return valueTypes[typeToChar(typeWord)].store(out, text);
}

bool CalibFileParser::writeToEepromFile(Bytes& out, bool noHeader, bool, bool, bool padEnd) const
{
    const auto refuse = [this](const QString& refusal) {
        std::fprintf(stderr, "can't write the image of \"%s\": %s\n", qPrintable(identifier), qPrintable(refusal));
        return false;
    };
    const std::optional<std::uint16_t> blockNumber = blockNumberOf(identifier);
    if (!blockNumber)
        return refuse("the identifier is no block number from 1 to 65534");
    const auto hundredths = hundredthsOf(updateIndex);
    if (const Refusal* refusal = std::get_if<Refusal>(&hundredths))
        return refuse(*refusal);

    Bytes image = out;
    if (!noHeader) {
        appendField(image, *blockNumber);
        image.insert(image.end(), crcEnd - sizeOffset, 0);
        appendField(image, std::get<std::uint16_t>(hundredths));
    }
    for (std::uint32_t index = 0; index < getBlockCount(); ++index) {
        if (const Refusal refusal = appendTable(image, blockAt(index), index); !refusal.isEmpty())
            return refuse(refusal);
    }
    if (padEnd)
        pad(image);

    if (image.size() < crcEnd)
        return refuse("the image is too short for its header");
    if (image.size() > UINT16_MAX)
        return refuse("the image would be longer than 65535 bytes");
    // In this order, as each of the three covers those before it.
    writeField(image, sizeOffset, static_cast<std::uint16_t>(image.size()));
    writeField(image, crcOffset, computeChecksum32(image));
    writeField(image, checksumOffset, computeChecksum16(image));
    out = std::move(image);
    return true;
}

std::uint16_t CalibFileParser::computeChecksum16(const Bytes& image)
{
    std::uint16_t checksum = 0;
    for (std::size_t offset = 0; offset < image.size(); offset += sizeof checksum) {
        if (offset != checksumOffset)
            checksum -= readField<std::uint16_t>(image, offset);
    }
    return checksum;
}

std::uint32_t CalibFileParser::computeChecksum32(const Bytes& image)
{
    std::uint32_t crc = UINT32_MAX;
    for (std::size_t offset = 0; offset < image.size(); ++offset) {
        if (offset >= checksumOffset && offset < crcEnd)
            continue;
        crc ^= image[offset];
        for (int bit = 0; bit < CHAR_BIT; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? crcPolynomial : 0);
    }
    return ~crc;
}

} // namespace VqTolm
