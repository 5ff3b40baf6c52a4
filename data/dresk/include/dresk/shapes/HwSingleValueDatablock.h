#pragma once

#include <dresk/shapes/HwStructDatablock.h>

namespace VqTolm {

struct HwSSingleValue
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::int32_t refCalValue;
};
static_assert(sizeof(HwSSingleValue) == 16);

/// A block that holds one adjustment value, at index 0.
class HwSingleValueDatablock : public HwStructDatablock<HwSSingleValue>
{
public:
    struct Traits
    {
        Descriptor descriptor;
        const char* heading;
        const char* name;
        int resultForBadIndex;
        const char* readBackFailureText = "store new ocxo- value failed";
    };

    std::ostream& printToStream(std::ostream& os) const override;

protected:
    HwSingleValueDatablock(const Traits& traits, std::uint32_t countMask);

    std::uint32_t count() const { return get(&Record::count) & m_countMask; }
    int value(unsigned char index) const { return index == 0 ? get(&Record::refCalValue) : 0; }
    /// -1, with an error signalled, when the value does not read back.
    int storeValue(int value, unsigned char index);

private:
    Traits m_traits;
    std::uint32_t m_countMask;
};

/// The adjustment value of a reference oscillator. Its count is one byte.
class HwOscillatorDatablock : public HwSingleValueDatablock
{
public:
    unsigned char getCount() const { return static_cast<unsigned char>(count()); }
    void setCount(unsigned char count) { set(&Record::count, count); }
    int getOcxoRefCalValue(unsigned char index) const { return value(index); }
    int setOcxoRefCalValue(int value, unsigned char index) { return storeValue(value, index); }

protected:
    explicit HwOscillatorDatablock(const Traits& traits) : HwSingleValueDatablock(traits, 0xFF) {}
};

/// A single value whose count is a whole word.
class HwAdjustmentDatablock : public HwSingleValueDatablock
{
public:
    unsigned getCount() const { return count(); }
    void setCount(unsigned count) { set(&Record::count, count); }

protected:
    explicit HwAdjustmentDatablock(const Traits& traits) : HwSingleValueDatablock(traits, 0xFFFFFFFF) {}
};

} // namespace VqTolm
