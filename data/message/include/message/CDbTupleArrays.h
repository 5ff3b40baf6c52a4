#pragma once

#include <message/CDbArray.h>

#include <tuple>

namespace VqTolm {

// Fields are passed by value, since a packed double cannot be referred to.
#pragma pack(push, 1)

struct SDbNIntDbl
{
    std::int32_t first;
    double second;

    auto fields() const { return std::tuple(+first, +second); }
    bool operator==(const SDbNIntDbl& other) const { return fields() == other.fields(); }
};
static_assert(sizeof(SDbNIntDbl) == 12);

struct SDbNDblDbl
{
    double first;
    double second;

    auto fields() const { return std::tuple(+first, +second); }
    bool operator==(const SDbNDblDbl& other) const { return fields() == other.fields(); }
};
static_assert(sizeof(SDbNDblDbl) == 16);

struct SDbNIntDblDbl
{
    std::int32_t first;
    double second;
    double third;

    auto fields() const { return std::tuple(+first, +second, +third); }
    bool operator==(const SDbNIntDblDbl& other) const { return fields() == other.fields(); }
};
static_assert(sizeof(SDbNIntDblDbl) == 20);

struct SDbNDblDblDbl
{
    double first;
    double second;
    double third;

    auto fields() const { return std::tuple(+first, +second, +third); }
    bool operator==(const SDbNDblDblDbl& other) const { return fields() == other.fields(); }
};
static_assert(sizeof(SDbNDblDblDbl) == 24);

struct SDbNIntDblDblDbl
{
    std::int32_t first;
    double second;
    double third;
    double fourth;

    auto fields() const { return std::tuple(+first, +second, +third, +fourth); }
    bool operator==(const SDbNIntDblDblDbl& other) const { return fields() == other.fields(); }
};
static_assert(sizeof(SDbNIntDblDblDbl) == 28);

#pragma pack(pop)

/// An array of records.
template <typename Value, IdEDataType kind, typename Record>
class CDbTupleArray : public CDbArray<Value, kind, Record>
{
public:
    using CDbArray<Value, kind, Record>::CDbArray;

    /// `sub` is a field.
    static int replaceElement(Record& target, int sub, const Record* source)
    {
        constexpr int fieldCount = std::tuple_size_v<decltype(target.fields())>;
        if (!source || sub < 0 || sub >= fieldCount)
            return CDbAllType::refused;
        target = withField(target, sub, *source, std::make_integer_sequence<int, fieldCount>());
        return CDbAllType::done;
    }

private:
    template <int... field>
    static Record withField(const Record& record, int sub, const Record& source, std::integer_sequence<int, field...>)
    {
        return {std::get<field>((field == sub ? source : record).fields())...};
    }
};

#define VANTOR_TUPLE_ARRAY_NAMES(Kind)                                                                                 \
    VANTOR_ARRAY_NAMES(Kind)                                                                                           \
    const Element* getVal##Kind(int index) const                                                                       \
    {                                                                                                                  \
        return at(index);                                                                                              \
    }

class CDbDataTypeNIntDbl : public CDbTupleArray<CDbDataTypeNIntDbl, IdEDataType::NIntDbl, SDbNIntDbl>
{
public:
    ~CDbDataTypeNIntDbl() override;
    using CDbTupleArray::CDbTupleArray;
    VANTOR_TUPLE_ARRAY_NAMES(NIntDbl)
};

class CDbDataTypeNDblDbl : public CDbTupleArray<CDbDataTypeNDblDbl, IdEDataType::NDblDbl, SDbNDblDbl>
{
public:
    ~CDbDataTypeNDblDbl() override;
    using CDbTupleArray::CDbTupleArray;
    VANTOR_TUPLE_ARRAY_NAMES(NDblDbl)

    CDbDataTypeNDblDbl() = default;
    explicit CDbDataTypeNDblDbl(int count) { growTo(count, {}); }

    void setValNDblDbl(int index, double first, double second)
    {
        if (SDbNDblDbl* record = at(index))
            *record = {first, second};
    }
};

class CDbDataTypeNIntDblDbl : public CDbTupleArray<CDbDataTypeNIntDblDbl, IdEDataType::NIntDblDbl, SDbNIntDblDbl>
{
public:
    ~CDbDataTypeNIntDblDbl() override;
    using CDbTupleArray::CDbTupleArray;
    VANTOR_TUPLE_ARRAY_NAMES(NIntDblDbl)
};

class CDbDataTypeNDblDblDbl : public CDbTupleArray<CDbDataTypeNDblDblDbl, IdEDataType::NDblDblDbl, SDbNDblDblDbl>
{
public:
    ~CDbDataTypeNDblDblDbl() override;
    using CDbTupleArray::CDbTupleArray;
    VANTOR_TUPLE_ARRAY_NAMES(NDblDblDbl)
};

class CDbDataTypeNIntDblDblDbl
    : public CDbTupleArray<CDbDataTypeNIntDblDblDbl, IdEDataType::NIntDblDblDbl, SDbNIntDblDblDbl>
{
public:
    ~CDbDataTypeNIntDblDblDbl() override;
    using CDbTupleArray::CDbTupleArray;
    VANTOR_TUPLE_ARRAY_NAMES(NIntDblDblDbl)
};

} // namespace VqTolm
