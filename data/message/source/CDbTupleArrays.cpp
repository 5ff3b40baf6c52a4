#include <message/CDbTupleArrays.h>

namespace VqTolm {

// Out of line, so that the virtual tables and the type information are this library's own.
CDbDataTypeNIntDbl::~CDbDataTypeNIntDbl() = default;
CDbDataTypeNDblDbl::~CDbDataTypeNDblDbl() = default;
CDbDataTypeNIntDblDbl::~CDbDataTypeNIntDblDbl() = default;
CDbDataTypeNDblDblDbl::~CDbDataTypeNDblDblDbl() = default;
CDbDataTypeNIntDblDblDbl::~CDbDataTypeNIntDblDblDbl() = default;

} // namespace VqTolm
