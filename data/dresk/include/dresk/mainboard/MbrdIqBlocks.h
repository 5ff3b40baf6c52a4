#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>
#include <dresk/shapes/HwListDatablock.h>

// The calibration of the I/Q modulator of each RF path: imbalance, frequency response and input values.

namespace VqTolm {

using HwSDatablockMbrdIqImbalanceRfFreq = HwSCountedList<std::uint32_t, 600>;
static_assert(sizeof(HwSDatablockMbrdIqImbalanceRfFreq) == 2412);

/// In MHz.
class HwDatablockMbrdIqImbalanceRfFreq : public HwListDatablock<HwSDatablockMbrdIqImbalanceRfFreq>
{
public:
    HwDatablockMbrdIqImbalanceRfFreq(int instance, bool stopConversionOnError);

    unsigned getNumberOfIqImbalanceRfFreq() const { return count(); }
    void setNumberOfIqImbalanceRfFreq(unsigned count) { storeCount(count); }
    unsigned getIqImbalanceRfFreq(unsigned index) const { return value(index); }
    void setIqImbalanceRfFreq(unsigned value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdIqImbalanceRfEvenAmp = HwSCountedList<std::int16_t, 600>;
static_assert(sizeof(HwSDatablockMbrdIqImbalanceRfEvenAmp) == 1212);

/// In 1/10000.
class HwDatablockMbrdIqImbalanceRfEvenAmp : public HwListDatablock<HwSDatablockMbrdIqImbalanceRfEvenAmp>
{
public:
    HwDatablockMbrdIqImbalanceRfEvenAmp(int instance, bool stopConversionOnError);

    unsigned getNumberOfIqImbalanceRfEvenAmp() const { return count(); }
    void setNumberOfIqImbalanceRfEvenAmp(unsigned count) { storeCount(count); }
    short getIqImbalanceRfEvenAmp(unsigned index) const { return value(index); }
    void setIqImbalanceRfEvenAmp(short value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdIqImbalanceRfEvenPh = HwSCountedList<std::int16_t, 600>;
static_assert(sizeof(HwSDatablockMbrdIqImbalanceRfEvenPh) == 1212);

/// In 1/100.
class HwDatablockMbrdIqImbalanceRfEvenPh : public HwListDatablock<HwSDatablockMbrdIqImbalanceRfEvenPh>
{
public:
    HwDatablockMbrdIqImbalanceRfEvenPh(int instance, bool stopConversionOnError);

    unsigned getNumberOfIqImbalanceRfEvenPh() const { return count(); }
    void setNumberOfIqImbalanceRfEvenPh(unsigned count) { storeCount(count); }
    short getIqImbalanceRfEvenPh(unsigned index) const { return value(index); }
    void setIqImbalanceRfEvenPh(short value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdIqImbalanceRfOddAmp = HwSCountedList<std::int16_t, 600>;
static_assert(sizeof(HwSDatablockMbrdIqImbalanceRfOddAmp) == 1212);

/// In 1/10000.
class HwDatablockMbrdIqImbalanceRfOddAmp : public HwListDatablock<HwSDatablockMbrdIqImbalanceRfOddAmp>
{
public:
    HwDatablockMbrdIqImbalanceRfOddAmp(int instance, bool stopConversionOnError);

    unsigned getNumberOfIqImbalanceRfOddAmp() const { return count(); }
    void setNumberOfIqImbalanceRfOddAmp(unsigned count) { storeCount(count); }
    short getIqImbalanceRfOddAmp(unsigned index) const { return value(index); }
    void setIqImbalanceRfOddAmp(short value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdIqImbalanceRfOddPh = HwSCountedList<std::int16_t, 600>;
static_assert(sizeof(HwSDatablockMbrdIqImbalanceRfOddPh) == 1212);

/// In 1/100.
class HwDatablockMbrdIqImbalanceRfOddPh : public HwListDatablock<HwSDatablockMbrdIqImbalanceRfOddPh>
{
public:
    HwDatablockMbrdIqImbalanceRfOddPh(int instance, bool stopConversionOnError);

    unsigned getNumberOfIqImbalanceRfOddPh() const { return count(); }
    /// A count above the capacity is ignored, also in a record.
    void setNumberOfIqImbalanceRfOddPh(unsigned count)
    {
        if (count <= capacity)
            storeCount(count);
    }
    short getIqImbalanceRfOddPh(unsigned index) const { return value(index); }
    void setIqImbalanceRfOddPh(short value, unsigned index) { storeValue(value, index); }

    int setBlock(const Record* record) { return takeRecord(record, record->count <= capacity ? 0U : KeepsCount); }
};

using HwSDatablockMbrdRfResponseIoPepInfo = HwSCountedList<std::uint32_t, 20>;
static_assert(sizeof(HwSDatablockMbrdRfResponseIoPepInfo) == 92);

/// In 1/100 dB.
class HwDatablockMbrdRfResponseIoPepInfo : public HwListDatablock<HwSDatablockMbrdRfResponseIoPepInfo>
{
public:
    HwDatablockMbrdRfResponseIoPepInfo(int instance, bool stopConversionOnError);

    unsigned getCountOfIoPepInfoValues() const { return count(); }
    void setCountOfIoPepInfoValues(unsigned count) { storeCount(count); }
    unsigned getIoPepInfoValue(unsigned index) const { return value(index); }
    void setIoPepInfoValue(unsigned value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdRfResponseBbFreq = HwSCountedList<std::int32_t, 100>;
static_assert(sizeof(HwSDatablockMbrdRfResponseBbFreq) == 412);

/// In kHz.
class HwDatablockMbrdRfResponseBbFreq : public HwListDatablock<HwSDatablockMbrdRfResponseBbFreq>
{
public:
    HwDatablockMbrdRfResponseBbFreq(int instance, bool stopConversionOnError);

    unsigned getNumberOfFrequency() const { return count(); }
    void setNumberOfFrequency(unsigned count) { storeCount(count); }
    int getFrequencyValue(unsigned index) const { return value(index); }
    void setFrequencyValue(int value, unsigned index) { storeValue(value, index); }
};

using HwSDatablockMbrdRfResponseAttFreq = HwSCountedList<std::uint32_t, 200>;
static_assert(sizeof(HwSDatablockMbrdRfResponseAttFreq) == 812);

/// In MHz.
class HwDatablockMbrdRfResponseAttFreq : public HwListDatablock<HwSDatablockMbrdRfResponseAttFreq>
{
public:
    HwDatablockMbrdRfResponseAttFreq(int instance, bool stopConversionOnError);

    unsigned getNumberOfFrequency() const { return count(); }
    void setNumberOfFrequency(unsigned count) { storeCount(count); }
    unsigned getFrequencyValue(unsigned index) const { return value(index); }
    void setFrequencyValue(unsigned value, unsigned index) { storeValue(value, index); }
};

struct HwSAttPolynomValues
{
    std::int16_t coefficients[4]; ///< in 1/10000
};
static_assert(sizeof(HwSAttPolynomValues) == 8);

struct HwSDatablockMbrdRfResponseAttAmpl
{
    HwSDatablockHeader header;
    std::uint32_t count;
    HwSAttPolynomValues values[6][200]; ///< by attenuator setting and frequency point
};
static_assert(sizeof(HwSDatablockMbrdRfResponseAttAmpl) == 9612);

class HwDatablockMbrdRfResponseAttAmpl : public HwStructDatablock<HwSDatablockMbrdRfResponseAttAmpl>
{
public:
    HwDatablockMbrdRfResponseAttAmpl(int instance, bool stopConversionOnError);

    unsigned getNumberOfRfRespAttFreqs() const { return get(&Record::count); }
    void setNumberOfRfRespAttFreqs(unsigned value) { set(&Record::count, value); }
    HwSAttPolynomValues getCorLevelValue(unsigned char att, unsigned index) const
    {
        return get(&Record::values, att, index);
    }
    void setCorLevelValue(const HwSAttPolynomValues& value, unsigned char att, unsigned index)
    {
        set(&Record::values, value, att, index);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

constexpr unsigned mbrdLowpassFilters = 9;
constexpr unsigned mbrdLowpassPoints = 150;

struct HwSDatablockMbrdRfResponseLpFreq
{
    HwSDatablockHeader header;
    std::uint32_t count[mbrdLowpassFilters];
    std::uint32_t frequency[mbrdLowpassFilters][mbrdLowpassPoints]; ///< MHz
};
static_assert(sizeof(HwSDatablockMbrdRfResponseLpFreq) == 5444);

class HwDatablockMbrdRfResponseLpFreq : public HwStructDatablock<HwSDatablockMbrdRfResponseLpFreq>
{
public:
    HwDatablockMbrdRfResponseLpFreq(int instance, bool stopConversionOnError);

    unsigned getNumberOfFreqCount(unsigned lp) const { return get(&Record::count, lp); }
    void setNumberOfFreqCount(unsigned value, unsigned lp) { set(&Record::count, value, lp); }
    unsigned getFrequencyValue(unsigned lp, unsigned index) const { return get(&Record::frequency, lp, index); }
    void setFrequencyValue(unsigned value, unsigned char lp, unsigned index)
    {
        set(&Record::frequency, value, lp, index);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSPolynomValues
{
    std::int8_t coefficients[4];
};
static_assert(sizeof(HwSPolynomValues) == 4);

struct HwSLowpassPolynomials
{
    HwSDatablockHeader header;
    std::uint32_t count[mbrdLowpassFilters];
    HwSPolynomValues values[mbrdLowpassFilters][4][mbrdLowpassPoints]; ///< by filter, IQ-PEP level and point
};
static_assert(sizeof(HwSLowpassPolynomials) == 21644);

class HwMbrdLowpassDatablock : public HwStructDatablock<HwSLowpassPolynomials>
{
public:
    unsigned getNumberOfFreqCount(unsigned lp) const { return get(&Record::count, lp); }
    void setNumberOfFreqCount(unsigned value, unsigned lp) { set(&Record::count, value, lp); }

protected:
    using HwStructDatablock::HwStructDatablock;

    std::ostream& print(std::ostream& os, const char* heading, const char* name, const char* filterHeading,
                        char kind) const;
};

using HwSDatablockMbrdRfResponseLpAmp = HwSLowpassPolynomials;

class HwDatablockMbrdRfResponseLpAmp : public HwMbrdLowpassDatablock
{
public:
    HwDatablockMbrdRfResponseLpAmp(int instance, bool stopConversionOnError);

    HwSPolynomValues getCorAmplValue(unsigned char lp, unsigned char iqpep, unsigned index) const
    {
        return get(&Record::values, lp, iqpep, index);
    }
    void setCorAmplValue(const HwSPolynomValues& value, unsigned char lp, unsigned char iqpep, unsigned index)
    {
        set(&Record::values, value, lp, iqpep, index);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

using HwSDatablockMbrdRfResponseLpPh = HwSLowpassPolynomials;

class HwDatablockMbrdRfResponseLpPh : public HwMbrdLowpassDatablock
{
public:
    HwDatablockMbrdRfResponseLpPh(int instance, bool stopConversionOnError);

    HwSPolynomValues getCorPhaseValue(unsigned char lp, unsigned char iqpep, unsigned index) const
    {
        return get(&Record::values, lp, iqpep, index);
    }
    void setCorPhaseValue(const HwSPolynomValues& value, unsigned char lp, unsigned char iqpep, unsigned index)
    {
        set(&Record::values, value, lp, iqpep, index);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockMbrdIqInputA : public HwDatablockBaseTemplate<int, int, 10, 1>
{
public:
    explicit HwDatablockMbrdIqInputA(bool stopConversionOnError)
        : HwDatablockBaseTemplate("IQ_INPUT_A", 14801, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockMbrdIqInputB : public HwDatablockBaseTemplate<int, int, 10, 1>
{
public:
    explicit HwDatablockMbrdIqInputB(bool stopConversionOnError)
        : HwDatablockBaseTemplate("IQ_INPUT_B", 14802, 0, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
