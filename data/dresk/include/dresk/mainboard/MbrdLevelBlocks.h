#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>
#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwStepTableDatablock.h>

// The external level calibration of each RF path. "2Edition" is only part of a name: these are old-style blocks.

namespace VqTolm {

/// Frequencies are stored in units of 10 Hz and delivered in Hz.
template <std::size_t Points>
class HwMbrdAxisDatablock : public HwListDatablock<HwSCountedList<std::uint32_t, Points>>
{
public:
    int getNumberOfFrequency() const { return static_cast<int>(this->count()); }
    void setNumberOfFrequency(unsigned count) { this->storeCount(count); }
    double getFrequencyValue(unsigned index) const { return this->hertz(index); }
    void setFrequencyValue(unsigned value, unsigned index) { this->storeValue(value, index); }

protected:
    using HwMbrdAxisDatablock::HwListDatablock::HwListDatablock;
};

template <std::size_t Steps, std::size_t Points>
class HwMbrdLevelDatablock : public HwStepTableDatablock<HwSStepTable<std::int16_t, Steps, Points>>
{
public:
    unsigned short getNumberOfLevelSteps() const { return this->stepCount(); }
    void setNumberOfLevelSteps(unsigned short count) { this->storeStepCount(count); }
    short getCorLevelValue(unsigned char level, unsigned index) const { return this->value(level, index); }
    void setCorLevelValue(short value, unsigned char level, unsigned index) { this->storeValue(value, level, index); }

protected:
    using HwMbrdLevelDatablock::HwStepTableDatablock::HwStepTableDatablock;
};

using HwSDatablockMbrdExtLevCalDataFreq = HwSCountedList<std::uint32_t, 260>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalDataFreq) == 1052);

class HwDatablockMbrdExtLevCalDataFreq : public HwMbrdAxisDatablock<260>
{
public:
    HwDatablockMbrdExtLevCalDataFreq(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalData = HwSStepTable<std::int16_t, 7, 260>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalData) == 3652);

class HwDatablockMbrdExtLevCalData : public HwMbrdLevelDatablock<7, 260>
{
public:
    HwDatablockMbrdExtLevCalData(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalDataFreq_Enh = HwSCountedList<std::uint32_t, 500>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalDataFreq_Enh) == 2012);

class HwDatablockMbrdExtLevCalDataFreq_Enh : public HwMbrdAxisDatablock<500>
{
public:
    HwDatablockMbrdExtLevCalDataFreq_Enh(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalData_Enh = HwSStepTable<std::int16_t, 7, 500>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalData_Enh) == 7012);

class HwDatablockMbrdExtLevCalData_Enh : public HwMbrdLevelDatablock<7, 500>
{
public:
    HwDatablockMbrdExtLevCalData_Enh(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalDataFreq2Edition = HwSCountedList<std::uint32_t, 260>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalDataFreq2Edition) == 1052);

class HwDatablockMbrdExtLevCalDataFreq2Edition : public HwMbrdAxisDatablock<260>
{
public:
    HwDatablockMbrdExtLevCalDataFreq2Edition(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalData2Edition = HwSStepTable<std::int16_t, 7, 260>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalData2Edition) == 3652);

class HwDatablockMbrdExtLevCalData2Edition : public HwMbrdLevelDatablock<7, 260>
{
public:
    HwDatablockMbrdExtLevCalData2Edition(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalDataFreq2Edition_Enh = HwSCountedList<std::uint32_t, 500>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalDataFreq2Edition_Enh) == 2012);

class HwDatablockMbrdExtLevCalDataFreq2Edition_Enh : public HwMbrdAxisDatablock<500>
{
public:
    HwDatablockMbrdExtLevCalDataFreq2Edition_Enh(int instance, bool stopConversionOnError);
};

using HwSDatablockMbrdExtLevCalData2Edition_Enh = HwSStepTable<std::int16_t, 13, 500>;
static_assert(sizeof(HwSDatablockMbrdExtLevCalData2Edition_Enh) == 13012);

/// With a size of 13012 it has 13 level steps. With any other, it and its records end after 7 steps, at 7012 bytes.
class HwDatablockMbrdExtLevCalData2Edition_Enh : public HwMbrdLevelDatablock<13, 500>
{
public:
    HwDatablockMbrdExtLevCalData2Edition_Enh(int instance, bool stopConversionOnError, int size);
};

class HwDatablockMbrdExtCalUserFreqA : public HwDatablockBaseTemplate<unsigned, double, 600, 1>
{
public:
    explicit HwDatablockMbrdExtCalUserFreqA(bool stopConversionOnError)
        : HwDatablockBaseTemplate("EXT_CAL_USER_FREQ_A", 14803, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockMbrdExtCalUserFreqB : public HwDatablockBaseTemplate<unsigned, double, 600, 1>
{
public:
    explicit HwDatablockMbrdExtCalUserFreqB(bool stopConversionOnError)
        : HwDatablockBaseTemplate("EXT_CAL_USER_FREQ_B", 14804, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockMbrdExtCalUserDataA : public HwDatablockBaseTemplateExtended<short, int, 10, 13, 600>
{
public:
    explicit HwDatablockMbrdExtCalUserDataA(bool stopConversionOnError)
        : HwDatablockBaseTemplateExtended("EXT_CAL_USER_DATA_A", 14805, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockMbrdExtCalUserDataB : public HwDatablockBaseTemplateExtended<short, int, 10, 13, 600>
{
public:
    explicit HwDatablockMbrdExtCalUserDataB(bool stopConversionOnError)
        : HwDatablockBaseTemplateExtended("EXT_CAL_USER_DATA_B", 14806, 0, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
