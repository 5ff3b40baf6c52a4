#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>
#include <dresk/shapes/HwListDatablock.h>

// The filters of the baseband input board, the full scale of the DAC interface and the stereo coder.

namespace VqTolm {

using HwSDatablockBbinsCompFilterTabsI = HwSCountedList<std::int32_t, 20>;
static_assert(sizeof(HwSDatablockBbinsCompFilterTabsI) == 92);

class HwDatablockBbinsCompFilterTabsI : public HwListDatablock<HwSDatablockBbinsCompFilterTabsI>
{
public:
    explicit HwDatablockBbinsCompFilterTabsI(bool stopConversionOnError = true);

    int getNumberOfFilterTabsI() const { return static_cast<int>(count()); }
    void setNumberOfFilterTabsI(int count) { storeCount(count); }
    int getFilterTabsIValue(int index) const { return value(index); }
    void setFilterTabsIValue(int value, int index) { storeValue(value, index); }
};

using HwSDatablockBbinsCompFilterTabsQ = HwSCountedList<std::int32_t, 20>;
static_assert(sizeof(HwSDatablockBbinsCompFilterTabsQ) == 92);

class HwDatablockBbinsCompFilterTabsQ : public HwListDatablock<HwSDatablockBbinsCompFilterTabsQ>
{
public:
    explicit HwDatablockBbinsCompFilterTabsQ(bool stopConversionOnError = true);

    int getNumberOfFilterTabsQ() const { return static_cast<int>(count()); }
    void setNumberOfFilterTabsQ(int count) { storeCount(count); }
    int getFilterTabsQValue(int index) const { return value(index); }
    void setFilterTabsQValue(int value, int index) { storeValue(value, index); }
};

using HwSDatablockBbinsUncalibratedFirAmplitudeI = HwSCountedList<std::int32_t, 50>;
static_assert(sizeof(HwSDatablockBbinsUncalibratedFirAmplitudeI) == 212);

class HwDatablockBbinsUncalibratedFirAmplitudeI : public HwListDatablock<HwSDatablockBbinsUncalibratedFirAmplitudeI>
{
public:
    explicit HwDatablockBbinsUncalibratedFirAmplitudeI(bool stopConversionOnError = true);

    int getNumberOfUncalibratedFirAmplitudeI() const { return static_cast<int>(count()); }
    void setNumberOfUncalibratedFirAmplitudeI(int count) { storeCount(count); }
    int getUncalibratedFirAmplitudeIValue(int index) const { return value(index); }
    void setUncalibratedFirAmplitudeIValue(int value, int index) { storeValue(value, index); }
};

using HwSDatablockBbinsUncalibratedFirPhiI = HwSCountedList<std::int32_t, 50>;
static_assert(sizeof(HwSDatablockBbinsUncalibratedFirPhiI) == 212);

class HwDatablockBbinsUncalibratedFirPhiI : public HwListDatablock<HwSDatablockBbinsUncalibratedFirPhiI>
{
public:
    explicit HwDatablockBbinsUncalibratedFirPhiI(bool stopConversionOnError = true);

    int getNumberOfUncalibratedFirPhiI() const { return static_cast<int>(count()); }
    void setNumberOfUncalibratedFirPhiI(int count) { storeCount(count); }
    int getUncalibratedFirPhiIValue(int index) const { return value(index); }
    void setUncalibratedFirPhiIValue(int value, int index) { storeValue(value, index); }
};

using HwSDatablockBbinsUncalibratedFirAmplitudeQ = HwSCountedList<std::int32_t, 50>;
static_assert(sizeof(HwSDatablockBbinsUncalibratedFirAmplitudeQ) == 212);

class HwDatablockBbinsUncalibratedFirAmplitudeQ : public HwListDatablock<HwSDatablockBbinsUncalibratedFirAmplitudeQ>
{
public:
    explicit HwDatablockBbinsUncalibratedFirAmplitudeQ(bool stopConversionOnError = true);

    int getNumberOfUncalibratedFirAmplitudeQ() const { return static_cast<int>(count()); }
    void setNumberOfUncalibratedFirAmplitudeQ(int count) { storeCount(count); }
    int getUncalibratedFirAmplitudeQValue(int index) const { return value(index); }
    void setUncalibratedFirAmplitudeQValue(int value, int index) { storeValue(value, index); }
};

using HwSDatablockBbinsUncalibratedFirPhiQ = HwSCountedList<std::int32_t, 50>;
static_assert(sizeof(HwSDatablockBbinsUncalibratedFirPhiQ) == 212);

class HwDatablockBbinsUncalibratedFirPhiQ : public HwListDatablock<HwSDatablockBbinsUncalibratedFirPhiQ>
{
public:
    explicit HwDatablockBbinsUncalibratedFirPhiQ(bool stopConversionOnError = true);

    int getNumberOfUncalibratedFirPhiQ() const { return static_cast<int>(count()); }
    void setNumberOfUncalibratedFirPhiQ(int count) { storeCount(count); }
    int getUncalibratedFirPhiQValue(int index) const { return value(index); }
    void setUncalibratedFirPhiQValue(int value, int index) { storeValue(value, index); }
};

struct HwSDatablockDacIfFullScale
{
    HwSDatablockHeader header;
    std::int32_t fullScaleValue;
};
static_assert(sizeof(HwSDatablockDacIfFullScale) == 12);

class HwDatablockDacIfFullScale : public HwStructDatablock<HwSDatablockDacIfFullScale>
{
public:
    HwDatablockDacIfFullScale();

    int getFullScaleValue() const { return get(&Record::fullScaleValue); }
    void setFullScaleValue(int value) { set(&Record::fullScaleValue, value); }

    std::ostream& printToStream(std::ostream& os) const override;
};

class HwDatablockStereocoderCo : public HwDatablockBaseTemplate<short, short, 6, 1>
{
public:
    explicit HwDatablockStereocoderCo(bool stopConversionOnError)
        : HwDatablockBaseTemplate("STEREOCODER_CO", 15690, 0, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
