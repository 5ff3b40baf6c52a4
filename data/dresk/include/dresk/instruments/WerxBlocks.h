#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>

// The calibration tables of the Werx model. A data table has a curve in each row and a column for each row of its
// frequency table.

namespace VqTolm {

class HwDatablockWerxVectorRfLevelMaxFreq : public HwDatablockBaseTemplate<unsigned, double, 128, 1>
{
public:
    explicit HwDatablockWerxVectorRfLevelMaxFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_RFLEVEL_MAX_FREQ", 15800, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorRfLevelMaxData : public HwDatablockBaseTemplate<int, double, 1, 128>
{
public:
    explicit HwDatablockWerxVectorRfLevelMaxData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_RFLEVEL_MAX_DATA", 15801, 0, 0.01, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcFreq : public HwDatablockBaseTemplate<unsigned, double, 32, 1>
{
public:
    explicit HwDatablockWerxVectorAlcFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_FREQ", 15810, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcData : public HwDatablockBaseTemplate<unsigned, double, 4, 32>
{
public:
    explicit HwDatablockWerxVectorAlcData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_DATA", 15811, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcIqNormFreq : public HwDatablockBaseTemplate<unsigned, double, 32, 1>
{
public:
    explicit HwDatablockWerxVectorAlcIqNormFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_IQNORM_FREQ", 15820, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcIqNormData : public HwDatablockBaseTemplate<unsigned, double, 4, 32>
{
public:
    explicit HwDatablockWerxVectorAlcIqNormData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_IQNORM_DATA", 15821, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcIqWideFreq : public HwDatablockBaseTemplate<unsigned, double, 32, 1>
{
public:
    explicit HwDatablockWerxVectorAlcIqWideFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_IQWIDE_FREQ", 15830, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorAlcIqWideData : public HwDatablockBaseTemplate<unsigned, double, 4, 32>
{
public:
    explicit HwDatablockWerxVectorAlcIqWideData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_ALC_IQWIDE_DATA", 15831, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfBoExtCalVecFreq : public HwDatablockBaseTemplate<unsigned, double, 292, 1>
{
public:
    explicit HwDatablockWerxRfBoExtCalVecFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_VEC_FREQ", 15840, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfBoExtCalVecData : public HwDatablockBaseTemplate<int, int, 4, 292>
{
public:
    explicit HwDatablockWerxRfBoExtCalVecData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_VEC_DATA", 15841, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboAttCalVecFreq : public HwDatablockBaseTemplate<unsigned, double, 20, 1>
{
public:
    explicit HwDatablockWerxRfboAttCalVecFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_ATT_CAL_VEC_FREQ", 15842, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboAttCalVecData : public HwDatablockBaseTemplateIndex<int, int, 27, 20>
{
public:
    explicit HwDatablockWerxRfboAttCalVecData(bool stopConversionOnError)
        : HwDatablockBaseTemplateIndex("RFBO_ATT_CAL_VEC_DATA", 15843, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboRfLevelMaxVecFreq : public HwDatablockBaseTemplate<unsigned, double, 128, 1>
{
public:
    explicit HwDatablockWerxRfboRfLevelMaxVecFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_RFLEVEL_MAX_VEC_FREQ", 15844, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboRfLevelMaxVecData : public HwDatablockBaseTemplate<int, double, 1, 128>
{
public:
    explicit HwDatablockWerxRfboRfLevelMaxVecData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_RFLEVEL_MAX_VEC_DATA", 15845, 0, 0.01, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorLevconTemp : public HwDatablockBaseTemplate<char, double, 12, 1>
{
public:
    explicit HwDatablockWerxVectorLevconTemp(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_LEVCON_TEMP", 15850, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorLevconTempFreq : public HwDatablockBaseTemplate<unsigned short, double, 64, 1>
{
public:
    explicit HwDatablockWerxVectorLevconTempFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_LEVCON_TEMP_FREQ", 15851, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxVectorLevconTempLevcon : public HwDatablockBaseTemplate<unsigned short, double, 50, 1>
{
public:
    explicit HwDatablockWerxVectorLevconTempLevcon(bool stopConversionOnError)
        : HwDatablockBaseTemplate("VECTOR_LEVCON_TEMP_LEVCON", 15852, 0, 1.0, stopConversionOnError)
    {}
};

/// One of up to ten tables, each with an id of its own.
class HwDatablockWerxVectorLevconTempData : public HwDatablockBaseTemplate<unsigned short, double, 64, 50>
{
public:
    HwDatablockWerxVectorLevconTempData(const char* name, int instance, bool stopConversionOnError)
        : HwDatablockBaseTemplate(name, 15853, instance, 1.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboExtCalVecUserFreq : public HwDatablockBaseTemplate<unsigned, double, 350, 1>
{
public:
    explicit HwDatablockWerxRfboExtCalVecUserFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_VEC_USER_FREQ", 16002, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockWerxRfboExtCalVecUserData : public HwDatablockBaseTemplateExtended<int, int, 10, 4, 350>
{
public:
    explicit HwDatablockWerxRfboExtCalVecUserData(bool stopConversionOnError)
        : HwDatablockBaseTemplateExtended("RFBO_EXT_CAL_VEC_USER_DATA", 16003, 0, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
