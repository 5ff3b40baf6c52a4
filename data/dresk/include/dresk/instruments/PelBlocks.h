#pragma once

#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwSingleValueDatablock.h>

// The calibration of the Pel model: attenuator and output level of the microwave IF board, and the OCXO reference.

namespace VqTolm {

/// Rows are level steps; a column belongs to the point of the same index on the table's frequency axis.
template <std::size_t Frequencies>
struct HwSPelCorrections
{
    HwSDatablockHeader header;
    std::uint32_t numberOfLevelSteps;
    std::uint32_t numberOfFreqs;
    std::int16_t values[20][Frequencies];
};

struct PelCorrectionText
{
    const char* heading;
    BlockName name;
    const char* countSeparator;
    unsigned firstLabel;
    unsigned labelStep;

    std::ostream& print(std::ostream& os, const HwDatablock& block, unsigned levelSteps, unsigned frequencies,
                        std::vector<double> values, std::size_t columns) const;
};

template <std::size_t Frequencies>
class HwPelCorrectionDatablock : public HwStructDatablock<HwSPelCorrections<Frequencies>>
{
    using Base = HwStructDatablock<HwSPelCorrections<Frequencies>>;

public:
    using Record = typename Base::Record;

    unsigned short getNumberOfLevelSteps() const
    {
        return static_cast<unsigned short>(this->get(&Record::numberOfLevelSteps));
    }
    void setNumberOfLevelSteps(unsigned short count) { this->set(&Record::numberOfLevelSteps, count); }
    unsigned short getNumberOfFreqs() const { return static_cast<unsigned short>(this->get(&Record::numberOfFreqs)); }
    void setNumberOfFreqs(unsigned short count) { this->set(&Record::numberOfFreqs, count); }
    short getCorLevelValue(unsigned char levelStep, unsigned index) const
    {
        return this->get(&Record::values, levelStep, index);
    }

    void setCorLevelValue(short value, unsigned char levelStep, unsigned index, bool updateChecksum)
    {
        if (this->put(&Record::values, value, levelStep, index) && updateChecksum)
            this->refreshChecksum();
    }

    std::ostream& printToStream(std::ostream& os) const override
    {
        return m_text.print(os, *this, getNumberOfLevelSteps(), getNumberOfFreqs(), this->numbers(&Record::values),
                            Frequencies);
    }

protected:
    HwPelCorrectionDatablock(const char* refusalText, const PelCorrectionText& text, bool stopConversionOnError)
        : Base({text.name.firstId, refusalText, Base::ShortCount | Base::ShortSecondCount | Base::ComputesChecksum},
               stopConversionOnError),
          m_text(text)
    {}

private:
    PelCorrectionText m_text;
};

/// Frequencies are stored in units of 100 Hz and delivered in Hz.
template <std::size_t Points>
class HwPelAxisDatablock : public HwListDatablock<HwSCountedList<std::uint32_t, Points>>
{
public:
    int getNumberOfFrequency() const { return static_cast<int>(this->count()); }
    void setNumberOfFrequency(unsigned count) { this->storeCount(count); }
    double getFrequencyValue(unsigned index) const { return this->hertz(index); }
    void setFrequencyValue(unsigned value, unsigned index, bool updateChecksum)
    {
        this->storeValue(value, index, updateChecksum);
    }

protected:
    using HwPelAxisDatablock::HwListDatablock::HwListDatablock;
};

using HwSDatablockPelAttCalDat = HwSPelCorrections<200>;
static_assert(sizeof(HwSDatablockPelAttCalDat) == 8016);

class HwDatablockPelAttCalDat : public HwPelCorrectionDatablock<200>
{
public:
    explicit HwDatablockPelAttCalDat(bool stopConversionOnError = true);
};

using HwSDatablockPelAttCalDatSe = HwSPelCorrections<500>;
static_assert(sizeof(HwSDatablockPelAttCalDatSe) == 20016);

class HwDatablockPelAttCalDatSe : public HwPelCorrectionDatablock<500>
{
public:
    explicit HwDatablockPelAttCalDatSe(bool stopConversionOnError = true);
};

using HwSDatablockPelMwIfExtLevCalData = HwSPelCorrections<1500>;
static_assert(sizeof(HwSDatablockPelMwIfExtLevCalData) == 60016);

class HwDatablockPelMwIfExtLevCalData : public HwPelCorrectionDatablock<1500>
{
public:
    explicit HwDatablockPelMwIfExtLevCalData(bool stopConversionOnError = true);
};

using HwSDatablockPelMwIfExtLevCalDataRelCorr = HwSPelCorrections<1500>;
static_assert(sizeof(HwSDatablockPelMwIfExtLevCalDataRelCorr) == 60016);

class HwDatablockPelMwIfExtLevCalDataRelCorr : public HwPelCorrectionDatablock<1500>
{
public:
    explicit HwDatablockPelMwIfExtLevCalDataRelCorr(bool stopConversionOnError = true);

    unsigned short getNumberOfRelCorrValues() const { return getNumberOfFreqs(); }
    void setNumberOfRelCorrValues(unsigned short count) { setNumberOfFreqs(count); }
};

using HwSDatablockPelAttCalDatFreq = HwSCountedList<std::uint32_t, 200>;
static_assert(sizeof(HwSDatablockPelAttCalDatFreq) == 812);

class HwDatablockPelAttCalDatFreq : public HwPelAxisDatablock<200>
{
public:
    explicit HwDatablockPelAttCalDatFreq(bool stopConversionOnError = true);
};

using HwSDatablockPelAttCalDatFreqSe = HwSCountedList<std::uint32_t, 500>;
static_assert(sizeof(HwSDatablockPelAttCalDatFreqSe) == 2012);

class HwDatablockPelAttCalDatFreqSe : public HwPelAxisDatablock<500>
{
public:
    explicit HwDatablockPelAttCalDatFreqSe(bool stopConversionOnError = true);
};

using HwSDatablockPelMwIfExtLevCalDataFreq = HwSCountedList<std::uint32_t, 1500>;
static_assert(sizeof(HwSDatablockPelMwIfExtLevCalDataFreq) == 6012);

class HwDatablockPelMwIfExtLevCalDataFreq : public HwPelAxisDatablock<1500>
{
public:
    explicit HwDatablockPelMwIfExtLevCalDataFreq(bool stopConversionOnError = true);
};

using HwSDatablockPelMwIfExtLevCalDataAbsCorr = HwSCountedList<std::int16_t, 1500>;
static_assert(sizeof(HwSDatablockPelMwIfExtLevCalDataAbsCorr) == 3012);

/// Corrections in 1/100 dBm.
class HwDatablockPelMwIfExtLevCalDataAbsCorr : public HwStructDatablock<HwSDatablockPelMwIfExtLevCalDataAbsCorr>
{
public:
    explicit HwDatablockPelMwIfExtLevCalDataAbsCorr(bool stopConversionOnError = true);

    int getNumberOfAbsCorr() const { return static_cast<int>(get(&Record::count)); }
    void setNumberOfAbsCorr(unsigned count) { set(&Record::count, count); }
    short getAbsCorrValue(unsigned index) const { return get(&Record::values, index); }
    void setAbsCorrValue(short value, unsigned index, bool updateChecksum);

    std::ostream& printToStream(std::ostream& os) const override;
};

using HwSDatablockPelOcxoRefCalValue = HwSSingleValue;

class HwDatablockPelOcxoRefCalValue : public HwOscillatorDatablock
{
public:
    HwDatablockPelOcxoRefCalValue();
};

} // namespace VqTolm
