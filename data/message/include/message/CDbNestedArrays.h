#pragma once

#include <message/CDbNumberArrays.h>

namespace VqTolm {

/// An array of number arrays, each of a length of its own.
template <typename Value, IdEDataType kind, typename Inner>
class CDbNestedArray : public CDbArray<Value, kind, Inner>
{
public:
    using Number = typename Inner::Element;
    using CDbArray<Value, kind, Inner>::CDbArray;

    int innerLength(int index) const { return this->at(index) ? this->at(index)->getLen() : 0; }

    void setInnerElement(int index, int pos, Number value)
    {
        if (Inner* inner = this->at(index))
            inner->setElement(pos, value);
    }

    void setInner(int index, int count, const Number* data)
    {
        if (Inner* inner = this->at(index))
            inner->setVal(count, data);
    }

    /// With an index outside the array, `inner` stays the caller's.
    void giveInner(Inner* inner, int index)
    {
        if (inner && this->at(index))
            this->at(index)->swapContent(*std::unique_ptr<Inner>(inner));
    }

    /// `sub` is an element of the inner array.
    static int replaceElement(Inner& target, int sub, const Inner* source)
    {
        return source ? target.replace(sub, 0, *source) : CDbAllType::refused;
    }
};

#define VANTOR_NESTED_ARRAY_NAMES(Kind)                                                                                \
    VANTOR_ARRAY_NAMES(Kind)                                                                                           \
    int getLen##Kind(int index) const                                                                                  \
    {                                                                                                                  \
        return innerLength(index);                                                                                     \
    }                                                                                                                  \
    const Element* getVal##Kind(int index) const                                                                       \
    {                                                                                                                  \
        return at(index);                                                                                              \
    }                                                                                                                  \
    void setVal##Kind(int index, int pos, Number value)                                                                \
    {                                                                                                                  \
        setInnerElement(index, pos, value);                                                                            \
    }                                                                                                                  \
    void setVal##Kind(int index, int count, const Number* data)                                                        \
    {                                                                                                                  \
        setInner(index, count, data);                                                                                  \
    }                                                                                                                  \
    void giveVal##Kind(Element* inner, int index)                                                                      \
    {                                                                                                                  \
        giveInner(inner, index);                                                                                       \
    }

class CDbDataTypeNNByte : public CDbNestedArray<CDbDataTypeNNByte, IdEDataType::NNByte, CDbDataTypeNByte>
{
public:
    ~CDbDataTypeNNByte() override;
    using CDbNestedArray::CDbNestedArray;
    VANTOR_NESTED_ARRAY_NAMES(NNByte)
};

class CDbDataTypeNNInt : public CDbNestedArray<CDbDataTypeNNInt, IdEDataType::NNInt, CDbDataTypeNInt>
{
public:
    ~CDbDataTypeNNInt() override;
    using CDbNestedArray::CDbNestedArray;
    VANTOR_NESTED_ARRAY_NAMES(NNInt)

    void push_back(const CDbDataTypeNInt& inner) { growTo(getLen() + 1, inner); }
    void erase(int index);
};

class CDbDataTypeNNDbl : public CDbNestedArray<CDbDataTypeNNDbl, IdEDataType::NNDbl, CDbDataTypeNDbl>
{
public:
    using CDbNestedArray::CDbNestedArray;
    using CDbNestedArray::replace;
    VANTOR_NESTED_ARRAY_NAMES(NNDbl)

    CDbDataTypeNNDbl() = default;
    CDbDataTypeNNDbl(int rows, int columns, double fill);

    double getValNNDbl(int row, int column) const { return at(row) ? at(row)->element(column) : 0.0; }

    /// `other` may also be a single row.
    int replace(int pos, int sub, const CDbAllType& other) override;
};

} // namespace VqTolm
