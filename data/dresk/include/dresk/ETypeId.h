#pragma once

#include <cstddef>
#include <cstdint>

namespace VqTolm {

/// The value types of second-edition tables. An image may hold any other number; it counts like NONE.
enum class ETypeId : std::int32_t {
    NONE,
    UINT8,
    INT8,
    UINT16,
    INT16,
    UINT32,
    INT32,
    UINT64,
    INT64,
    FLOAT,
    DOUBLE,
    LONG_DOUBLE,
    FIX16D1, ///< FIXnDd is a signed integer of n bits that holds the value times 10^d
    FIX16D2,
    FIX16D3,
    FIX16D4,
    FIX32D1,
    FIX32D2,
    FIX32D3,
    FIX32D4,
    CHAR,
    CHAR5, ///< CHARn is filled up with NUL
    CHAR10,
    CHAR15,
    CHAR20,
    STRING ///< ends with a NUL
};

struct STypeInfo
{
    ETypeId type;
    const char* name;
    std::size_t size; ///< in bytes; for STRING that of the NUL
    int decimals;     ///< above 0 for the fixed-point types only

    bool isText() const { return type >= ETypeId::CHAR; }
};

const STypeInfo& typeInfoOf(ETypeId type);

} // namespace VqTolm
