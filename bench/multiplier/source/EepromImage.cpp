// The format is written out here rather than taken from the datablock library, so that the bench checks that library.

#include <bench/MultiplierProfile.h>

#include <utility>
#include <variant>

namespace VqTolm::Bench {

namespace {

constexpr std::uint16_t identityId = 2;
constexpr std::uint16_t maximumLevelId = 20028;
constexpr std::uint16_t tuningScrewId = 20029;
constexpr std::uint16_t configurationId = 20033;
constexpr std::uint16_t tuningDacId = 20055;
constexpr std::uint32_t endMarker = 0x0000FFFF;
constexpr std::uint32_t eepromSize = 0x20000;

constexpr std::size_t sizeOffset = 2;
constexpr std::size_t checksumOffset = 4;
constexpr std::size_t headerSize = 8;
constexpr std::size_t crcOffset = 8;
constexpr std::size_t identityNameSize = 14;

using Value = std::variant<std::uint16_t, std::int32_t, float, double, std::string>;
using Values = std::vector<Value>;

std::uint8_t typeCode(const Value& value)
{
    constexpr std::uint8_t codes[] = {3, 6, 9, 10, 25}; // UINT16, INT32, FLOAT, DOUBLE, STRING
    return codes[value.index()];
}

void appendValue(Bytes& block, const std::string& text)
{
    block.insert(block.end(), text.begin(), text.end());
    block.push_back(0);
}

template <typename Number>
void appendValue(Bytes& block, Number number)
{
    appendField(block, number);
}

void pad(Bytes& block)
{
    block.resize((block.size() + 3) / 4 * 4);
}

void appendSection(Bytes& block, const Values& values)
{
    for (const Value& value : values)
        std::visit([&block](const auto& held) { appendValue(block, held); }, value);
    pad(block);
}

Bytes startBlock(std::uint16_t id)
{
    Bytes block(headerSize);
    writeField(block, 0, id);
    return block;
}

void storeSize(Bytes& block)
{
    writeField(block, sizeOffset, static_cast<std::uint16_t>(block.size()));
}

/// Makes the words of the block add up to zero.
void storeChecksum(Bytes& block)
{
    unsigned sum = 0;
    for (std::size_t offset = 0; offset < block.size(); offset += 2)
        sum += readField<std::uint16_t>(block, offset);
    writeField(block, checksumOffset, static_cast<std::uint16_t>(0u - sum));
}

/// The CRC-32 of IEEE 802.3 over everything but the two checksums and the word between them.
void storeCrc(Bytes& block)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t offset = 0; offset < block.size(); ++offset) {
        if (offset >= checksumOffset && offset < crcOffset + sizeof crc)
            continue;
        crc ^= block[offset];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320 : 0);
    }
    writeField(block, crcOffset, ~crc);
}

/// `cells` holds the table row by row; its first row gives the types of the columns.
Bytes tableBlock(std::uint16_t id, const Values& rowIds, const Values& columnIds, const Values& cells)
{
    Bytes block = startBlock(id);
    appendField<std::uint32_t>(block, 0);  // CRC
    appendField<std::int16_t>(block, 100); // update index 1.00
    appendField(block, static_cast<std::uint16_t>(rowIds.size()));
    appendField(block, static_cast<std::uint16_t>(columnIds.size()));
    block.push_back(typeCode(rowIds.at(0)));
    block.push_back(typeCode(columnIds.at(0)));
    for (std::size_t column = 0; column < columnIds.size(); ++column)
        block.push_back(typeCode(cells.at(column)));
    pad(block);
    for (const Values* section : {&rowIds, &columnIds, &cells})
        appendSection(block, *section);
    storeSize(block);
    storeCrc(block);
    storeChecksum(block);
    return block;
}

template <typename Setting>
Bytes levelBlock(std::uint16_t id, const LevelTable& table)
{
    Values settings;
    for (const double setting : table.settings)
        settings.emplace_back(static_cast<Setting>(setting));
    Values cells;
    for (const std::vector<float>& row : table.levels)
        cells.insert(cells.end(), row.begin(), row.end());
    return tableBlock(id, Values(table.frequencies.begin(), table.frequencies.end()), settings, cells);
}

Bytes configurationBlock(const MultiplierConfiguration& configuration)
{
    const std::pair<std::string, Value> columns[] = {
        {"ORV_MODEL", configuration.model},
        {"OPTION", configuration.option},
        {"ORV_PARTNUMBER", configuration.partNumber},
        {"ORV_PRODUCTINDEX", configuration.productIndex},
        {"ORV_PRODUCTDATE", configuration.productDate},
        {"ORV_SERIALNUMBER", configuration.serialNumber},
        {"MULTIPLIER", configuration.factor},
        {"MIN_OUTPUT_FREQ", configuration.minOutputFrequency},
        {"MAX_OUTPUT_FREQ", configuration.maxOutputFrequency},
        {"INPUT_POW", configuration.inputPower},
        {"MAX_INPUT_POW", configuration.maxInputPower},
        {"MIN_OUTPUT_POW", configuration.minOutputPower},
        {"MAX_OUTPUT_POW", configuration.maxOutputPower},
        {"MIN_SWEEP_TIME", configuration.minSweepTime},
    };
    Values names;
    Values cells;
    for (const auto& [name, value] : columns) {
        names.emplace_back(name);
        cells.push_back(value);
    }
    return tableBlock(configurationId, {std::int32_t{0}}, names, cells);
}

Bytes identityBlock(const MultiplierProfile& profile)
{
    Bytes block = startBlock(identityId);
    appendField(block, eepromSize);
    appendField<std::uint32_t>(block, 41000000); // part number
    appendField<std::uint8_t>(block, 2);         // variant
    appendField<std::uint8_t>(block, 1);         // hardware code
    appendField<std::uint16_t>(block, 102);      // product index 01.02
    appendField<std::int32_t>(block, profile.configuration ? profile.configuration->serialNumber : 0);
    appendField<std::uint16_t>(block, (2024 - 1980) << 9 | 3 << 5 | 15); // product date
    appendField<std::uint16_t>(block, 0);                                // read code
    appendField<std::uint16_t>(block, 100);                              // test instruction 01.00
    const std::size_t end = block.size() + identityNameSize;
    appendValue(block, profile.identityName);
    block.resize(end);
    storeSize(block);
    storeChecksum(block);
    return block;
}

} // namespace

Bytes eepromImage(const MultiplierProfile& profile)
{
    Bytes image = identityBlock(profile);
    const auto append = [&image](const Bytes& block) { image.insert(image.end(), block.begin(), block.end()); };
    if (profile.configuration)
        append(configurationBlock(*profile.configuration));
    if (profile.maximumLevel)
        append(levelBlock<std::int32_t>(maximumLevelId, *profile.maximumLevel));
    if (profile.tuningScrew)
        append(levelBlock<float>(tuningScrewId, *profile.tuningScrew));
    if (profile.tuningDac)
        append(levelBlock<std::uint16_t>(tuningDacId, *profile.tuningDac));
    appendField(image, endMarker);
    return image;
}

} // namespace VqTolm::Bench
