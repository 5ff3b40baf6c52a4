#include <message/CDbNestedArrays.h>

namespace VqTolm {

void CDbDataTypeNNInt::erase(int index)
{
    if (!at(index))
        return;
    for (; at(index + 1); ++index)
        at(index)->swapContent(*at(index + 1));
    at(index)->setVal(0, nullptr);
    shrinkTo(index);
}

CDbDataTypeNNDbl::CDbDataTypeNNDbl(int rows, int columns, double fill)
{
    if (columns > 0)
        growTo(rows, CDbDataTypeNDbl(columns, fill));
}

int CDbDataTypeNNDbl::replace(int pos, int sub, const CDbAllType& other)
{
    return at(pos) && !from(&other) ? at(pos)->replace(sub, 0, other) : CDbNestedArray::replace(pos, sub, other);
}

// Out of line, so that the virtual tables and the type information are this library's own.
CDbDataTypeNNByte::~CDbDataTypeNNByte() = default;
CDbDataTypeNNInt::~CDbDataTypeNNInt() = default;

} // namespace VqTolm
