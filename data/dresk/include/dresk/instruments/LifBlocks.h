/*
 * Fixes the types, sizes, names and ids of six tables and adds a text writer and reader to five of
 * them. In four, printToStream() hands the object to conv2ascii(), so printing through a base
 * reference also gives the commented form. The hexadecimal form of the register data has to be
 * asked for by calling conv2ascii() directly.
 */
#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>

// The RF-board tables of the LIF model. All but the attenuator calibration data have a commented text form of their
// own, whose reader reports on standard output and never ends the process.

namespace VqTolm {

class HwDatablockLifRfboAttCalFreq : public HwDatablockBaseTemplate<double, double, 200, 1>
{
public:
    explicit HwDatablockLifRfboAttCalFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("BLOCK_LIF_RFBO_ATT_CAL_FREQ", 15760, 0, 100.0, stopConversionOnError)
    {}

    std::ostream& conv2ascii(std::ostream& os, const HwDatablockLifRfboAttCalFreq& block) const;
    // The target is the argument and not the object the method is called on, which is const here.
    // To load an object, pass it as its own block.
    std::istream& searchascii(std::istream& is, HwDatablockLifRfboAttCalFreq& block) const;
    std::ostream& printToStream(std::ostream& os) const override { return conv2ascii(os, *this); }
};

// The 200 columns must follow the rows of the frequency table above, which gives 40 times 200, or
// 8000 values. Without an override here, printing uses the inherited form.
class HwDatablockLifRfboAttCalData : public HwDatablockBaseTemplateIndex<int, int, 40, 200>
{
public:
    explicit HwDatablockLifRfboAttCalData(bool stopConversionOnError)
        : HwDatablockBaseTemplateIndex("BLOCK_LIF_RFBO_ATT_CAL_DATA", 15761, 0, 1.0, stopConversionOnError)
    {}
};

// The scale is 1.0, not the 100.0 of the calibration frequencies above, although both tables hold
// double.
class HwDatablockLifRfboTempCompFreq : public HwDatablockBaseTemplate<double, double, 50, 1>
{
public:
    explicit HwDatablockLifRfboTempCompFreq(bool stopConversionOnError)
        : HwDatablockBaseTemplate("BLOCK_LIF_RFBO_TEMP_COMP_FREQ", 15770, 0, 1.0, stopConversionOnError)
    {}

    std::ostream& conv2ascii(std::ostream& os, const HwDatablockLifRfboTempCompFreq& block) const;
    std::istream& searchascii(std::istream& is, HwDatablockLifRfboTempCompFreq& block) const;
    std::ostream& printToStream(std::ostream& os) const override { return conv2ascii(os, *this); }
};

// 80 rows of 50 columns, 4000 values, where the 50 must follow the rows of the frequency table
// above.
class HwDatablockLifRfboTempCompData : public HwDatablockBaseTemplateIndex<int, int, 80, 50>
{
public:
    explicit HwDatablockLifRfboTempCompData(bool stopConversionOnError)
        : HwDatablockBaseTemplateIndex("BLOCK_LIF_RFBO_TEMP_COMP_DATA", 15771, 0, 1.0, stopConversionOnError)
    {}

    std::ostream& conv2ascii(std::ostream& os, const HwDatablockLifRfboTempCompData& block) const;
    std::istream& searchascii(std::istream& is, HwDatablockLifRfboTempCompData& block) const;
    std::ostream& printToStream(std::ostream& os) const override { return conv2ascii(os, *this); }
};

// This name and the next lack the BLOCK_ prefix of the four tables above, so a name cannot be
// built by one pattern.
class HwDatablockLifRfboAttRegAttenuation : public HwDatablockBaseTemplate<float, float, 50, 4>
{
public:
    explicit HwDatablockLifRfboAttRegAttenuation(bool stopConversionOnError)
        : HwDatablockBaseTemplate("LIF_RFBO_ATTREG_ATTENUATION", 15798, 0, 1.0, stopConversionOnError)
    {}

    std::ostream& conv2ascii(std::ostream& os, const HwDatablockLifRfboAttRegAttenuation& block) const;
    std::istream& searchascii(std::istream& is, HwDatablockLifRfboAttRegAttenuation& block) const;
    std::ostream& printToStream(std::ostream& os) const override { return conv2ascii(os, *this); }
};

class HwDatablockLifRfboAttRegData : public HwDatablockBaseTemplate<unsigned, unsigned, 50, 4>
{
public:
    explicit HwDatablockLifRfboAttRegData(bool stopConversionOnError)
        : HwDatablockBaseTemplate("LIF_RFBO_ATTREG_DATA", 15799, 0, 1.0, stopConversionOnError)
    {}

    /// A text form with hexadecimal words. printToStream() keeps the decimal one.
    std::ostream& conv2ascii(std::ostream& os, const HwDatablockLifRfboAttRegData& block) const;
    std::istream& searchascii(std::istream& is, HwDatablockLifRfboAttRegData& block) const;
};

} // namespace VqTolm
