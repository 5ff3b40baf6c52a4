#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>
#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwSingleValueDatablock.h>

// The calibration of the Zep model's baseband unit.

namespace VqTolm {

#pragma pack(push, 4)
struct HwSDatablockZepAnalogImbalanceFreq
{
    HwSDatablockHeader header;
    std::uint32_t count;
    double values[30]; ///< Hz
};
#pragma pack(pop)
static_assert(sizeof(HwSDatablockZepAnalogImbalanceFreq) == 252);

class HwDatablockZepAnalogImbalanceFreq : public HwListDatablock<HwSDatablockZepAnalogImbalanceFreq>
{
public:
    explicit HwDatablockZepAnalogImbalanceFreq(bool stopConversionOnError = true);

    int getNumberOfZepAnalogImbalanceFreq() const { return static_cast<int>(count()); }
    void setNumberOfZepAnalogImbalanceFreq(int count) { storeCount(count); }
    double getZepAnalogImbalanceFreq(int index) const { return value(index); }
    void setZepAnalogImbalanceFreq(double value, int index) { storeValue(value, index); }
};

using HwSDatablockZepAnalogImbalanceGainI = HwSCountedList<float, 30>;
static_assert(sizeof(HwSDatablockZepAnalogImbalanceGainI) == 132);

class HwDatablockZepAnalogImbalanceGainI : public HwListDatablock<HwSDatablockZepAnalogImbalanceGainI>
{
public:
    explicit HwDatablockZepAnalogImbalanceGainI(bool stopConversionOnError = true);

    int getNumberOfZepAnalogImbalanceGainValues() const { return static_cast<int>(count()); }
    void setNumberOfZepAnalogImbalanceGainValues(int count) { storeCount(count); }
    float getZepAnalogImbalanceGain(int index) const { return value(index); }
    void setZepAnalogImbalanceGain(float value, int index) { storeValue(value, index); }
};

using HwSDatablockZepAnalogImbalanceGainQ = HwSCountedList<float, 30>;
static_assert(sizeof(HwSDatablockZepAnalogImbalanceGainQ) == 132);

class HwDatablockZepAnalogImbalanceGainQ : public HwListDatablock<HwSDatablockZepAnalogImbalanceGainQ>
{
public:
    explicit HwDatablockZepAnalogImbalanceGainQ(bool stopConversionOnError = true);

    int getNumberOfZepAnalogImbalanceGainValues() const { return static_cast<int>(count()); }
    void setNumberOfZepAnalogImbalanceGainValues(int count) { storeCount(count); }
    float getZepAnalogImbalanceGain(int index) const { return value(index); }
    void setZepAnalogImbalanceGain(float value, int index) { storeValue(value, index); }
};

using HwSDatablockZepAnalogImbalancePhI = HwSCountedList<float, 30>;
static_assert(sizeof(HwSDatablockZepAnalogImbalancePhI) == 132);

class HwDatablockZepAnalogImbalancePhI : public HwListDatablock<HwSDatablockZepAnalogImbalancePhI>
{
public:
    explicit HwDatablockZepAnalogImbalancePhI(bool stopConversionOnError = true);

    int getNumberOfZepAnalogImbalancePh() const { return static_cast<int>(count()); }
    void setNumberOfZepAnalogImbalancePh(int count) { storeCount(count); }
    float getZepAnalogImbalancePh(int index) const { return value(index); }
    void setZepAnalogImbalancePh(float value, int index) { storeValue(value, index); }
};

using HwSDatablockZepAnalogImbalancePhQ = HwSCountedList<float, 30>;
static_assert(sizeof(HwSDatablockZepAnalogImbalancePhQ) == 132);

class HwDatablockZepAnalogImbalancePhQ : public HwListDatablock<HwSDatablockZepAnalogImbalancePhQ>
{
public:
    explicit HwDatablockZepAnalogImbalancePhQ(bool stopConversionOnError = true);

    int getNumberOfZepAnalogImbalancePh() const { return static_cast<int>(count()); }
    void setNumberOfZepAnalogImbalancePh(int count) { storeCount(count); }
    float getZepAnalogImbalancePh(int index) const { return value(index); }
    void setZepAnalogImbalancePh(float value, int index) { storeValue(value, index); }
};

using HwSDatablockZepBaseboardCalibValue = HwSSingleValue;

class HwDatablockZepBaseboardCalibValue : public HwAdjustmentDatablock
{
public:
    HwDatablockZepBaseboardCalibValue();

    int getBaseboardCalibValue(unsigned char index) const { return value(index); }
    int setBaseboardCalibValue(int value, unsigned char index) { return storeValue(value, index); }
};

struct HwSDatablockZEPDelay
{
    HwSDatablockHeader header;
    float delayI;
    float delayQ;
};
static_assert(sizeof(HwSDatablockZEPDelay) == 16);

class HwDatablockZEPDelay : public HwStructDatablock<HwSDatablockZEPDelay>
{
public:
    HwDatablockZEPDelay();

    float getDelay(bool ofQ) const { return get(ofQ ? &Record::delayQ : &Record::delayI); }
    void setDelayI(float delay) { set(&Record::delayI, delay); }
    void setDelayQ(float delay) { set(&Record::delayQ, delay); }

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockZepWIQQuadDac
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double values[13];
};
static_assert(sizeof(HwSDatablockZepWIQQuadDac) == 120);

class HwDatablockZepWIQQuadDac : public HwStructDatablock<HwSDatablockZepWIQQuadDac>
{
public:
    HwDatablockZepWIQQuadDac();

    /// Delivers the 13 values whether the checksum is right or not.
    void getZepWiqQuadDacData(double* values, bool& checksumIsRight) const;
    int setZepWiqQuadDacData(const double* values);

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockZepWIQSensor
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t reserved;
    double first[28];
    double second[28];
};
static_assert(sizeof(HwSDatablockZepWIQSensor) == 464);

class HwDatablockZepWiqSensorData : public HwStructDatablock<HwSDatablockZepWIQSensor>
{
public:
    HwDatablockZepWiqSensorData();

    /// Delivers two times 28 values whether the checksum is right or not.
    void getZepWiqSensorData(double* first, double* second, bool& checksumIsRight) const;
    int setZepWiqSensorData(const double* first, const double* second);

    std::ostream& printToStream(std::ostream& os) const override;
};

struct HwSDatablockAnalogOutputCalibration
{
    HwSDatablockHeader header;
};
static_assert(sizeof(HwSDatablockAnalogOutputCalibration) == 8);

/// A header alone. Its dump is empty.
class HwZepDatablockAnalogOutputCalibration : public HwStructDatablock<HwSDatablockAnalogOutputCalibration>
{
public:
    HwZepDatablockAnalogOutputCalibration(unsigned output, bool stopConversionOnError);

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockZepWiqRfImbalanceData : public HwDatablockBaseTemplateZepW<float, double, 50, 7>
{
public:
    HwDatablockZepWiqRfImbalanceData(const char* name, int instance, bool stopConversionOnError)
        : HwDatablockBaseTemplateZepW(name, 15606, instance, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
