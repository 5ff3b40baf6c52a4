#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

// Numbers in the store's messages: ids and sectors in decimal, addresses and sizes in hexadecimal behind "0X".

inline QString decimal(std::uint32_t number)
{
    return QString::number(number);
}

inline QString hexadecimal(std::uint32_t number)
{
    return QString::number(number, 16);
}

} // namespace VqTolm
