#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>
#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwStepTableDatablock.h>

// The calibration and the switching counters of the step attenuators.

namespace VqTolm {

constexpr std::size_t attenuatorSteps = 27;
constexpr std::size_t attenuatorPoints = 150;

struct HwSAttenuatorAxis
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::int32_t frequency[attenuatorPoints]; ///< in units of 10 Hz
};
static_assert(sizeof(HwSAttenuatorAxis) == 612);

class HwAttenuatorAxisDatablock : public HwListDatablock<HwSAttenuatorAxis, &HwSAttenuatorAxis::frequency>
{
public:
    int getNumberOfFreqValues() const { return static_cast<int>(count()); }
    void setNumberOfFreqValues(int count) { storeCount(count); }
    int getFrequencyValue(int index) const { return value(index); }
    void setFrequencyValue(int value, int index) { storeValue(value, index); }

protected:
    using HwListDatablock::HwListDatablock;
};

struct HwSAttenuatorCorrections
{
    HwSDatablockHeader header;
    std::int16_t attenuation[attenuatorSteps][attenuatorPoints]; ///< in 1/100 dB
};
static_assert(sizeof(HwSAttenuatorCorrections) == 8108);

class HwAttenuatorCorrectionDatablock : public HwStructDatablock<HwSAttenuatorCorrections>
{
public:
    short getAttenuationValue(int step, int point) const { return get(&Record::attenuation, step, point); }
    void setAttenuationValue(short value, int step, int point) { set(&Record::attenuation, value, step, point); }

protected:
    using HwStructDatablock::HwStructDatablock;

    std::ostream& print(std::ostream& os, const char* name, const char* counts) const;
};

struct HwSAttenuatorGradients
{
    HwSDatablockHeader header;
    std::int16_t calibTemp;
    std::uint8_t tempGradient[attenuatorSteps][attenuatorPoints]; ///< (temperature coefficient + 1) * 50
};
static_assert(sizeof(HwSAttenuatorGradients) == 4060);

class HwAttenuatorGradientDatablock : public HwStructDatablock<HwSAttenuatorGradients>
{
public:
    short getCalibTemp() const { return get(&Record::calibTemp); }
    void setCalibTemp(short value) { set(&Record::calibTemp, value); }
    unsigned char getTempGradient(int step, int point) const { return get(&Record::tempGradient, step, point); }
    void setTempGradient(unsigned char value, int step, int point) { set(&Record::tempGradient, value, step, point); }

protected:
    using HwStructDatablock::HwStructDatablock;

    std::ostream& print(std::ostream& os, const char* name, const char* counts) const;
};

struct HwSOverloadCounter
{
    HwSDatablockHeader header;
    std::uint32_t counterValue;
};
static_assert(sizeof(HwSOverloadCounter) == 12);

class HwOverloadCounterDatablock : public HwStructDatablock<HwSOverloadCounter>
{
public:
    unsigned getCounterValue() const { return get(&Record::counterValue); }
    void setCounterValue(unsigned value) { set(&Record::counterValue, value); }

protected:
    using HwStructDatablock::HwStructDatablock;

    std::ostream& print(std::ostream& os, const char* heading, const char* name) const;
};

using HwSDatablockSAtt3CalibDataFreq = HwSAttenuatorAxis;
using HwSDatablockSAtt3CalibDataAtt = HwSAttenuatorCorrections;
using HwSDatablockSAtt3CalibDataTemp = HwSAttenuatorGradients;
using HwSDatablockSAtt3OWLDCounter = HwSOverloadCounter;

class HwDatablockSAtt3CalibDataFreq : public HwAttenuatorAxisDatablock
{
public:
    HwDatablockSAtt3CalibDataFreq();
};

class HwDatablockSAtt3CalibDataAtt : public HwAttenuatorCorrectionDatablock
{
public:
    HwDatablockSAtt3CalibDataAtt();

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockSAtt3CalibDataTemp : public HwAttenuatorGradientDatablock
{
public:
    HwDatablockSAtt3CalibDataTemp();

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockSAtt3OWLDCounter : public HwOverloadCounterDatablock
{
public:
    explicit HwDatablockSAtt3OWLDCounter(int instance);

    std::ostream& printToStream(std::ostream& os) const override;
};

using HwSDatablockSAtt6CalibDataFreq = HwSAttenuatorAxis;
using HwSDatablockSAtt6CalibDataAtt = HwSAttenuatorCorrections;
using HwSDatablockSAtt6CalibDataTemp = HwSAttenuatorGradients;
using HwSDatablockSAtt6OWLDCounter = HwSOverloadCounter;

class HwDatablockSAtt6CalibDataFreq : public HwAttenuatorAxisDatablock
{
public:
    HwDatablockSAtt6CalibDataFreq();
};

class HwDatablockSAtt6CalibDataAtt : public HwAttenuatorCorrectionDatablock
{
public:
    HwDatablockSAtt6CalibDataAtt();

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockSAtt6CalibDataTemp : public HwAttenuatorGradientDatablock
{
public:
    HwDatablockSAtt6CalibDataTemp();

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockSAtt6OWLDCounter : public HwOverloadCounterDatablock
{
public:
    explicit HwDatablockSAtt6OWLDCounter(int instance);

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockSAttCCounter
{
    HwSDatablockHeader header;
    std::uint32_t counterValue[2];
};
static_assert(sizeof(HwSDatablockSAttCCounter) == 16);

/// Its instance is its id. It has a right checksum from the start, and takes the counters of any record.
class HwDatablockSAttCCounter : public HwStructDatablock<HwSDatablockSAttCCounter>
{
public:
    explicit HwDatablockSAttCCounter(int instance);

    unsigned getCounterValue(unsigned short index) const { return get(&Record::counterValue, index); }
    void setCounterValue(unsigned value, unsigned short index) { set(&Record::counterValue, value, index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockSAttCTempFreq : public HwDatablockBaseTemplate<unsigned, double, 50, 1>
{
public:
    explicit HwDatablockSAttCTempFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("SATT_TEMP_FREQ", 11305, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockSAttCTempGradient : public HwDatablockBaseTemplate<int, double, 4, 50>
{
public:
    explicit HwDatablockSAttCTempGradient(bool stopConversionOnError)
        : HwDatablockBaseTemplate("SATT_TEMP_GRADIENT", 11306, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockSAttCTempOffset : public HwDatablockBaseTemplate<int, double, 4, 50>
{
public:
    explicit HwDatablockSAttCTempOffset(bool stopConversionOnError)
        : HwDatablockBaseTemplate("SATT_TEMP_OFFSET", 11307, 0, 1.0, stopConversionOnError)
    {}
};

// "2Edition" is only part of a name: these two are old-style blocks, one of each for the instances A to D.

using HwSDatablockAttCalibDataFreq2Edition = HwSAttenuatorAxis;
using HwSDatablockAttCalibData2Edition = HwSStepTable<std::int16_t, attenuatorSteps, attenuatorPoints>;
static_assert(sizeof(HwSDatablockAttCalibData2Edition) == 8112);

class HwDatablockAttCalDataFreq2Edition : public HwAttenuatorAxisDatablock
{
public:
    HwDatablockAttCalDataFreq2Edition(int instance, bool stopConversionOnError);
};

class HwDatablockAttCalData2Edition : public HwStepTableDatablock<HwSDatablockAttCalibData2Edition>
{
public:
    HwDatablockAttCalData2Edition(int instance, bool stopConversionOnError);

    unsigned short getNumberOfAttSteps() const { return stepCount(); }
    void setNumberOfAttSteps(unsigned short count) { storeStepCount(count); }
    /// In 1/100 dB.
    short getAttenuationValue(int step, int freqIndex) const { return value(step, freqIndex); }
    void setAttenuationValue(short value, int step, int freqIndex) { storeValue(value, step, freqIndex); }
};

} // namespace VqTolm
