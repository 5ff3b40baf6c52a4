#pragma once

#include <common/Bytes.h>
#include <dresk/ETypeId.h>

#include <cmath>

namespace VqTolm {

/// The value of stored bytes of one of the FIX types.
template <typename Buffer>
float fixedPointValue(const Buffer& raw, const STypeInfo& type)
{
    const std::int32_t stored =
        type.size == sizeof(std::int16_t) ? readField<std::int16_t>(raw, 0) : readField<std::int32_t>(raw, 0);
    return static_cast<float>(stored / std::pow(10.0, type.decimals));
}

} // namespace VqTolm
