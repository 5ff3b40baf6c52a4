/*
 * Gives named, typed access to the correction lists of the DAC board, each a record of a header, a
 * count and a fixed array of 26 values, or 2 for dt. The classes add little to HwListDatablock:
 * their setters end in storeCount and storeValue, their getters in count and value. Two bases
 * placed in between alter that path, one for counts beyond the array, the other for the sign of
 * the imbalance phases. The base a list derives from therefore decides how it treats a large count
 * and whether a value comes back as it was set.
 */
#pragma once

#include <dresk/shapes/HwListDatablock.h>

// The frequency response and IQ imbalance of the DAC board. Frequencies are in Hz, amplitudes in 1/10000, phases in
// 1/100 and dt in 1e-12.

namespace VqTolm {

/// A list that ignores a count above its capacity, also in a record. A negative one is stored.
template <typename Record>
class HwDacbLimitedDatablock : public HwListDatablock<Record>
{
public:
    // The count is read here before the base sees the record, so the pointer must not be null.
    int setBlock(const Record* record)
    {
        // With 26 slots, a record that says 26 is taken with flag 0, and one that says 27 with
        // KeepsCount, so that its count is not adopted. The cast to int makes a count of
        // 0xFFFFFFFF read as -1, which passes as a fitting one.
        return this->takeRecord(record, fits(static_cast<int>(record->count)) ? 0U : HwStructDatablockBase::KeepsCount);
    }

protected:
    using HwListDatablock<Record>::HwListDatablock;

    // The count setters of the derived classes find this version before the base's. A refused
    // count leaves the former one in place and is not reported: after 10, a call with 27 still
    // leaves 10.
    void storeCount(int count)
    {
        // The qualified name reaches the base's version; the bare name would call this function
        // again without end.
        if (fits(count))
            HwListDatablock<Record>::storeCount(count);
    }

private:
    // The comparison has to stay signed. If the capacity were left unsigned, -1 would be converted
    // to a huge number and refused, while here it is below 26 and passes.
    static bool fits(int count) { return count <= static_cast<int>(HwListDatablock<Record>::capacity); }
};

/// The imbalance phases are stored and dumped as they are set, and delivered with the opposite sign.
class HwDacbPhaseDatablock : public HwListDatablock<HwSCountedList<std::int16_t, 26>>
{
public:
    // Goes through phase() and negates its result, so the two signs cancel: a stored 250 is
    // delivered as -250 and dumped as 250.
    std::ostream& printToStream(std::ostream& os) const override
    {
        // The dump undoes the getter's sign in 32 bits, which turns -32768 into 32768.
        std::vector<double> values(capacity);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = -phase(i);
        // The vector covers the full capacity whatever the count is, so the count is handed over
        // separately.
        return text().print(os, *this, count(), std::move(values));
    }

protected:
    using HwListDatablock::HwListDatablock;

    // The negation is done in int and then cut back to 16 bits. That flips every value but two: 0
    // stays 0, and -32768 becomes 32768, which does not fit a short and wraps back to -32768.
    short phase(std::size_t index) const { return static_cast<short>(-value(index)); }
};

using HwSDatablockDacbFrequencyCompFreq = HwSCountedList<std::int32_t, 26>;
// The record is a binary layout: 8 bytes of header, 4 of count and 26 * 4 of values make 116.
// Another length or value type changes the size and stops the build here.
static_assert(sizeof(HwSDatablockDacbFrequencyCompFreq) == 116);

class HwDatablockDacbFrequencyCompFreq : public HwListDatablock<HwSDatablockDacbFrequencyCompFreq>
{
public:
    explicit HwDatablockDacbFrequencyCompFreq(bool stopConversionOnError = true);

    int getNumberOfCompFreq() const { return static_cast<int>(count()); }
    void setNumberOfcompFreq(int count) { storeCount(count); }
    int getCompFreq(int index) const { return value(index); }
    void setCompFreq(int value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompAmp = HwSCountedList<std::int16_t, 26>;
// The 26-value 16-bit aliases in this header all name one type, so the compiler accepts an
// amplitude record where a phase record is meant, and functions cannot be overloaded on them.
static_assert(sizeof(HwSDatablockDacbFrequencyCompAmp) == 64);

// In units of 1/10000 a stored 10000 means 1.0, and the 16-bit range ends at 3.2767.
class HwDatablockDacbFrequencyCompAmp : public HwListDatablock<HwSDatablockDacbFrequencyCompAmp>
{
public:
    explicit HwDatablockDacbFrequencyCompAmp(bool stopConversionOnError = true);

    int getNumberOfCompAmp() const { return static_cast<int>(count()); }
    void setNumberOfcompAmp(int count) { storeCount(count); }
    short getCompAmp(int index) const { return value(index); }
    void setCompAmp(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompPh = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbFrequencyCompPh) == 64);

// The phases of the frequency response keep their sign on the way out, unlike the imbalance
// phases, because this class derives from the plain list.
class HwDatablockDacbFrequencyCompPh : public HwListDatablock<HwSDatablockDacbFrequencyCompPh>
{
public:
    explicit HwDatablockDacbFrequencyCompPh(bool stopConversionOnError = true);

    int getNumberOfCompPh() const { return static_cast<int>(count()); }
    void setNumberOfCompPh(int count) { storeCount(count); }
    short getCompPh(int index) const { return value(index); }
    void setCompPh(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompDt = HwSCountedList<std::int16_t, 2>;
static_assert(sizeof(HwSDatablockDacbFrequencyCompDt) == 16);

// Holds two values instead of 26, so indices are 0 and 1. A stored 150 means 150e-12, and the
// 16-bit range ends at 32767e-12.
class HwDatablockDacbFrequencyCompDt : public HwListDatablock<HwSDatablockDacbFrequencyCompDt>
{
public:
    explicit HwDatablockDacbFrequencyCompDt(bool stopConversionOnError = true);

    int getNumberOfCompDt() const { return static_cast<int>(count()); }
    void setNumberOfCompDt(int count) { storeCount(count); }
    short getCompDt(int index) const { return value(index); }
    void setCompDt(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceFreq = HwSCountedList<std::int32_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceFreq) == 116);

// Of the imbalance lists for amplitude, phase and frequency that are not marked as rear or swap,
// this is the one with the capacity check on its count.
class HwDatablockDacbIqImbalanceFreq : public HwDacbLimitedDatablock<HwSDatablockDacbIqImbalanceFreq>
{
public:
    explicit HwDatablockDacbIqImbalanceFreq(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceFreq() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalanceFreq(int count) { storeCount(count); }
    int getIqImbalanceFreq(int index) const { return value(index); }
    void setIqImbalanceFreq(int value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceAmp = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceAmp) == 64);

class HwDatablockDacbIqImbalanceAmp : public HwListDatablock<HwSDatablockDacbIqImbalanceAmp>
{
public:
    explicit HwDatablockDacbIqImbalanceAmp(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceAmp() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalanceAmp(int count) { storeCount(count); }
    short getIqImbalanceAmp(int index) const { return value(index); }
    void setIqImbalanceAmp(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalancePh = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalancePh) == 64);

// The base names its record type itself instead of using the alias above. A change to the alias
// alone would not reach this class; both have to be changed together.
class HwDatablockDacbIqImbalancePh : public HwDacbPhaseDatablock
{
public:
    explicit HwDatablockDacbIqImbalancePh(bool stopConversionOnError = true);

    int getNumberOfIqImbalancePh() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalancePh(int count) { storeCount(count); }
    // Not the inverse of the setter: after setIqImbalancePh(250, 0) this returns -250 for index 0.
    // Copying a list by getter and setter would flip the signs.
    short getIqImbalancePh(int index) const { return phase(index); }
    void setIqImbalancePh(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceSwapAmp = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceSwapAmp) == 64);

class HwDatablockDacbIqImbalanceSwapAmp : public HwListDatablock<HwSDatablockDacbIqImbalanceSwapAmp>
{
public:
    explicit HwDatablockDacbIqImbalanceSwapAmp(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceSwapAmp() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalanceSwapAmp(int count) { storeCount(count); }
    short getIqImbalanceSwapAmp(int index) const { return value(index); }
    void setIqImbalanceSwapAmp(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceSwapPh = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceSwapPh) == 64);

class HwDatablockDacbIqImbalanceSwapPh : public HwDacbPhaseDatablock
{
public:
    explicit HwDatablockDacbIqImbalanceSwapPh(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceSwapPh() const { return static_cast<int>(count()); }
    // The cast keeps the low 16 bits before the count is stored, which the other count setters
    // here do not do: -1 arrives as 65535 and 65537 as 1.
    void setNumberOfIqImbalanceSwapPh(int count) { storeCount(static_cast<std::uint16_t>(count)); }
    short getIqImbalanceSwapPh(int index) const { return phase(index); }
    void setIqImbalanceSwapPh(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompAmpRear = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbFrequencyCompAmpRear) == 64);

class HwDatablockDacbFrequencyCompAmpRear : public HwDacbLimitedDatablock<HwSDatablockDacbFrequencyCompAmpRear>
{
public:
    explicit HwDatablockDacbFrequencyCompAmpRear(bool stopConversionOnError = true);

    int getNumberOfCompAmpRear() const { return static_cast<int>(count()); }
    void setNumberOfcompAmpRear(int count) { storeCount(count); }
    short getCompAmpRear(int index) const { return value(index); }
    void setCompAmpRear(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompPhRear = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbFrequencyCompPhRear) == 64);

// Combines the capacity check on the count with unchanged signs; the rear imbalance phases further
// down do the opposite, with no such check and a flipped sign.
class HwDatablockDacbFrequencyCompPhRear : public HwDacbLimitedDatablock<HwSDatablockDacbFrequencyCompPhRear>
{
public:
    explicit HwDatablockDacbFrequencyCompPhRear(bool stopConversionOnError = true);

    int getNumberOfCompPhRear() const { return static_cast<int>(count()); }
    void setNumberOfCompPhRear(int count) { storeCount(count); }
    short getCompPhRear(int index) const { return value(index); }
    void setCompPhRear(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbFrequencyCompDtRear = HwSCountedList<std::int16_t, 2>;
static_assert(sizeof(HwSDatablockDacbFrequencyCompDtRear) == 16);

class HwDatablockDacbFrequencyCompDtRear : public HwListDatablock<HwSDatablockDacbFrequencyCompDtRear>
{
public:
    explicit HwDatablockDacbFrequencyCompDtRear(bool stopConversionOnError = true);

    int getNumberOfCompDtRear() const { return static_cast<int>(count()); }
    void setNumberOfCompDtRear(int count) { storeCount(count); }
    short getCompDtRear(int index) const { return value(index); }
    void setCompDtRear(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceRearAmp = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceRearAmp) == 64);

class HwDatablockDacbIqImbalanceRearAmp : public HwDacbLimitedDatablock<HwSDatablockDacbIqImbalanceRearAmp>
{
public:
    explicit HwDatablockDacbIqImbalanceRearAmp(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceRearAmp() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalanceRearAmp(int count) { storeCount(count); }
    short getIqImbalanceRearAmp(int index) const { return value(index); }
    void setIqImbalanceRearAmp(short value, int index) { storeValue(value, index); }
};

using HwSDatablockDacbIqImbalanceRearPh = HwSCountedList<std::int16_t, 26>;
static_assert(sizeof(HwSDatablockDacbIqImbalanceRearPh) == 64);

class HwDatablockDacbIqImbalanceRearPh : public HwDacbPhaseDatablock
{
public:
    explicit HwDatablockDacbIqImbalanceRearPh(bool stopConversionOnError = true);

    int getNumberOfIqImbalanceRearPh() const { return static_cast<int>(count()); }
    void setNumberOfIqImbalanceRearPh(int count) { storeCount(count); }
    short getIqImbalanceRearPh(int index) const { return phase(index); }
    void setIqImbalanceRearPh(short value, int index) { storeValue(value, index); }
};

} // namespace VqTolm
