#pragma once

#include <message/CDbDataTypes.h>

// How the parameter database, which is not part of Vantor, describes a parameter. Every value that it returns is a
// new object for the caller, or null.

namespace VqTolm {

class CDbParmDscr
{
public:
    virtual ~CDbParmDscr() = default;

    virtual IdEDataType getDataType() const = 0;
    virtual IdEListType getListType() const = 0;
    virtual int getProtLev() const = 0;
    virtual IdEUnit getUnit() const = 0;
    virtual int getLenMin() const = 0;
    virtual int getLenMax() const = 0;
    virtual CDbDataTypeNDbl* takeElemResCopy() const = 0;
    virtual unsigned int getCheckFlags() const = 0;
    virtual bool isReadOnly() const = 0;
};

template <typename Value>
class CDbParmDscrOf : public CDbParmDscr
{
public:
    virtual CDbDataType* takeValMinCopy() const = 0;
    virtual CDbDataType* takeValMaxCopy() const = 0;
    virtual CDbDataType* takeValPresetCopy() const = 0;
    virtual double getResolution() const = 0;

    // Asked only of arrays and texts.
    virtual CDbDataType* takeElemMinCopy() const { return nullptr; }
    virtual CDbDataType* takeElemMaxCopy() const { return nullptr; }
};

class CDbParmDscrEvent : public CDbParmDscr
{};

using CDbParmDscrNBit = CDbParmDscrOf<CDbDataTypeNBit>;
using CDbParmDscrNByte = CDbParmDscrOf<CDbDataTypeNByte>;
using CDbParmDscrNDbl = CDbParmDscrOf<CDbDataTypeNDbl>;
using CDbParmDscrNDblDbl = CDbParmDscrOf<CDbDataTypeNDblDbl>;
using CDbParmDscrNDblDblDbl = CDbParmDscrOf<CDbDataTypeNDblDblDbl>;
using CDbParmDscrNInt = CDbParmDscrOf<CDbDataTypeNInt>;
using CDbParmDscrNIntDbl = CDbParmDscrOf<CDbDataTypeNIntDbl>;
using CDbParmDscrNIntDblDbl = CDbParmDscrOf<CDbDataTypeNIntDblDbl>;
using CDbParmDscrNIntDblDblDbl = CDbParmDscrOf<CDbDataTypeNIntDblDblDbl>;
using CDbParmDscrNLong = CDbParmDscrOf<CDbDataTypeNLong>;
using CDbParmDscrNNByte = CDbParmDscrOf<CDbDataTypeNNByte>;
using CDbParmDscrNNDbl = CDbParmDscrOf<CDbDataTypeNNDbl>;
using CDbParmDscrNNInt = CDbParmDscrOf<CDbDataTypeNNInt>;
using CDbParmDscrNShort = CDbParmDscrOf<CDbDataTypeNShort>;
using CDbParmDscrNString = CDbParmDscrOf<CDbDataTypeNString>;
using CDbParmDscrNumber = CDbParmDscrOf<CDbDataTypeNumber>;
using CDbParmDscrNumbInt = CDbParmDscrOf<CDbDataTypeNumbInt>;
using CDbParmDscrNumbIntLong = CDbParmDscrOf<CDbDataTypeNumbIntLong>;
using CDbParmDscrSelect = CDbParmDscrOf<CDbDataTypeSelect>;
using CDbParmDscrString = CDbParmDscrOf<CDbDataTypeString>;

} // namespace VqTolm
