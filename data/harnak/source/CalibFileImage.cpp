#include <harnak/CalibFileParser.h>

#include <common/Bytes.h>
#include <common/Numbers.h>
#include <common/Text.h>

#include <climits>
#include <stdexcept>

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

template <int width>
bool storeCharacters(Bytes& out, const QString& text)
{
    const QByteArray bytes = text.toLatin1().leftJustified(width, '\0', true);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}

bool storeString(Bytes& out, const QString& text)
{
    const QByteArray bytes = text.toLatin1() + '\0';
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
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

int setNumberOf(const QString& identifier)
{
    const QString prefix = "USER_";
    return std::stoi(identifier.mid(identifier.startsWith(prefix) ? prefix.size() : 0).toLatin1().toStdString());
}

std::int16_t hundredthsOf(const QString& updateIndex)
{
    std::size_t used = 0;
    const double value = leadingDouble(updateIndex.toStdString(), &used);
    if (used == 0)
        throw std::invalid_argument("the update index is no number");
    if (!(std::abs(value) <= INT_MAX))
        throw std::out_of_range("the update index is out of range");
    return toWrappedInteger<std::int16_t>(std::round(value * 100));
}

void pad(Bytes& image)
{
    while (image.size() % sectionAlignment != 0)
        image.push_back(0);
}

bool appendIds(Bytes& image, const QString& typeWord, const QStringList& ids)
{
    for (const QString& id : ids) {
        if (!CalibFileParser::valueToByteArray(image, typeWord, id, false))
            return false;
    }
    pad(image);
    return true;
}

bool appendTable(Bytes& image, const CalibEpromBlock& block)
{
    const int rows = block.rowIds.size();
    const int columns = block.columnIds.size();
    // Its head would be all zeros, which readers take for the end of the tables: it and every table after it would
    // be lost.
    const bool empty = rows == 0 && columns == 0 && CalibFileParser::typeToChar(block.rowIdType) == 0 &&
                       CalibFileParser::typeToChar(block.columnIdType) == 0;
    if (empty || rows > UINT16_MAX || block.types.size() != columns)
        return false;

    appendField(image, static_cast<std::uint16_t>(rows));
    appendField(image, static_cast<std::uint16_t>(columns));
    for (const QString& word : QStringList{block.rowIdType, block.columnIdType} + block.types)
        image.push_back(CalibFileParser::typeToChar(word));
    pad(image);
    if (!appendIds(image, block.rowIdType, block.rowIds) || !appendIds(image, block.columnIdType, block.columnIds))
        return false;

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QStringList values = block.data.value(column);
            if (row >= values.size() ||
                !CalibFileParser::valueToByteArray(image, block.types[column], values[row], false))
                return false;
        }
    }
    return true;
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
    const int setNumber = setNumberOf(identifier);
    const std::int16_t hundredths = hundredthsOf(updateIndex);

    Bytes image = out;
    if (!noHeader) {
        appendField(image, static_cast<std::uint16_t>(setNumber));
        image.insert(image.end(), crcEnd - sizeOffset, 0);
        appendField(image, hundredths);
    }
    for (std::uint32_t index = 0; index < getBlockCount(); ++index) {
        if (!appendTable(image, blockAt(index)))
            return false;
    }
    if (padEnd)
        pad(image);

    if (image.size() < checksumOffset)
        throw std::out_of_range("invalid vector<T> subscript");
    if (image.size() < crcEnd || image.size() > UINT16_MAX)
        return false;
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
