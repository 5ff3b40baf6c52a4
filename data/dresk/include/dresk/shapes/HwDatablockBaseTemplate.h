#pragma once

#include <dresk/shapes/HwTableDatablock.h>

#include <type_traits>

// The table blocks. S is the stored type and V the type that callers and texts see.

namespace VqTolm {

template <typename T>
constexpr TableNumber tableNumberOf()
{
    static_assert(std::is_same_v<T, double> || (std::is_arithmetic_v<T> && sizeof(T) <= 4));
    if (std::is_floating_point_v<T>)
        return sizeof(T) == sizeof(float) ? TableNumber::Float : TableNumber::Double;
    if (sizeof(T) == 1)
        return std::is_same_v<T, unsigned char> ? TableNumber::UInt8 : TableNumber::Int8;
    if (sizeof(T) == 2)
        return std::is_signed_v<T> ? TableNumber::Int16 : TableNumber::UInt16;
    return std::is_signed_v<T> ? TableNumber::Int32 : TableNumber::UInt32;
}

template <typename S, unsigned ROWS, unsigned COLS>
struct HwSTable
{
    HwSDatablockHeader header;
    std::uint32_t rowCount;
    std::uint32_t colCount;
    S values[ROWS][COLS];
};

template <typename S, unsigned ROWS, unsigned COLS>
struct HwSIndexedTable : HwSTable<S, ROWS, COLS>
{
    std::int32_t index[ROWS];
};

template <typename S, unsigned NDESC, unsigned ROWS, unsigned COLS>
struct HwSExtendedTable
{
    HwSDatablockHeader header;
    char descriptor[NDESC][TableLayout::descriptorLength]; ///< Not necessarily terminated.
    std::uint32_t rowCount;
    std::uint32_t colCount;
    S values[ROWS][COLS];
};

/// The operations that the table templates share.
template <typename Record, typename S, typename V, unsigned ROWS, unsigned COLS, unsigned NDESC = 0,
          bool INDEXED = false>
class HwTypedTableDatablock : public HwTableDatablock
{
public:
    using HwSDatablock = Record;

    using HwTableDatablock::conv2ascii;
    using HwTableDatablock::readbin;
    using HwTableDatablock::removeValuesFromCol;
    using HwTableDatablock::removeValuesFromRow;
    using HwTableDatablock::searchascii;

    /// The stored value times the factor; 0 outside the capacity. The counts play no part.
    V getCalValue(unsigned row, unsigned col) const { return static_cast<V>(deliveredValue(row, col)); }
    /// Takes the value as it is stored, without the factor.
    void setCalValue(S raw, unsigned row, unsigned col) { storeCell(&raw, row, col); }

    /// The first row in use whose value stands in the relation to x. A match by equality gives the row after it.
    unsigned findFirstValueInCol(V x, unsigned col, bool& found, THwERelationOperator op) const
    {
        return findFirst(x, col, found, op);
    }

    /// The image itself. Writing through it leaves the checksum stale. Null when it is shorter than a payload.
    HwSDatablock* getBlock()
    {
        return getImageLength() < sizeof(Record) ? nullptr : reinterpret_cast<Record*>(getData());
    }
    /// 0 when the payload was taken; 1, with an error signalled and the block unchanged, when its checksum is wrong.
    int setBlock(const HwSDatablock* payload) { return takeRecord(payload); }
    /// Takes the payload unchecked, with its size word.
    void swapBlock(const HwSDatablock* payload)
    {
        overwrite(payload, sizeof(Record));
        clearAlignment();
    }

    HwTypedTableDatablock(const char* name, int id, int instance, double factor, bool stopConversionOnError)
        : HwTypedTableDatablock(Behaviour(), name, id, instance, factor, stopConversionOnError)
    {}

protected:
    HwTypedTableDatablock(const Behaviour& behaviour, const char* name, int id, int instance, double factor,
                          bool stopConversionOnError)
        : HwTableDatablock(tableLayout, behaviour, name, id, instance, factor, stopConversionOnError)
    {}

private:
    static constexpr TableLayout tableLayout{
        tableNumberOf<S>(), tableNumberOf<V>(), sizeof(S), ROWS, COLS, NDESC, INDEXED};
    static_assert(sizeof(Record) == tableLayout.size() && sizeof(Record) <= 0xFFFF);
};

template <typename S, typename V, unsigned ROWS, unsigned COLS>
class HwDatablockBaseTemplate : public HwTypedTableDatablock<HwSTable<S, ROWS, COLS>, S, V, ROWS, COLS>
{
public:
    using HwDatablockBaseTemplate::HwTypedTableDatablock::HwTypedTableDatablock;
};

/// A table whose rows carry a label, which stands in place of the row number in its text.
template <typename S, typename V, unsigned ROWS, unsigned COLS>
class HwDatablockBaseTemplateIndex
    : public HwTypedTableDatablock<HwSIndexedTable<S, ROWS, COLS>, S, V, ROWS, COLS, 0, true>
{
public:
    using HwDatablockBaseTemplateIndex::HwTypedTableDatablock::HwTypedTableDatablock;
    using HwTableDatablock::getIndex;
    using HwTableDatablock::setIndex;
};

/// A table with NDESC short texts in front of it.
template <typename S, typename V, unsigned NDESC, unsigned ROWS, unsigned COLS>
class HwDatablockBaseTemplateExtended
    : public HwTypedTableDatablock<HwSExtendedTable<S, NDESC, ROWS, COLS>, S, V, ROWS, COLS, NDESC>
{
public:
    using HwDatablockBaseTemplateExtended::HwTypedTableDatablock::HwTypedTableDatablock;
    using HwTableDatablock::getDescriptor;
    using HwTableDatablock::setDescriptor;
};

/// A table that takes records without looking at their checksum, and writes whole rows with ten decimals.
template <typename S, typename V, unsigned ROWS, unsigned COLS>
class HwDatablockBaseTemplateZepW : public HwDatablockBaseTemplate<S, V, ROWS, COLS>
{
public:
    HwDatablockBaseTemplateZepW(const char* name, int id, int instance, double factor, bool stopConversionOnError)
        : HwDatablockBaseTemplate<S, V, ROWS, COLS>({"%.10f", true, false}, name, id, instance, factor,
                                                    stopConversionOnError)
    {}
};

} // namespace VqTolm
