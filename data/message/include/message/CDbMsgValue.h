#pragma once

#include <message/CDbDataTypes.h>

namespace VqTolm {

/// Turns the arguments that stand for a message's value into a new value of the matching kind.
class CDbMsgValue : public std::unique_ptr<CDbAllType>
{
public:
    CDbMsgValue() : unique_ptr(new CDbDataTypeEvent) {}
    /// Adopts the value, which may be null. Every other form copies.
    CDbMsgValue(CDbAllType* value) : unique_ptr(value) {}
    CDbMsgValue(const CDbAllType& value) : unique_ptr(value.copyData(value)) {}
    CDbMsgValue(const QString& text) : unique_ptr(new CDbDataTypeString(text)) {}
    CDbMsgValue(const QString* text) : unique_ptr(text ? new CDbDataTypeString(*text) : new CDbDataTypeString) {}
    CDbMsgValue(const char* text) : unique_ptr(new CDbDataTypeString(text)) {}
    CDbMsgValue(int selection) : unique_ptr(new CDbDataTypeSelect(selection)) {}
    CDbMsgValue(double number) : unique_ptr(new CDbDataTypeNumber(number)) {}
    CDbMsgValue(long long number) : unique_ptr(new CDbDataTypeNumbIntLong(number)) {}
    /// The double only tells a number from a selection.
    CDbMsgValue(double, int number) : unique_ptr(new CDbDataTypeNumbInt(number)) {}

    CDbMsgValue(int count, const unsigned char* data) : unique_ptr(new CDbDataTypeNByte(count, data)) {}
    CDbMsgValue(int count, const short* data) : unique_ptr(new CDbDataTypeNShort(count, data)) {}
    CDbMsgValue(int count, const int* data) : unique_ptr(new CDbDataTypeNInt(count, data)) {}
    CDbMsgValue(int count, const unsigned int* data) : unique_ptr(new CDbDataTypeNBit(count, data)) {}
    CDbMsgValue(int count, const double* data) : unique_ptr(new CDbDataTypeNDbl(count, data)) {}
    CDbMsgValue(int count, const long long* data) : unique_ptr(new CDbDataTypeNLong(count, data)) {}
    CDbMsgValue(int count, const QString* data) : unique_ptr(new CDbDataTypeNString(count, data)) {}
    CDbMsgValue(int count, const SDbNIntDbl* data) : unique_ptr(new CDbDataTypeNIntDbl(count, data)) {}
    CDbMsgValue(int count, const SDbNDblDbl* data) : unique_ptr(new CDbDataTypeNDblDbl(count, data)) {}
    CDbMsgValue(int count, const SDbNIntDblDbl* data) : unique_ptr(new CDbDataTypeNIntDblDbl(count, data)) {}
    CDbMsgValue(int count, const SDbNDblDblDbl* data) : unique_ptr(new CDbDataTypeNDblDblDbl(count, data)) {}
    CDbMsgValue(int count, const SDbNIntDblDblDbl* data) : unique_ptr(new CDbDataTypeNIntDblDblDbl(count, data)) {}
    CDbMsgValue(int count, const CDbDataTypeNByte* data) : unique_ptr(new CDbDataTypeNNByte(count, data)) {}
    CDbMsgValue(int count, const CDbDataTypeNDbl* data) : unique_ptr(new CDbDataTypeNNDbl(count, data)) {}
    CDbMsgValue(int count, const CDbDataTypeNInt* data) : unique_ptr(new CDbDataTypeNNInt(count, data)) {}
};

} // namespace VqTolm
