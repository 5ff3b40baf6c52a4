/*
 * Supplies the bitwise operators of byte arrays, the construction of short arrays from unsigned
 * values, and the resizing and filling of arrays of doubles.
 */
#include <message/CDbNumberArrays.h>

#include <message/CDbScalars.h>

#include <functional>

namespace VqTolm {

namespace {

// The left array is passed by value and doubles as the result. Arrays of different lengths are not
// combined: the left one comes back unchanged.
template <typename Operation>
CDbDataTypeNByte combined(CDbDataTypeNByte left, const CDbDataTypeNByte& right, Operation operation)
{
    if (left.getLen() == right.getLen())
        std::transform(left.begin(), left.end(), right.begin(), left.at(0), operation);
    return left;
}

} // namespace

CDbDataTypeNByte CDbDataTypeNByte::operator&(const CDbDataTypeNByte& other) const
{
    return combined(*this, other, std::bit_and<unsigned char>());
}

CDbDataTypeNByte CDbDataTypeNByte::operator|(const CDbDataTypeNByte& other) const
{
    return combined(*this, other, std::bit_or<unsigned char>());
}

CDbDataTypeNByte CDbDataTypeNByte::operator~() const
{
    CDbDataTypeNByte result(*this);
    std::transform(result.begin(), result.end(), result.at(0), std::bit_not<unsigned char>());
    return result;
}

// The bits are kept and merely read as signed, so 65535 is stored as -1.
CDbDataTypeNShort::CDbDataTypeNShort(const QVector<unsigned short>& values)
    : CDbNumberArray(values.size(), reinterpret_cast<const short*>(values.constData()))
{}

CDbDataTypeNShort::CDbDataTypeNShort(const std::vector<unsigned short>& values)
    : CDbNumberArray(static_cast<int>(values.size()), reinterpret_cast<const short*>(values.data()))
{}

// A count of zero or less is ignored, so this method cannot empty an array.
void CDbDataTypeNDbl::resize(int count, double fill)
{
    if (count > 0 && growTo(count, fill))
        shrinkTo(count);
}

// The number is deleted once its value is read, but is taken over only if the index has an
// element.
void CDbDataTypeNDbl::giveValNDbl(CDbDataTypeNumber* number, int index)
{
    if (number && at(index))
        setElement(index, std::unique_ptr<CDbDataTypeNumber>(number)->getValNumber());
}

// Out of line, so that the virtual tables and the type information are this library's own.
CDbDataTypeNInt::~CDbDataTypeNInt() = default;
CDbDataTypeNLong::~CDbDataTypeNLong() = default;

} // namespace VqTolm
