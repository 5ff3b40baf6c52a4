/*
 * Describes the calibration records of the RF module and wraps each in a class whose getters and
 * setters address the record's members by member pointer through get and set. The first set of
 * records consists of limits per operating state, a frequency table, and correction blocks for one
 * operating state at a time. The V20 records hold floats where the first set packs bits, and have
 * no operating state. The structs are binary layouts, so the order and width of their members
 * matter as much as their names.
 */
#pragma once

#include <dresk/shapes/HwStructDatablock.h>

#include <atomic>

// The calibration of the RF module of IQ option 3. "Bz" stands for Betriebszustand, an operating state.

namespace VqTolm {

// Sets the length of the four per-state arrays in HwSDatablockIqOp3RfmCalibDataMisc; another value
// changes the record's size and fails its assertion.
constexpr std::size_t iqOp3OperatingStates = 12;
// Shared by the frequency table and both kinds of calibration data, so changing it alters three
// record sizes at once and each of their assertions has to follow.
constexpr std::uint32_t iqOp3FrequencyPoints = 300;

struct HwSDatablockIqOp3RfmHarmonic
{
    HwSDatablockHeader header;
    std::uint32_t cutOffFrequency[6]; ///< Hz
};
static_assert(sizeof(HwSDatablockIqOp3RfmHarmonic) == 32);

class HwDatablockIqOp3RfmHarmonic : public HwStructDatablock<HwSDatablockIqOp3RfmHarmonic>
{
public:
    HwDatablockIqOp3RfmHarmonic();

    // The filter is an index from 0 to 5 into the six cut-off frequencies.
    unsigned getCutOffFrequency(unsigned char filter) const { return get(&Record::cutOffFrequency, filter); }
    void setCutOffFrequency(int value, unsigned char filter) { set(&Record::cutOffFrequency, value, filter); }

    std::ostream& printToStream(std::ostream& os) const override;
};

/// The tolerances and the LCON reserve are in 1/128 dB.
struct HwSDatablockIqOp3RfmCalibDataMisc
{
    HwSDatablockHeader header;
    // In 1/128 dB a value of 64 means 0.5 dB, and the 16-bit range ends just below 512 dB.
    std::uint16_t toleranceLevPre;
    std::uint16_t toleranceLevAtt_15;
    std::uint16_t toleranceLevAtt_30_45;
    std::uint16_t toleranceDetAtt;
    float detFullScale; ///< V
    // Stored on its own: the arrays below keep their 12 slots whatever this number says.
    std::uint32_t numberOfOperatingStates;
    // For example, 1280 stands for 1279.5 / 128, about 9.996 dBm.
    float pmaxBz[iqOp3OperatingStates]; ///< a whole number c; the power is (c - 0.5) / 128 dBm
    float uiqBz[iqOp3OperatingStates];  ///< V
    // Same step as the tolerances: 384 means 3 dB.
    std::uint16_t lconReserveBz[iqOp3OperatingStates];
    std::uint16_t detReserveBz[iqOp3OperatingStates];
};
static_assert(sizeof(HwSDatablockIqOp3RfmCalibDataMisc) == 168);

class HwDatablockIqOp3RfmCalibDataMisc : public HwStructDatablock<HwSDatablockIqOp3RfmCalibDataMisc>
{
public:
    HwDatablockIqOp3RfmCalibDataMisc();

    unsigned short getToleranceLevPre() const { return get(&Record::toleranceLevPre); }
    void setToleranceLevPre(unsigned short value) { set(&Record::toleranceLevPre, value); }
    unsigned short getToleranceLevAtt_15() const { return get(&Record::toleranceLevAtt_15); }
    void setToleranceLevAtt_15(unsigned short value) { set(&Record::toleranceLevAtt_15, value); }
    unsigned short getToleranceLevAtt_30_45() const { return get(&Record::toleranceLevAtt_30_45); }
    void setToleranceLevAtt_30_45(unsigned short value) { set(&Record::toleranceLevAtt_30_45, value); }
    unsigned short getToleranceDetAtt() const { return get(&Record::toleranceDetAtt); }
    void setToleranceDetAtt(unsigned short value) { set(&Record::toleranceDetAtt, value); }
    float getDetFullScale() const { return get(&Record::detFullScale); }
    void setDetFullScale(float value) { set(&Record::detFullScale, value); }
    unsigned getNumberOfOperatingStates() const { return get(&Record::numberOfOperatingStates); }
    void setNumberOfOperatingStates(unsigned value) { set(&Record::numberOfOperatingStates, value); }
    unsigned short getPmaxBz(unsigned char index) const { return pmaxCode(index); }
    // Takes the whole number c, not a power in dBm. It is converted to float for the record, which
    // is exact, since a float holds each 16-bit integer without rounding.
    void setPmaxBz(unsigned short code, unsigned char index) { set(&Record::pmaxBz, code, index); }
    float getUiqBz(unsigned char index) const { return get(&Record::uiqBz, index); }
    void setUiqBz(float value, unsigned char index) { set(&Record::uiqBz, value, index); }
    unsigned short getLconReserveBz(unsigned char index) const { return get(&Record::lconReserveBz, index); }
    void setLconReserveBz(unsigned short value, unsigned char index) { set(&Record::lconReserveBz, value, index); }
    unsigned short getDetReserveBz(unsigned char index) const { return get(&Record::detReserveBz, index); }
    void setDetReserveBz(unsigned short value, unsigned char index) { set(&Record::detReserveBz, value, index); }

    /// Takes the maximum powers as 16-bit whole numbers.
    int setBlock(const Record* record);

    std::ostream& printToStream(std::ostream& os) const override;

private:
    // Turns the stored float back into the 16-bit number that getPmaxBz delivers.
    std::uint16_t pmaxCode(std::size_t state) const;
};

struct HwSDatablockIqOp3RfmCalibDataFreq
{
    HwSDatablockHeader header;
    // Separate from the array, which has 300 entries in the record even if fewer are in use.
    std::uint32_t count;
    std::uint32_t frequency[iqOp3FrequencyPoints];
};
static_assert(sizeof(HwSDatablockIqOp3RfmCalibDataFreq) == 1212);

class HwDatablockIqOp3RfmCalibDataFreq : public HwStructDatablock<HwSDatablockIqOp3RfmCalibDataFreq>
{
public:
    HwDatablockIqOp3RfmCalibDataFreq();

    unsigned getCount() const { return get(&Record::count); }
    void setCount(unsigned value) { set(&Record::count, value); }
    // The index is 16 bits wide because 300 entries go beyond the 255 an unsigned char can reach.
    unsigned getFrequencyValue(unsigned short index) const { return get(&Record::frequency, index); }
    void setFrequencyValue(unsigned value, unsigned short index) { set(&Record::frequency, value, index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

/// The level attenuators hold their deviation from 15, 30 and 45 dB, in 1/128 dB.
struct HwSIqOp3RfmCalibDataBlock
{
    // The first four fields fill one 32-bit word: 4 + 5 + 16 + 7 bits. levPre therefore ranges
    // from 0 to 15 and detAtt from 0 to 31; the reserved bits keep the signed fields in the second
    // word.
    std::uint32_t levPre : 4;
    std::uint32_t detAtt : 5;
    std::uint32_t detConvDeflection : 16;
    std::uint32_t reserved : 7;
    // The signed type is essential, as deviations go both ways. Ten bits hold -512 to 511, or -4
    // to just under 4 dB; the eleven bits of the next two hold -8 to just under 8 dB. A levAtt15
    // of -128 means 14 dB, a levAtt30 of 64 means 30.5 dB.
    std::int32_t levAtt15 : 10;
    std::int32_t levAtt30 : 11;
    std::int32_t levAtt45 : 11;
};
// Checks the size only. Swapping two fields of a word would pass here and still change the meaning
// of stored records, since the compiler places bit fields by their order.
static_assert(sizeof(HwSIqOp3RfmCalibDataBlock) == 8);

struct HwSDatablockIqOp3RfmCalibData
{
    HwSDatablockHeader header;
    // One record covers a single operating state at 300 frequency points, so a set for 12 states
    // takes 12 records.
    std::uint32_t operatingState;
    HwSIqOp3RfmCalibDataBlock calibDataBlock[iqOp3FrequencyPoints];
};
static_assert(sizeof(HwSDatablockIqOp3RfmCalibData) == 2412);

// Covers the reserved bits too: two blocks with equal corrections but different reserved bits are
// not equal.
inline bool operator==(const HwSIqOp3RfmCalibDataBlock& a, const HwSIqOp3RfmCalibDataBlock& b)
{
    return sameBytes(a, b);
}

// The header takes part, so records with the same calibration but a different header compare as
// different.
inline bool operator==(const HwSDatablockIqOp3RfmCalibData& a, const HwSDatablockIqOp3RfmCalibData& b)
{
    return sameBytes(a, b);
}

class HwDatablockIqOp3RfmCalibData : public HwStructDatablock<HwSDatablockIqOp3RfmCalibData>
{
public:
    HwDatablockIqOp3RfmCalibData();

    unsigned getOperatingState() const { return get(&Record::operatingState); }
    void setOperatingState(unsigned value) { set(&Record::operatingState, value); }
    // Returns a copy. To change one field, fetch the block, alter it and write it back with
    // setCalibDatablock; altering the copy alone leaves the record as it was.
    HwSIqOp3RfmCalibDataBlock getCalibDataBlock(int index) const { return get(&Record::calibDataBlock, index); }
    void setCalibDatablock(const HwSIqOp3RfmCalibDataBlock& value, int index)
    {
        set(&Record::calibDataBlock, value, index);
    }
    /// How many objects of the class have been constructed so far, copies aside.
    int getInstanceCounter() const { return instanceCounter; }

    /// Also takes the empty record.
    int setBlock(const Record* record) { return takeRecordOrEmpty(record); }

    std::ostream& printToStream(std::ostream& os) const override;

private:
    // One counter for the whole class, not one per object. Being atomic, it loses no increment
    // when objects are constructed in several threads at once.
    static std::atomic<int> instanceCounter;
};

// Has 25 floats and four 16-bit values behind the header: 8 + 100 + 8 = 116 bytes. Since
// neighbours share a type, exchanging two members keeps the size and passes the assertion, yet
// gives stored values another meaning.
struct HwSDatablockIqOp3RfmCalibDataMiscV20
{
    HwSDatablockHeader header;
    float lmaxLow;
    float lmaxMed;
    float lmaxHigh;
    float lmaxOvr;
    float lcalSensLow;
    float lcalSensMed;
    float lcalSensHigh;
    float lcalSensOvr;
    float vcalSensLow;
    float vcalSensMed;
    float vcalSensHigh;
    float vcalSensOvr;
    float lrangeCwNorm;
    float lrangeCwOvr;
    float lrangeIqNorm;
    float lrangeIqOvr;
    float uiq;
    float lconReserveCwNorm;
    float lconReserveCwOvr;
    float lconReserveIqNorm;
    float lconReserveIqOvr;
    float lpreCalLevCwNorm;
    float lpreCalLevCwOvr;
    float lpreCalLevIqNorm;
    float lpreCalLevIqOvr;
    // These four are 16-bit integers, unlike the floats before them, so their setters take a short
    // and fractions cannot be kept.
    std::int16_t detattLow;
    std::int16_t detattMed;
    std::int16_t detattHigh;
    std::int16_t detattOvr;
};
static_assert(sizeof(HwSDatablockIqOp3RfmCalibDataMiscV20) == 116);

class HwDatablockIqOp3RfmCalibDataMiscV20 : public HwStructDatablock<HwSDatablockIqOp3RfmCalibDataMiscV20>
{
public:
    HwDatablockIqOp3RfmCalibDataMiscV20();

    float getLmaxLow() const { return get(&Record::lmaxLow); }
    void setLmaxLow(float value) { set(&Record::lmaxLow, value); }
    float getLmaxMed() const { return get(&Record::lmaxMed); }
    void setLmaxMed(float value) { set(&Record::lmaxMed, value); }
    float getLmaxHigh() const { return get(&Record::lmaxHigh); }
    void setLmaxHigh(float value) { set(&Record::lmaxHigh, value); }
    float getLmaxOvr() const { return get(&Record::lmaxOvr); }
    void setLmaxOvr(float value) { set(&Record::lmaxOvr, value); }
    float getLcalSensLow() const { return get(&Record::lcalSensLow); }
    void setLcalSensLow(float value) { set(&Record::lcalSensLow, value); }
    float getLcalSensMed() const { return get(&Record::lcalSensMed); }
    void setLcalSensMed(float value) { set(&Record::lcalSensMed, value); }
    float getLcalSensHigh() const { return get(&Record::lcalSensHigh); }
    void setLcalSensHigh(float value) { set(&Record::lcalSensHigh, value); }
    float getLcalSensOvr() const { return get(&Record::lcalSensOvr); }
    void setLcalSensOvr(float value) { set(&Record::lcalSensOvr, value); }
    float getVcalSensLow() const { return get(&Record::vcalSensLow); }
    void setVcalSensLow(float value) { set(&Record::vcalSensLow, value); }
    float getVcalSensMed() const { return get(&Record::vcalSensMed); }
    void setVcalSensMed(float value) { set(&Record::vcalSensMed, value); }
    float getVcalSensHigh() const { return get(&Record::vcalSensHigh); }
    void setVcalSensHigh(float value) { set(&Record::vcalSensHigh, value); }
    float getVcalSensOvr() const { return get(&Record::vcalSensOvr); }
    void setVcalSensOvr(float value) { set(&Record::vcalSensOvr, value); }
    float getLrangeCwNorm() const { return get(&Record::lrangeCwNorm); }
    void setLrangeCwNorm(float value) { set(&Record::lrangeCwNorm, value); }
    float getLrangeCwOvr() const { return get(&Record::lrangeCwOvr); }
    void setLrangeCwOvr(float value) { set(&Record::lrangeCwOvr, value); }
    float getLrangeIqNorm() const { return get(&Record::lrangeIqNorm); }
    void setLrangeIqNorm(float value) { set(&Record::lrangeIqNorm, value); }
    float getLrangeIqOvr() const { return get(&Record::lrangeIqOvr); }
    void setLrangeIqOvr(float value) { set(&Record::lrangeIqOvr, value); }
    float getUiq() const { return get(&Record::uiq); }
    void setUiq(float value) { set(&Record::uiq, value); }
    float getLconReserveCwNorm() const { return get(&Record::lconReserveCwNorm); }
    void setLconReserveCwNorm(float value) { set(&Record::lconReserveCwNorm, value); }
    float getLconReserveCwOvr() const { return get(&Record::lconReserveCwOvr); }
    void setLconReserveCwOvr(float value) { set(&Record::lconReserveCwOvr, value); }
    float getLconReserveIqNorm() const { return get(&Record::lconReserveIqNorm); }
    void setLconReserveIqNorm(float value) { set(&Record::lconReserveIqNorm, value); }
    float getLconReserveIqOvr() const { return get(&Record::lconReserveIqOvr); }
    void setLconReserveIqOvr(float value) { set(&Record::lconReserveIqOvr, value); }
    float getLpreCalLevCwNorm() const { return get(&Record::lpreCalLevCwNorm); }
    void setLpreCalLevCwNorm(float value) { set(&Record::lpreCalLevCwNorm, value); }
    float getLpreCalLevCwOvr() const { return get(&Record::lpreCalLevCwOvr); }
    void setLpreCalLevCwOvr(float value) { set(&Record::lpreCalLevCwOvr, value); }
    float getLpreCalLevIqNorm() const { return get(&Record::lpreCalLevIqNorm); }
    void setLpreCalLevIqNorm(float value) { set(&Record::lpreCalLevIqNorm, value); }
    float getLpreCalLevIqOvr() const { return get(&Record::lpreCalLevIqOvr); }
    void setLpreCalLevIqOvr(float value) { set(&Record::lpreCalLevIqOvr, value); }
    short getDetattLow() const { return get(&Record::detattLow); }
    void setDetattLow(short value) { set(&Record::detattLow, value); }
    short getDetattMed() const { return get(&Record::detattMed); }
    void setDetattMed(short value) { set(&Record::detattMed, value); }
    short getDetattHigh() const { return get(&Record::detattHigh); }
    void setDetattHigh(short value) { set(&Record::detattHigh, value); }
    short getDetattOvr() const { return get(&Record::detattOvr); }
    void setDetattOvr(short value) { set(&Record::detattOvr, value); }

    std::ostream& printToStream(std::ostream& os) const override;
};

/// The sensitivities are in DAC/mW, all other values in dB.
struct HwSIqOp3RfmCalibDataBlockV20
{
    float sensLow;
    float sensMed;
    float sensHigh;
    float sensOvr;
    // Whole numbers, so these levels have a step of 1 dB, while the attenuations below can hold
    // fractions.
    std::int16_t lpreCwNorm;
    std::int16_t lpreCwOvr;
    std::int16_t lpreIqNorm;
    std::int16_t lpreIqOvr;
    // Floats in dB, not the 1/128 dB integers of HwSIqOp3RfmCalibDataBlock; code that moves values
    // between the two forms has to convert them.
    float levAtt15Norm;
    float levAtt30Norm;
    float levAtt45Norm;
    float levAtt15Ovr;
    float levAtt30Ovr;
    float levAtt45Ovr;
};
static_assert(sizeof(HwSIqOp3RfmCalibDataBlockV20) == 48);

// Has neither a count nor an operating state: the blocks start right after the header, which gives
// 8 + 300 * 48 = 14408 bytes.
struct HwSDatablockIqOp3RfmCalibDataV20
{
    HwSDatablockHeader header;
    HwSIqOp3RfmCalibDataBlockV20 calibDataBlock[iqOp3FrequencyPoints];
};
static_assert(sizeof(HwSDatablockIqOp3RfmCalibDataV20) == 14408);

// Compares bytes, not numbers: 0.0 and -0.0 count as different, and a NaN equals one with the same
// bits. The block has no padding that could disturb the result.
inline bool operator==(const HwSIqOp3RfmCalibDataBlockV20& a, const HwSIqOp3RfmCalibDataBlockV20& b)
{
    return sameBytes(a, b);
}

inline bool operator==(const HwSDatablockIqOp3RfmCalibDataV20& a, const HwSDatablockIqOp3RfmCalibDataV20& b)
{
    return sameBytes(a, b);
}

class HwDatablockIqOp3RfmCalibDataV20 : public HwStructDatablock<HwSDatablockIqOp3RfmCalibDataV20>
{
public:
    HwDatablockIqOp3RfmCalibDataV20();

    // Copies 48 bytes per call; keep the result in a variable when several of its fields are
    // needed.
    HwSIqOp3RfmCalibDataBlockV20 getCalibDataBlock(int index) const { return get(&Record::calibDataBlock, index); }
    void setCalibDatablock(const HwSIqOp3RfmCalibDataBlockV20& value, int index)
    {
        set(&Record::calibDataBlock, value, index);
    }

    /// Also takes the empty record.
    int setBlock(const Record* record) { return takeRecordOrEmpty(record); }

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
