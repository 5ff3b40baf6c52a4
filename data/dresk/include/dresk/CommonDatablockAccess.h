#pragma once

#include <common/Bytes.h>
#include <common/Numbers.h>
#include <dresk/ETypeId.h>
#include <dresk/IHwDatablockAccess.h>

#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

enum VECTOR_TYPE : std::int32_t { VECTOR_ROW_ID, VECTOR_COL_ID, VECTOR_COL_DATA };

namespace VqTolm {

class IHwVariantEeprom;
struct DatablockTable;

/// The tables of a second-edition block as typed values. A table or column that does not exist gives 0 or nothing.
/// The readers append to their list unless they say otherwise.
class CommonDatablockAccess
{
public:
    static constexpr char* nullString = nullptr;

    /// Takes over the block. The store is borrowed and may be null.
    CommonDatablockAccess(IHwDatablockAccess* block, IHwVariantEeprom* store, bool parse);
    virtual ~CommonDatablockAccess();

    bool isDatablockOk() const { return true; }
    /// The number of complete tables; -1 when the block was not parsed.
    short getBlockCount() const;
    std::uint16_t getId() const { return m_blockId; }
    void setBlockId(std::uint16_t id) { m_blockId = id; }
    float getUpdateIndex() const;
    void setUpdateIndex(std::uint16_t hundredths) { m_updateIndex = hundredths; }
    std::uint16_t getBlockSize(std::uint32_t table) const { return m_block->getBlockSize(table); }
    char* getData(std::uint32_t table) { return m_block->getData(table); }
    std::uint32_t getImageLength() const { return m_block->getImageLength(); }
    std::uint32_t getSectorNumber() const { return m_block->getEepromSector(); }
    IHwVariantEeprom* getVariantEepromPtr() const { return m_store; }
    bool isListBlockFormat() const { return m_listBlockFormat; }
    void setListBlockFormat(bool listBlockFormat) { m_listBlockFormat = listBlockFormat; }

    std::uint16_t getRowCount(std::uint32_t table) const;
    std::uint16_t getColCount(std::uint32_t table) const;
    ETypeId getRowIdType(std::uint32_t table) const;
    ETypeId getColumnIdType(std::uint32_t table) const;
    ETypeId getDataType(std::uint32_t col, std::uint32_t table) const;

    /// These three replace the list's contents. Texts of a fixed width keep their NUL bytes.
    bool getDataTypeList(std::vector<std::string>& names, std::uint32_t table) const;
    bool getStringColumn(std::uint32_t col, std::vector<std::string>& texts, std::uint32_t table) const;
    bool getColIdStringList(std::vector<std::string>& texts, std::uint32_t table) const;

    /// The identifiers without NUL bytes.
    bool getRowIdTextList(std::vector<std::string>& texts, std::uint32_t table) const;
    bool getColIdTextList(std::vector<std::string>& texts, std::uint32_t table) const;
    /// Identifiers or a column, read as `type` and formatted.
    void getDataInStringVector(std::vector<std::string>& texts, VECTOR_TYPE what, ETypeId type, std::uint32_t col,
                               std::uint32_t table) const;

    /// `raw` holds a value of `type`. Fixed-point types, LONG_DOUBLE and STRING are refused with a message and give 0.
    template <typename T>
    static T convValue(const unsigned char* raw, ETypeId type);

    /// Not converted: T has to be the type of the identifiers.
    template <typename T>
    bool getRowIdList(std::vector<T>& out, std::uint32_t table) const
    {
        for (const Bytes& raw : rawValues(VECTOR_ROW_ID, 0, table))
            out.push_back(fromLowBytes<T>(raw.data(), raw.size()));
        return true;
    }

    template <typename T>
    bool getColIdList(std::vector<T>& out, std::uint32_t table) const
    {
        for (const Bytes& raw : rawValues(VECTOR_COL_ID, 0, table))
            out.push_back(convValue<T>(raw.data(), getColumnIdType(table)));
        return true;
    }

    template <typename T>
    bool getColumn(std::uint32_t col, std::vector<T>& out, std::uint32_t table) const
    {
        for (const Bytes& raw : rawValues(VECTOR_COL_DATA, col, table))
            out.push_back(convValue<T>(raw.data(), getDataType(col, table)));
        return true;
    }

    template <typename T>
    bool getDataVector(VECTOR_TYPE what, std::vector<T>& out, std::uint32_t col, std::uint32_t table) const
    {
        switch (what) {
        case VECTOR_ROW_ID: return getRowIdList(out, table);
        case VECTOR_COL_ID: return getColIdList(out, table);
        case VECTOR_COL_DATA: return getColumn(col, out, table);
        }
        return false;
    }

    template <typename T>
    static void toStringList(const std::vector<T>& values, std::vector<std::string>& texts)
    {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream.precision(15);
        for (const T& value : values) {
            stream.str({});
            stream << value;
            texts.push_back(stream.str());
        }
    }

    /// Builds an image from the complete tables and hands it to the store.
    void write();
    /// Hands an image to the store. Always true.
    bool writeVariantBock(std::uint32_t id, const QByteArray& image);

private:
    void parse();
    const DatablockTable& tableAt(std::uint32_t table) const;
    /// One buffer of the type's size for each row or column, filled up with zeros.
    std::vector<Bytes> rawValues(VECTOR_TYPE what, std::uint32_t col, std::uint32_t table) const;
    static void reportUnsupported(ETypeId type);

    template <typename T>
    static T fromLowBytes(const unsigned char* raw, std::size_t count)
    {
        T value{};
        std::copy_n(raw, std::min(count, sizeof(T)), reinterpret_cast<unsigned char*>(&value));
        return value;
    }

    template <typename T, typename Stored>
    static T convert(const unsigned char* raw)
    {
        const auto value = fromLowBytes<Stored>(raw, sizeof(Stored));
        if constexpr (std::is_integral_v<Stored> || std::is_floating_point_v<T>)
            return static_cast<T>(value);
        else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t))
            return toStoredInteger<T>(value);
        else
            return toWrappedInteger<T>(value);
    }

    std::unique_ptr<IHwDatablockAccess> m_block;
    std::uint16_t m_blockId = 0;
    std::uint8_t m_alignmentFlag = 0;
    std::uint16_t m_updateIndex = 0;
    bool m_listBlockFormat = false;
    IHwVariantEeprom* m_store;
    /// After a parse: the complete tables and one more, which is empty or was cut short.
    std::vector<DatablockTable> m_tables;
};

template <typename T>
T CommonDatablockAccess::convValue(const unsigned char* raw, ETypeId type)
{
    constexpr std::size_t char5Size = 5;
    switch (type) {
    case ETypeId::UINT8: return convert<T, std::uint8_t>(raw);
    case ETypeId::INT8: return convert<T, std::int8_t>(raw);
    case ETypeId::UINT16: return convert<T, std::uint16_t>(raw);
    case ETypeId::INT16: return convert<T, std::int16_t>(raw);
    case ETypeId::UINT32: return convert<T, std::uint32_t>(raw);
    case ETypeId::INT32: return convert<T, std::int32_t>(raw);
    case ETypeId::UINT64: return convert<T, std::uint64_t>(raw);
    case ETypeId::INT64: return convert<T, std::int64_t>(raw);
    case ETypeId::FLOAT: return convert<T, float>(raw);
    case ETypeId::DOUBLE: return convert<T, double>(raw);
    case ETypeId::CHAR: return fromLowBytes<T>(raw, 1);
    case ETypeId::CHAR5: return sizeof(T) >= char5Size ? fromLowBytes<T>(raw, char5Size) : T{};
    case ETypeId::CHAR10:
    case ETypeId::CHAR15:
    case ETypeId::CHAR20: return T{};
    default: reportUnsupported(type); return T{};
    }
}

} // namespace VqTolm
