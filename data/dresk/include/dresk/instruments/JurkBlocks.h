/*
 * Gives each table of the board its own type by fixing the element types, dimensions, name, block
 * id and scale argument of a shape template, which supplies the rest. The classes have no data
 * members of their own, and just two of them add methods. A frequency table and its data table are
 * tied together by nothing but equal numbers: the 128 rows of one must be the 128 columns of the
 * other, and no assertion here compares them. Change both sizes together, or columns lose their
 * frequency.
 */
#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>

// The RF-board tables of the Jurk model. A data table has a curve in each row and a column for each row of its
// frequency table.

namespace VqTolm {

// Ten values in a single column, with no frequency table beside them. The offset table below has
// the same shape, so only type, name and id (15700 against 15701) keep the two apart.
class HwDatablockJurkRfboExtInGain : public HwDatablockBaseTemplate<int, int, 10, 1>
{
public:
    // Being explicit, the constructor keeps a plain bool from turning into a table by implicit
    // conversion.
    explicit HwDatablockJurkRfboExtInGain(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXTIN_GAIN", 15700, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboExtInOffset : public HwDatablockBaseTemplate<int, int, 10, 1>
{
public:
    // The base is named without its template arguments, so element types and sizes stand in one
    // place, the class head.
    explicit HwDatablockJurkRfboExtInOffset(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXTIN_OFFSET", 15701, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboDetTuneFreq : public HwDatablockBaseTemplate<unsigned, double, 128, 1>
{
public:
    explicit HwDatablockJurkRfboDetTuneFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_DET_TUNE_FREQ", 15705, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboDetTuneData : public HwDatablockBaseTemplate<int, int, 2, 128>
{
public:
    explicit HwDatablockJurkRfboDetTuneData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_DET_TUNE_DATA", 15706, 0, 1.0, stopConversionOnError)
    {}
};

// Eight rows and one column, so at most the indexes 0 to 7 lie inside. setTcxoValue() answers -1
// to index 8 and to a negative index alike.
class HwDatablockJurkRfboTcxoCal : public HwDatablockBaseTemplate<int, int, 8, 1>
{
public:
    explicit HwDatablockJurkRfboTcxoCal(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_TCXO_CAL", 15710, 0, 1.0, stopConversionOnError)
    {}

    /// Both counts are limited to the number of rows.
    void setRowCount(unsigned count);
    void setColCount(unsigned count);
    /// -1 for an index outside the table, and, with an error signalled, when the value does not read back.
    int setTcxoValue(int value, int index);
};

class HwDatablockJurkRfboRfLevelMaxFreq : public HwDatablockBaseTemplate<unsigned, double, 128, 1>
{
public:
    explicit HwDatablockJurkRfboRfLevelMaxFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_RFLEVEL_MAX_FREQ", 15715, 0, 100.0, stopConversionOnError)
    {}
};

// The one data table of this model that pairs int with double and has a scale of 0.01 instead of
// 1.0. Code that treats the data tables as plain integers cannot be reused for it unchanged.
class HwDatablockJurkRfboRfLevelMaxData : public HwDatablockBaseTemplate<int, double, 2, 128>
{
public:
    explicit HwDatablockJurkRfboRfLevelMaxData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_RFLEVEL_MAX_DATA", 15716, 0, 0.01, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboAttCalFreq : public HwDatablockBaseTemplate<unsigned, double, 200, 1>
{
public:
    explicit HwDatablockJurkRfboAttCalFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_ATT_CAL_FREQ", 15720, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboAttCalData : public HwDatablockBaseTemplateIndex<int, int, 27, 200>
{
public:
    explicit HwDatablockJurkRfboAttCalData(bool stopConversionOnError)
        : HwDatablockBaseTemplateIndex("RFBO_ATT_CAL_DATA", 15721, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboExtCalFreq : public HwDatablockBaseTemplate<unsigned, double, 350, 1>
{
public:
    explicit HwDatablockJurkRfboExtCalFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_FREQ", 15725, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboExtCalData : public HwDatablockBaseTemplate<int, int, 5, 350>
{
public:
    explicit HwDatablockJurkRfboExtCalData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_DATA", 15726, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboAlcFreq : public HwDatablockBaseTemplate<unsigned, double, 10, 1>
{
public:
    explicit HwDatablockJurkRfboAlcFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_ALC_FREQ", 15730, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboAlcData : public HwDatablockBaseTemplate<int, int, 4, 10>
{
public:
    explicit HwDatablockJurkRfboAlcData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_ALC_DATA", 15731, 0, 1.0, stopConversionOnError)
    {}
};

// Serves two data tables, gradient and offset, each with 6 rows and 50 columns. Their ids are
// 15740 and 15745, so adding 1 to the frequency table's id, which leads to the data in this
// model's other pairs, finds neither.
class HwDatablockJurkRfboTempFreq : public HwDatablockBaseTemplate<unsigned, double, 50, 1>
{
public:
    explicit HwDatablockJurkRfboTempFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_TEMP_FREQ", 15735, 0, 100.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboTempGradient : public HwDatablockBaseTemplate<int, int, 6, 50>
{
public:
    explicit HwDatablockJurkRfboTempGradient(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_TEMP_GRADIENT", 15740, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboTempOffset : public HwDatablockBaseTemplate<int, int, 6, 50>
{
public:
    explicit HwDatablockJurkRfboTempOffset(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_TEMP_OFFSET", 15745, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboAttRegData : public HwDatablockBaseTemplate<unsigned, unsigned, 50, 1>
{
public:
    explicit HwDatablockJurkRfboAttRegData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_ATTREG_DATA", 15750, 0, 1.0, stopConversionOnError)
    {}

    /// A text form with hexadecimal words. printToStream() keeps the decimal one.
    std::ostream& conv2ascii(std::ostream& os, const HwDatablockJurkRfboAttRegData& block) const;
    // The method is const and can change only the block it is given, so to load an object, pass it
    // as its own argument. Decimal text from printToStream() is not the input for it: the digits
    // 10 mean 16 in a hexadecimal word.
    std::istream& searchascii(std::istream& is, HwDatablockJurkRfboAttRegData& block) const;
};

// The scale is 10.0 here, while the other frequency tables of this model use 100.0.
class HwDatablockJurkRfboSHFreq : public HwDatablockBaseTemplate<unsigned, double, 150, 1>
{
public:
    explicit HwDatablockJurkRfboSHFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_S_H_FREQ", 15755, 0, 10.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboSHData : public HwDatablockBaseTemplateIndex<int, int, 35, 150>
{
public:
    explicit HwDatablockJurkRfboSHData(bool stopConversionOnError)
        : HwDatablockBaseTemplateIndex("RFBO_S_H_DATA", 15756, 0, 1.0, stopConversionOnError)
    {}
};

class HwDatablockJurkRfboExtCalUserFreq : public HwDatablockBaseTemplate<unsigned, double, 750, 1>
{
public:
    explicit HwDatablockJurkRfboExtCalUserFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("RFBO_EXT_CAL_USER_FREQ", 16000, 0, 100.0, stopConversionOnError)
    {}
};

// Has a third size: 10 times 5 times 750 makes 37500 values. The 750 has to follow the row count
// of the user frequency table above.
class HwDatablockJurkRfboExtCalUserData : public HwDatablockBaseTemplateExtended<int, int, 10, 5, 750>
{
public:
    explicit HwDatablockJurkRfboExtCalUserData(bool stopConversionOnError)
        : HwDatablockBaseTemplateExtended("RFBO_EXT_CAL_USER_DATA", 16001, 0, 1.0, stopConversionOnError)
    {}
};

} // namespace VqTolm
