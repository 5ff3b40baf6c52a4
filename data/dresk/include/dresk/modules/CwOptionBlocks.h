#pragma once

#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwStepTableDatablock.h>

// The calibration of the continuous-wave option module. Each table has a frequency axis of the same instance.

namespace VqTolm {

struct HwSDatablockCwOp3AmGainFreq
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double frequencyValue[200];
};
static_assert(sizeof(HwSDatablockCwOp3AmGainFreq) == 1616);

class HwDatablockCwOp3AmGainFreq
    : public HwListDatablock<HwSDatablockCwOp3AmGainFreq, &HwSDatablockCwOp3AmGainFreq::frequencyValue>
{
public:
    HwDatablockCwOp3AmGainFreq();

    unsigned getCount() const { return count(); }
    void setCount(unsigned count) { storeCount(count); }
    double getFrequencyValue(unsigned short index) const { return value(index); }
    void setFrequencyValue(double value, unsigned short index) { storeValue(value, index); }
};

struct HwSCwOp3AmGainDataBlock
{
    std::int16_t cwGain;
    std::int16_t amGain;
    std::int16_t reserve1;
    std::int16_t reserve2;
};
static_assert(sizeof(HwSCwOp3AmGainDataBlock) == 8);

struct HwSDatablockCwOp3AmGainData
{
    HwSDatablockHeader header;
    HwSCwOp3AmGainDataBlock entries[200];
};
static_assert(sizeof(HwSDatablockCwOp3AmGainData) == 1608);

inline bool operator==(const HwSCwOp3AmGainDataBlock& a, const HwSCwOp3AmGainDataBlock& b)
{
    return sameBytes(a, b);
}

inline bool operator==(const HwSDatablockCwOp3AmGainData& a, const HwSDatablockCwOp3AmGainData& b)
{
    return sameBytes(a, b);
}

class HwDatablockCwOp3AmGainData : public HwStructDatablock<HwSDatablockCwOp3AmGainData>
{
public:
    HwDatablockCwOp3AmGainData();

    HwSCwOp3AmGainDataBlock getAmGainDataBlock(int index) const { return get(&Record::entries, index); }
    void setAmGainDataBlock(const HwSCwOp3AmGainDataBlock& value, int index) { set(&Record::entries, value, index); }

    /// Also takes the empty record.
    int setBlock(const Record* record) { return takeRecordOrEmpty(record); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockCwop6VcoIdent
{
    HwSDatablockHeader header;
    std::uint32_t jobNumber;
    std::uint16_t serialNumber;
    std::uint16_t lotNumber;
    std::uint16_t taz;
    std::uint16_t osc3SubH;
    std::uint16_t osc3SubL;
    std::uint16_t osc2SubH;
    std::uint16_t osc2SubL;
    std::uint16_t osc1SubH;
};
static_assert(sizeof(HwSDatablockCwop6VcoIdent) == 28);

class HwDatablockCwop6VcoIdent : public HwStructDatablock<HwSDatablockCwop6VcoIdent>
{
public:
    HwDatablockCwop6VcoIdent();

    unsigned getJobNumber() const { return get(&Record::jobNumber); }
    void setJobNumber(unsigned value) { set(&Record::jobNumber, value); }
    unsigned short getSerialNumber() const { return get(&Record::serialNumber); }
    void setSerialNumber(unsigned short value) { set(&Record::serialNumber, value); }
    unsigned short getLotNumber() const { return get(&Record::lotNumber); }
    void setLotNumber(unsigned short value) { set(&Record::lotNumber, value); }
    unsigned short getTaz() const { return get(&Record::taz); }
    void setTaz(unsigned short value) { set(&Record::taz, value); }
    unsigned short getOsc3Subh() const { return get(&Record::osc3SubH); }
    void setOsc3Subh(unsigned short value) { set(&Record::osc3SubH, value); }
    unsigned short getOsc3Subl() const { return get(&Record::osc3SubL); }
    void setOsc3Subl(unsigned short value) { set(&Record::osc3SubL, value); }
    unsigned short getOsc2Subh() const { return get(&Record::osc2SubH); }
    void setOsc2Subh(unsigned short value) { set(&Record::osc2SubH, value); }
    unsigned short getOsc2Subl() const { return get(&Record::osc2SubL); }
    void setOsc2Subl(unsigned short value) { set(&Record::osc2SubL, value); }
    unsigned short getOsc1Subh() const { return get(&Record::osc1SubH); }
    void setOsc1Subh(unsigned short value) { set(&Record::osc1SubH, value); }

    /// Takes the record unchecked, with its whole header.
    void swapBlock(const Record* record) { overwrite(record, sizeof(Record)); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockCwop3DetTuneFreq
{
    HwSDatablockHeader header;
    std::uint32_t numberOfFreqValues;
    std::uint32_t reserved;
    double frequencyValue[100];
};
static_assert(sizeof(HwSDatablockCwop3DetTuneFreq) == 816);

class HwDatablockCwop3DetTuneFreq
    : public HwListDatablock<HwSDatablockCwop3DetTuneFreq, &HwSDatablockCwop3DetTuneFreq::frequencyValue,
                             &HwSDatablockCwop3DetTuneFreq::numberOfFreqValues>
{
public:
    HwDatablockCwop3DetTuneFreq(int instance, bool stopConversionOnError);

    int getNumberOfFreqValues() const { return static_cast<int>(count()); }
    void setNumberOfFreqValues(int count) { storeCount(count); }
    double getFrequencyValue(int index) const { return value(index); }
    void setFrequencyValue(double value, int index) { storeValue(value, index); }
};

struct HwSDatablockCwopDetLinCorrFreq
{
    HwSDatablockHeader header;
    std::uint32_t numberOfFreqValues;
    std::uint32_t reserved;
    double frequencyValue[50];
};
static_assert(sizeof(HwSDatablockCwopDetLinCorrFreq) == 416);

class HwDatablockCwopDetLinCorrFreq
    : public HwListDatablock<HwSDatablockCwopDetLinCorrFreq, &HwSDatablockCwopDetLinCorrFreq::frequencyValue,
                             &HwSDatablockCwopDetLinCorrFreq::numberOfFreqValues>
{
public:
    HwDatablockCwopDetLinCorrFreq(int instance, bool stopConversionOnError);

    int getNumberOfFreqValues() const { return static_cast<int>(count()); }
    void setNumberOfFreqValues(int count) { storeCount(count); }
    double getFrequencyValue(int index) const { return value(index); }
    void setFrequencyValue(double value, int index) { storeValue(value, index); }
};

struct HwSDatablockCwop3DetTuneDac
{
    HwSDatablockHeader header;
    std::uint32_t numberOfDacSteps; ///< Only the low 16 bits count.
    std::int32_t dacValue[1][100];
};
static_assert(sizeof(HwSDatablockCwop3DetTuneDac) == 412);

class HwDatablockCwop3DetTuneDac
    : public HwStepTableDatablock<HwSDatablockCwop3DetTuneDac, &HwSDatablockCwop3DetTuneDac::dacValue,
                                  &HwSDatablockCwop3DetTuneDac::numberOfDacSteps>
{
public:
    HwDatablockCwop3DetTuneDac(int instance, bool stopConversionOnError);

    unsigned short getNumberOfDacSteps() const { return stepCount(); }
    void setNumberOfDacSteps(unsigned short count) { storeStepCount(count); }
    /// Getter and setter take row and index in opposite order.
    int getDetTuneDacValue(int index, int row) const { return value(row, index); }
    void setDetTuneDacValue(short value, int row, int index) { storeValue(value, row, index); }

    /// Takes the low 16 bits of each value, with their sign.
    int setBlock(const Record* record);
};

struct HwSLevCorrValues
{
    std::int32_t level;
    float correction;
};
static_assert(sizeof(HwSLevCorrValues) == 8);

struct HwSDatablockCwopDetLinCorrData
{
    HwSDatablockHeader header;
    std::uint16_t numberOfDetLinCorrSteps;
    std::uint16_t numberOfValidFreqs;
    HwSLevCorrValues values[10][50]; ///< by step and frequency point
};
static_assert(sizeof(HwSDatablockCwopDetLinCorrData) == 4012);

class HwDatablockCwopDetLinCorrData : public HwStructDatablock<HwSDatablockCwopDetLinCorrData>
{
public:
    HwDatablockCwopDetLinCorrData(int instance, bool stopConversionOnError);

    unsigned short getNumberOfDetLinCorrSteps() const { return get(&Record::numberOfDetLinCorrSteps); }
    void setNumberOfDetLinCorrSteps(unsigned short value) { set(&Record::numberOfDetLinCorrSteps, value); }
    unsigned short getNumberOfValidFreqs() const { return get(&Record::numberOfValidFreqs); }
    void setNumberOfValidFreqs(unsigned short value) { set(&Record::numberOfValidFreqs, value); }
    HwSLevCorrValues getDetLinCorrData(int step, int freq) const { return get(&Record::values, step, freq); }
    void setDetLinCorrData(const HwSLevCorrValues& value, int step, int freq)
    {
        set(&Record::values, value, step, freq);
    }

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
