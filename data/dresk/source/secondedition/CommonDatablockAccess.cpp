#include <dresk/CommonDatablockAccess.h>

#include "DatablockTable.h"
#include "FixedPoint.h"

#include <dresk/HwDatablock.h>
#include <hal/IHwVariantEeprom.h>

#include <cstdio>

namespace VqTolm {

namespace {

constexpr std::size_t crcOffset = sizeof(HwSDatablockHeader);

/// Only the number of words is kept: a list has no cells, and every identifier is 0.
DatablockTable listTable(std::size_t size)
{
    const std::string zero(sizeof(std::uint32_t), '\0');
    DatablockTable table;
    table.rows = static_cast<std::uint16_t>((size - sizeof(HwSDatablockHeader)) / zero.size());
    table.columns = 1;
    table.rowIdType = table.columnIdType = ETypeId::UINT32;
    table.columnTypes = {ETypeId::UINT32};
    table.rowIds.assign(table.rows, zero);
    table.columnIds = {zero};
    return table;
}

/// One entry for each row or column. It is empty where the table has no such value.
std::vector<std::string> valuesOf(const DatablockTable& table, VECTOR_TYPE what, std::uint32_t col)
{
    std::vector<std::string> values;
    if (what == VECTOR_ROW_ID) {
        values = table.rowIds;
        values.resize(table.rows);
    } else if (what == VECTOR_COL_ID) {
        values = table.columnIds;
        values.resize(table.columns);
    } else if (what == VECTOR_COL_DATA && col < table.columnTypes.size()) {
        for (std::size_t index = col; index < table.cells.size(); index += table.columns)
            values.push_back(table.cells[index]);
        values.resize(table.rows);
    }
    return values;
}

void appendWithoutNul(std::vector<std::string>& texts, std::vector<std::string> values)
{
    for (std::string& value : values) {
        value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
        texts.push_back(std::move(value));
    }
}

/// Reads the values as `Read` and formats them as `Shown`.
template <typename Read, typename Shown = Read>
void appendNumbers(const CommonDatablockAccess& access, std::vector<std::string>& texts, VECTOR_TYPE what,
                   std::uint32_t col, std::uint32_t table)
{
    std::vector<Read> values;
    access.getDataVector(what, values, col, table);
    CommonDatablockAccess::toStringList(std::vector<Shown>(values.begin(), values.end()), texts);
}

QByteArray toByteArray(const Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())};
}

} // namespace

CommonDatablockAccess::CommonDatablockAccess(IHwDatablockAccess* block, IHwVariantEeprom* store, bool parse)
    : m_block(block), m_store(store)
{
    if (parse)
        this->parse();
}

CommonDatablockAccess::~CommonDatablockAccess() = default;

void CommonDatablockAccess::parse()
{
    const char* image = m_block->getData(0);
    const std::size_t size = std::min<std::size_t>(m_block->getBlockSize(0), m_block->getImageLength());
    m_blockId = readField<std::uint16_t>(image, size, offsetof(HwSDatablockHeader, id));
    m_alignmentFlag = readField<std::uint8_t>(image, size, offsetof(HwSDatablockHeader, alignment));

    if (m_block->isListFormat() && size >= sizeof(HwSDatablockHeader)) {
        m_tables.push_back(listTable(size));
        return;
    }
    m_updateIndex = readField<std::uint16_t>(image, size, SecondEdition::updateIndexOffset);
    ImageCursor cursor(image, size, SecondEdition::firstTableOffset);
    do
        m_tables.emplace_back();
    while (m_tables.back().read(cursor, HwEDataFormatTyp::Intel));
}

const DatablockTable& CommonDatablockAccess::tableAt(std::uint32_t table) const
{
    static const DatablockTable none;
    return table < m_tables.size() ? m_tables[table] : none;
}

short CommonDatablockAccess::getBlockCount() const
{
    return static_cast<short>(static_cast<int>(m_tables.size()) - 1);
}

float CommonDatablockAccess::getUpdateIndex() const
{
    return static_cast<float>(m_updateIndex) / 100;
}

std::uint16_t CommonDatablockAccess::getRowCount(std::uint32_t table) const
{
    return tableAt(table).rows;
}

std::uint16_t CommonDatablockAccess::getColCount(std::uint32_t table) const
{
    return tableAt(table).columns;
}

ETypeId CommonDatablockAccess::getRowIdType(std::uint32_t table) const
{
    return tableAt(table).rowIdType;
}

ETypeId CommonDatablockAccess::getColumnIdType(std::uint32_t table) const
{
    return tableAt(table).columnIdType;
}

ETypeId CommonDatablockAccess::getDataType(std::uint32_t col, std::uint32_t table) const
{
    const std::vector<ETypeId>& types = tableAt(table).columnTypes;
    return col < types.size() ? types[col] : ETypeId::NONE;
}

bool CommonDatablockAccess::getDataTypeList(std::vector<std::string>& names, std::uint32_t table) const
{
    names.clear();
    for (const ETypeId type : tableAt(table).columnTypes)
        names.emplace_back(typeInfoOf(type).name);
    return true;
}

bool CommonDatablockAccess::getStringColumn(std::uint32_t col, std::vector<std::string>& texts,
                                            std::uint32_t table) const
{
    texts.clear();
    if (getDataType(col, table) == ETypeId::STRING)
        appendWithoutNul(texts, valuesOf(tableAt(table), VECTOR_COL_DATA, col));
    else
        texts = valuesOf(tableAt(table), VECTOR_COL_DATA, col);
    return true;
}

bool CommonDatablockAccess::getColIdStringList(std::vector<std::string>& texts, std::uint32_t table) const
{
    std::string bytes;
    for (const std::string& id : tableAt(table).columnIds)
        bytes += id;
    const std::size_t size = typeInfoOf(getColumnIdType(table)).size;
    bytes.resize(size * getColCount(table));

    texts.clear();
    for (std::size_t col = 0; col < getColCount(table); ++col)
        texts.push_back(bytes.substr(col * size, size));
    return true;
}

bool CommonDatablockAccess::getRowIdTextList(std::vector<std::string>& texts, std::uint32_t table) const
{
    appendWithoutNul(texts, valuesOf(tableAt(table), VECTOR_ROW_ID, 0));
    return true;
}

bool CommonDatablockAccess::getColIdTextList(std::vector<std::string>& texts, std::uint32_t table) const
{
    appendWithoutNul(texts, valuesOf(tableAt(table), VECTOR_COL_ID, 0));
    return true;
}

void CommonDatablockAccess::getDataInStringVector(std::vector<std::string>& texts, VECTOR_TYPE what, ETypeId type,
                                                  std::uint32_t col, std::uint32_t table) const
{
    switch (type) {
    case ETypeId::UINT8: return appendNumbers<std::uint8_t, int>(*this, texts, what, col, table);
    case ETypeId::INT8: return appendNumbers<std::int8_t, int>(*this, texts, what, col, table);
    case ETypeId::UINT16: return appendNumbers<std::uint16_t>(*this, texts, what, col, table);
    case ETypeId::INT16: return appendNumbers<std::int16_t>(*this, texts, what, col, table);
    case ETypeId::UINT32: return appendNumbers<std::uint32_t>(*this, texts, what, col, table);
    case ETypeId::INT32: return appendNumbers<std::int32_t>(*this, texts, what, col, table);
    case ETypeId::UINT64: return appendNumbers<std::uint64_t>(*this, texts, what, col, table);
    case ETypeId::INT64: return appendNumbers<std::int64_t>(*this, texts, what, col, table);
    case ETypeId::FLOAT: return appendNumbers<float>(*this, texts, what, col, table);
    case ETypeId::DOUBLE:
    case ETypeId::LONG_DOUBLE: return appendNumbers<double>(*this, texts, what, col, table);
    default: break;
    }

    const STypeInfo& info = typeInfoOf(type);
    if (info.decimals > 0) {
        std::vector<float> values;
        for (const Bytes& raw : rawValues(what, col, table))
            values.push_back(fixedPointValue(raw, info));
        toStringList(values, texts);
    } else if (info.isText() && what == VECTOR_COL_DATA) {
        std::vector<std::string> cells;
        getStringColumn(col, cells, table);
        texts.insert(texts.end(), cells.begin(), cells.end());
    } else if (info.isText()) {
        appendWithoutNul(texts, valuesOf(tableAt(table), what, col));
    }
}

std::vector<Bytes> CommonDatablockAccess::rawValues(VECTOR_TYPE what, std::uint32_t col, std::uint32_t table) const
{
    const ETypeId type = what == VECTOR_ROW_ID   ? getRowIdType(table)
                         : what == VECTOR_COL_ID ? getColumnIdType(table)
                                                 : getDataType(col, table);
    std::vector<Bytes> buffers;
    for (const std::string& value : valuesOf(tableAt(table), what, col))
        buffers.emplace_back(value.begin(), value.end()).resize(typeInfoOf(type).size);
    return buffers;
}

void CommonDatablockAccess::reportUnsupported(ETypeId type)
{
    std::printf("CommonDatablockAccess::convValue: type (%d) not supported\n", static_cast<int>(type));
}

void CommonDatablockAccess::write()
{
    Bytes image(SecondEdition::firstTableOffset);
    writeField(image, offsetof(HwSDatablockHeader, id), m_blockId);
    writeField(image, offsetof(HwSDatablockHeader, alignment), m_alignmentFlag);
    writeField(image, SecondEdition::updateIndexOffset, m_updateIndex);
    for (std::size_t table = 0; table + 1 < m_tables.size(); ++table)
        m_tables[table].appendTo(image, m_alignmentFlag == 0);

    // In this order, as each of the three covers those before it.
    writeField(image, offsetof(HwSDatablockHeader, size), static_cast<std::uint16_t>(image.size()));
    m_block->setData(toByteArray(image));
    writeField(image, crcOffset, m_block->computeChecksum32());
    m_block->setData(toByteArray(image));
    writeField(image, offsetof(HwSDatablockHeader, checksum), m_block->computeChecksum());

    writeVariantBock(m_blockId, toByteArray(image));
}

bool CommonDatablockAccess::writeVariantBock(std::uint32_t id, const QByteArray& image)
{
    auto block = std::make_unique<HwDatablock>(true);
    block->setData(image);
    if (m_store)
        m_store->checkDatablockAccepted(id, block.release());
    return true;
}

} // namespace VqTolm
