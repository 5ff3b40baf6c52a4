#include <dresk/ETypeId.h>

#include <iterator>

namespace VqTolm {

const STypeInfo& typeInfoOf(ETypeId type)
{
    // clang-format off
    static constexpr STypeInfo types[] = {
        {ETypeId::NONE, "NONE", 0, 0},
        {ETypeId::UINT8, "UINT8", 1, 0},
        {ETypeId::INT8, "INT8", 1, 0},
        {ETypeId::UINT16, "UINT16", 2, 0},
        {ETypeId::INT16, "INT16", 2, 0},
        {ETypeId::UINT32, "UINT32", 4, 0},
        {ETypeId::INT32, "INT32", 4, 0},
        {ETypeId::UINT64, "UINT64", 8, 0},
        {ETypeId::INT64, "INT64", 8, 0},
        {ETypeId::FLOAT, "FLOAT", 4, 0},
        {ETypeId::DOUBLE, "DOUBLE", 8, 0},
        {ETypeId::LONG_DOUBLE, "LONG DOUBLE", 10, 0},
        {ETypeId::FIX16D1, "FIX16D1", 2, 1},
        {ETypeId::FIX16D2, "FIX16D2", 2, 2},
        {ETypeId::FIX16D3, "FIX16D3", 2, 3},
        {ETypeId::FIX16D4, "FIX16D4", 2, 4},
        {ETypeId::FIX32D1, "FIX32D1", 4, 1},
        {ETypeId::FIX32D2, "FIX32D2", 4, 2},
        {ETypeId::FIX32D3, "FIX32D3", 4, 3},
        {ETypeId::FIX32D4, "FIX32D4", 4, 4},
        {ETypeId::CHAR, "CHAR", 1, 0},
        {ETypeId::CHAR5, "CHAR5", 5, 0},
        {ETypeId::CHAR10, "CHAR10", 10, 0},
        {ETypeId::CHAR15, "CHAR15", 15, 0},
        {ETypeId::CHAR20, "CHAR20", 20, 0},
        {ETypeId::STRING, "STRING", 1, 0},
    };
    // clang-format on
    const auto index = static_cast<std::size_t>(type);
    return types[index < std::size(types) ? index : 0];
}

} // namespace VqTolm
