#pragma once

#include <message/CDbAllType.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace VqTolm {

/// A trigger without data.
class CDbDataTypeEvent : public CDbValue<CDbDataTypeEvent, IdEDataType::Event>
{
public:
    using CDbValue::copyData;

    int setData(const CDbAllType*) override { return done; }
    int copyData(int*, void*) const override { return done; }
    int getLen() const override { return 0; }
    bool compare(const CDbAllType& other, int, int) const override { return from(&other) != nullptr; }
    int replace(int, int, const CDbAllType&) override { return done; }
    int replace(const CDbAllType&, int, int) override { return done; }
    void swapContent(CDbDataTypeEvent&) {}
};

/// One number.
template <typename Value, IdEDataType kind, typename T>
class CDbScalar : public CDbValue<Value, kind>
{
    using Base = CDbValue<Value, kind>;

public:
    using Element = T;
    using Base::copyData;
    using Base::valSwap;

    explicit CDbScalar(T value = 0) : m_value(value) {}

    T getVal() const { return m_value; }
    void setVal(T value) { m_value = value; }
    bool isEqual(T value) const { return m_value == value; }
    bool operator<(const Value& other) const { return m_value < other.m_value; }
    bool operator>(const Value& other) const { return m_value > other.m_value; }
    void swapContent(Value& other) { std::swap(m_value, other.m_value); }

    void valSwap(const Value& source, Value& out)
    {
        out.m_value = m_value;
        m_value = source.m_value;
    }

    int getLen() const override { return 1; }
    int replace(const CDbAllType& other, int, int) override { return this->setData(&other); }

    int copyData(int*, void* target) const override
    {
        if (!target)
            return Base::refused;
        std::memcpy(target, &m_value, sizeof m_value);
        return Base::done;
    }

    bool compare(const CDbAllType& other, int, int) const override
    {
        return Base::from(&other) && isEqual(Base::from(&other)->m_value);
    }

    /// Reports no refusal.
    int replace(int, int, const CDbAllType& other) override
    {
        this->setData(&other);
        return Base::done;
    }

private:
    T m_value;
};

class CDbDataTypeNumber : public CDbScalar<CDbDataTypeNumber, IdEDataType::Number, double>
{
public:
    using CDbScalar::CDbScalar;

    double getValNumber() const { return getVal(); }
    void setValNumber(double value) { setVal(value); }

    /// Whether both round to the same multiple of the resolution.
    bool isEqualRound(const CDbDataTypeNumber& other, double resolution) const
    {
        return isEqualRound(other.getVal(), resolution);
    }

    bool isEqualRound(double other, double resolution) const
    {
        const auto rounded = [resolution](double x) { return std::floor(x / resolution + 0.5) * resolution; };
        return resolution != 0 && rounded(getVal()) == rounded(other);
    }

    /// Reports no refusal.
    int setData(const CDbAllType* other) override
    {
        CDbScalar::setData(other);
        return done;
    }
};

class CDbDataTypeNumbInt : public CDbScalar<CDbDataTypeNumbInt, IdEDataType::NumbInt, int>
{
public:
    using CDbScalar::CDbScalar;

    int getValNumbInt() const { return getVal(); }
    void setValNumbInt(int value) { setVal(value); }
};

class CDbDataTypeNumbIntLong : public CDbScalar<CDbDataTypeNumbIntLong, IdEDataType::NumbIntLong, long long>
{
public:
    using CDbScalar::CDbScalar;

    long long getValNumbIntLong() const { return getVal(); }
    void setValNumbIntLong(long long value) { setVal(value); }
};

/// The index of an entry in a selection list.
class CDbDataTypeSelect : public CDbScalar<CDbDataTypeSelect, IdEDataType::Select, int>
{
public:
    using CDbScalar::CDbScalar;

    int getValSelect() const { return getVal(); }
    void setValSelect(int value) { setVal(value); }
};

} // namespace VqTolm
