#pragma once

#include <message/Identifiers.h>

namespace VqTolm {

/// A parameter value of any kind. Copies are new objects that the caller owns. A refused operation changes nothing.
class CDbAllType
{
public:
    /// The results of the operations that return an int.
    static constexpr int done = 0;
    static constexpr int refused = 1;

    virtual ~CDbAllType() = default;

    /// A part of an array; a negative count reaches to its end. Null when that part is empty or not wholly inside.
    virtual CDbAllType* getDataCopy(int start, int count) const = 0;
    virtual CDbAllType* getDataCopy() const = 0;
    virtual int setData(const CDbAllType* other) = 0;
    /// Copies the content out. For an array, `length` brings the room in elements and takes back their number.
    virtual int copyData(int* length, void* target) const = 0;
    /// A copy of `other`, when that is of this kind.
    virtual CDbAllType* copyData(const CDbAllType& other) const = 0;
    virtual int getLen() const = 0;
    virtual IdEDataType getDataDataType() const = 0;
    virtual bool operator==(const CDbAllType& other) const = 0;
    virtual bool operator!=(const CDbAllType& other) const = 0;
    /// Whether the first `count` elements of `other` (negative: all) stand here at `start` (negative: are all of this).
    virtual bool compare(const CDbAllType& other, int start, int count) const = 0;
    /// Sets element `pos`, or its part `sub`, from the same element of `other`, or from its first when it is shorter.
    virtual int replace(int pos, int sub, const CDbAllType& other) = 0;
    /// Writes the first `count` elements of `other` (negative: all) at `start`, growing where needed.
    virtual int replace(const CDbAllType& other, int start, int count) = 0;

protected:
    CDbAllType() = default;
    CDbAllType(const CDbAllType&) = default;
    CDbAllType& operator=(const CDbAllType&) = default;
};

/// A value that holds data, as opposed to a descriptor.
class CDbDataType : public CDbAllType
{
public:
    virtual CDbDataType* dataCopy() const = 0;
    /// Exchanges the contents. Nothing happens for a value of another kind.
    virtual void valSwap(CDbDataType& other) = 0;
};

/// What every value class does alike. `Value` is that class; it supplies `swapContent`.
template <typename Value, IdEDataType kind>
class CDbValue : public CDbDataType
{
public:
    static constexpr IdEDataType dataDataType = kind;

    /// Null unless `other` is a value of this kind.
    static const Value* from(const CDbAllType* other)
    {
        return other && other->getDataDataType() == kind ? static_cast<const Value*>(other) : nullptr;
    }

    using CDbDataType::copyData;

    CDbAllType* getDataCopy(int, int) const override { return dataCopy(); }
    CDbAllType* getDataCopy() const final { return dataCopy(); }
    CDbDataType* dataCopy() const override { return new Value(self()); }
    CDbAllType* copyData(const CDbAllType& other) const final
    {
        return from(&other) ? new Value(*from(&other)) : nullptr;
    }
    IdEDataType getDataDataType() const final { return kind; }
    bool operator==(const CDbAllType& other) const final { return compare(other, -1, -1); }
    bool operator!=(const CDbAllType& other) const final { return !compare(other, -1, -1); }

    int setData(const CDbAllType* other) override
    {
        if (!from(other))
            return refused;
        self() = *from(other);
        return done;
    }

    void valSwap(CDbDataType& other) final
    {
        if (from(&other))
            self().swapContent(static_cast<Value&>(other));
    }

    /// Takes a copy of `source`, and moves what it held to `out`.
    void valSwap(const Value& source, Value& out)
    {
        if (this == &source || this == &out)
            return;
        Value copy(source);
        self().swapContent(copy);
        out.swapContent(copy);
    }

private:
    Value& self() { return static_cast<Value&>(*this); }
    const Value& self() const { return static_cast<const Value&>(*this); }
};

} // namespace VqTolm
