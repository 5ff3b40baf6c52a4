#pragma once

#include <message/CDbArray.h>

#include <QVector>

#include <vector>

namespace VqTolm {

class CDbDataTypeNumber;

/// An array of numbers, ordered like words in a dictionary.
template <typename Value, IdEDataType kind, typename T>
class CDbNumberArray : public CDbArray<Value, kind, T>
{
public:
    using CDbArray<Value, kind, T>::CDbArray;

    CDbNumberArray() = default;
    CDbNumberArray(int count, T fill) { this->growTo(count, fill); }

    T element(int index) const { return this->at(index) ? *this->at(index) : T{}; }

    void setElement(int index, T value)
    {
        if (T* target = this->at(index))
            *target = value;
    }

    bool isLt(int count, const T* data) const
    {
        return std::lexicographical_compare(this->begin(), this->end(), data, endOf(count, data));
    }

    bool isGt(int count, const T* data) const
    {
        return std::lexicographical_compare(data, endOf(count, data), this->begin(), this->end());
    }

    bool operator<(const Value& other) const { return isLt(other.getLen(), other.begin()); }
    bool operator>(const Value& other) const { return isGt(other.getLen(), other.begin()); }

    static int replaceElement(T& target, int, const T* source)
    {
        target = source ? *source : T{};
        return CDbAllType::done;
    }

private:
    static const T* endOf(int count, const T* data) { return data && count > 0 ? data + count : data; }
};

#define VANTOR_NUMBER_ARRAY_NAMES(Kind)                                                                                \
    VANTOR_ARRAY_NAMES(Kind)                                                                                           \
    Element getVal##Kind(int index) const                                                                              \
    {                                                                                                                  \
        return element(index);                                                                                         \
    }                                                                                                                  \
    void setVal##Kind(int index, Element value)                                                                        \
    {                                                                                                                  \
        setElement(index, value);                                                                                      \
    }

class CDbDataTypeNByte : public CDbNumberArray<CDbDataTypeNByte, IdEDataType::NByte, unsigned char>
{
public:
    using CDbNumberArray::CDbNumberArray;
    VANTOR_NUMBER_ARRAY_NAMES(NByte)

    CDbDataTypeNByte() = default;
    explicit CDbDataTypeNByte(int count) { growTo(count, 0); }

    // With arrays of different lengths the result is the left one.
    CDbDataTypeNByte operator&(const CDbDataTypeNByte& other) const;
    CDbDataTypeNByte operator|(const CDbDataTypeNByte& other) const;
    CDbDataTypeNByte operator~() const;
};

class CDbDataTypeNShort : public CDbNumberArray<CDbDataTypeNShort, IdEDataType::NShort, short>
{
public:
    using CDbNumberArray::CDbNumberArray;
    VANTOR_NUMBER_ARRAY_NAMES(NShort)

    // The bit patterns are kept.
    CDbDataTypeNShort() = default;
    explicit CDbDataTypeNShort(const QVector<unsigned short>& values);
    explicit CDbDataTypeNShort(const std::vector<unsigned short>& values);
};

class CDbDataTypeNInt : public CDbNumberArray<CDbDataTypeNInt, IdEDataType::NInt, int>
{
public:
    ~CDbDataTypeNInt() override;
    using CDbNumberArray::CDbNumberArray;
    VANTOR_NUMBER_ARRAY_NAMES(NInt)
};

class CDbDataTypeNLong : public CDbNumberArray<CDbDataTypeNLong, IdEDataType::NLong, long long>
{
public:
    ~CDbDataTypeNLong() override;
    using CDbNumberArray::CDbNumberArray;
    VANTOR_NUMBER_ARRAY_NAMES(NLong)
};

class CDbDataTypeNDbl : public CDbNumberArray<CDbDataTypeNDbl, IdEDataType::NDbl, double>
{
public:
    using CDbNumberArray::CDbNumberArray;
    VANTOR_NUMBER_ARRAY_NAMES(NDbl)

    /// A count below 1 changes nothing.
    void resize(int count, double fill);
    /// With an index outside the array, the number stays the caller's.
    void giveValNDbl(CDbDataTypeNumber* number, int index);
};

} // namespace VqTolm
