/*
 * Holds the maximum power per operating state, the frequency table, and the attenuator and DA
 * values for IQ option 6. Two constants set the array lengths, so the records agree on 32
 * operating states and 70 frequency points. Values are narrower in the records than in several
 * setters, which cast before they store.
 */
#pragma once

#include <dresk/shapes/HwListDatablock.h>

// The calibration of IQ option 6. "Bz" stands for Betriebszustand, an operating state.

namespace VqTolm {

constexpr std::uint32_t iqOp6OperatingStates = 32;
constexpr std::uint32_t iqOp6FrequencyPoints = 70;

struct HwSDatablockIqOp6PmaxBz
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::int8_t pmaxBz[iqOp6OperatingStates];
};
static_assert(sizeof(HwSDatablockIqOp6PmaxBz) == 44);

class HwDatablockIqOp6PmaxBz : public HwStructDatablock<HwSDatablockIqOp6PmaxBz>
{
public:
    HwDatablockIqOp6PmaxBz();

    int getNumberOfPmax() const { return static_cast<int>(get(&Record::count)); }
    void setCount(unsigned short count) { set(&Record::count, count); }
    short getPmaxBz(unsigned char index) const { return get(&Record::pmaxBz, index); }
    // The record keeps 8 bits, so the value should lie between -128 and 127; 200 would be stored
    // as -56.
    void setPmaxBz(short value, unsigned char index) { set(&Record::pmaxBz, static_cast<std::int8_t>(value), index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockIqOp6CalibDataFreq
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint16_t frequency[iqOp6FrequencyPoints];
};
static_assert(sizeof(HwSDatablockIqOp6CalibDataFreq) == 152);

/// Frequencies are stored in MHz and delivered in Hz.
class HwDatablockIqOp6CalibDataFreq
    : public HwListDatablock<HwSDatablockIqOp6CalibDataFreq, &HwSDatablockIqOp6CalibDataFreq::frequency>
{
public:
    HwDatablockIqOp6CalibDataFreq();

    int getNumberOfFrequency() const { return static_cast<int>(count()); }
    void setCount(unsigned short count) { storeCount(count); }
    // The result is a double because Hz values outgrow 32 bits: a stored 2400 is delivered as
    // 2400000000, beyond a signed int. The setter takes MHz, so a value read here cannot be passed
    // back to it.
    double getFrequencyValue(unsigned char index) const { return hertz(index); }
    void setFrequencyValue(unsigned short value, unsigned char index) { storeValue(value, index); }
};

struct HwSDatablockIqOp6CalibData
{
    HwSDatablockHeader header;
    std::int8_t levAtt_20[iqOp6FrequencyPoints];
    std::int8_t levAtt_40[iqOp6FrequencyPoints];
    // The operating state comes first, then the point: state 3, point 40 is element 3 * 70 + 40 =
    // 250.
    std::uint16_t daValueBz[iqOp6OperatingStates][iqOp6FrequencyPoints];
};
static_assert(sizeof(HwSDatablockIqOp6CalibData) == 4628);

class HwDatablockIqOp6CalibData : public HwStructDatablock<HwSDatablockIqOp6CalibData>
{
public:
    HwDatablockIqOp6CalibData();

    // Convert the result to int before writing it to a stream, which would print a char as a
    // character.
    char getLevAtt_20(unsigned char point) const { return get(&Record::levAtt_20, point); }
    // The parameter is unsigned but the stored byte is signed: -5 arrives as 65531, and the cast
    // to 8 bits makes it -5 again.
    void setLevAtt_20(unsigned short value, unsigned char point)
    {
        set(&Record::levAtt_20, static_cast<std::int8_t>(value), point);
    }
    char getLevAtt_40(unsigned char point) const { return get(&Record::levAtt_40, point); }
    void setLevAtt_40(unsigned short value, unsigned char point)
    {
        set(&Record::levAtt_40, static_cast<std::int8_t>(value), point);
    }
    unsigned short getDaValueBz(unsigned char bz, unsigned char point) const
    {
        return get(&Record::daValueBz, bz, point);
    }
    void setDaValueBz(unsigned short value, unsigned char bz, unsigned char point)
    {
        set(&Record::daValueBz, value, bz, point);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
