#pragma once

#include <dresk/shapes/HwStructDatablock.h>

// The level detectors of the Pel model: the ADU board and the limiter.

namespace VqTolm {

struct HwSAduGainOffsetCalData
{
    double gain;
    double refDetectorOffset;
    double rfDetectorOffset;
};
static_assert(sizeof(HwSAduGainOffsetCalData) == 24);

struct HwSDatablockAduGainOffsetCalData
{
    HwSDatablockHeader header;
    std::int32_t count;
    std::uint32_t reserved;
    HwSAduGainOffsetCalData entries[8];
};
static_assert(sizeof(HwSDatablockAduGainOffsetCalData) == 208);

inline bool operator==(const HwSAduGainOffsetCalData& a, const HwSAduGainOffsetCalData& b)
{
    return sameBytes(a, b);
}

/// The count and the reserved word take no part.
inline bool operator==(const HwSDatablockAduGainOffsetCalData& a, const HwSDatablockAduGainOffsetCalData& b)
{
    return sameBytes(a.header, b.header) && sameBytes(a.entries, b.entries);
}

class HwDatablockAduGainOffsetCalData : public HwStructDatablock<HwSDatablockAduGainOffsetCalData>
{
public:
    HwDatablockAduGainOffsetCalData();

    int getCount() const { return get(&Record::count); }
    void setCount(int value) { set(&Record::count, value); }
    HwSAduGainOffsetCalData getAduCalibDataBlock(int index) const { return get(&Record::entries, index); }
    void setCalibDatablock(const HwSAduGainOffsetCalData& entry, int index) { set(&Record::entries, entry, index); }

    /// Also takes the empty record.
    int setBlock(const Record* record) { return takeRecordOrEmpty(record); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockAduLevCoarseCalibData
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double values[12]; ///< The first belongs to the 16 dB step.
};
static_assert(sizeof(HwSDatablockAduLevCoarseCalibData) == 112);

class HwDatablockAduLevCoarseCalibData : public HwStructDatablock<HwSDatablockAduLevCoarseCalibData>
{
public:
    HwDatablockAduLevCoarseCalibData();

    unsigned getCount() const { return get(&Record::count); }
    void setCount(unsigned value) { set(&Record::count, value); }
    double getLevCoarseCalValue(unsigned short index) const { return get(&Record::values, index); }
    void setLevCoarseCalValue(double value, unsigned short index) { set(&Record::values, value, index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockDetLimiterMaxVoltFreq
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double frequencyValue[100]; ///< GHz
};
static_assert(sizeof(HwSDatablockDetLimiterMaxVoltFreq) == 816);

class HwDatablockDetLimiterMaxVoltFreq : public HwStructDatablock<HwSDatablockDetLimiterMaxVoltFreq>
{
public:
    HwDatablockDetLimiterMaxVoltFreq();

    unsigned getCount() const { return get(&Record::count); }
    void setCount(unsigned value) { set(&Record::count, value); }
    double getFrequencyValue(unsigned index) const { return get(&Record::frequencyValue, index); }
    void setFrequencyValue(double value, unsigned index, bool updateChecksum);

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockDetLimiterMaxVoltData
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double maxVoltage[100]; ///< V, at the highest permitted level
};
static_assert(sizeof(HwSDatablockDetLimiterMaxVoltData) == 816);

class HwDatablockDetLimiterMaxVoltData : public HwStructDatablock<HwSDatablockDetLimiterMaxVoltData>
{
public:
    HwDatablockDetLimiterMaxVoltData();

    unsigned getCount() const { return get(&Record::count); }
    void setCount(unsigned value) { set(&Record::count, value); }
    double getMaxVoltageValue(unsigned index) const { return get(&Record::maxVoltage, index); }
    void setMaxVoltageValue(double value, unsigned index, bool updateChecksum);

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
