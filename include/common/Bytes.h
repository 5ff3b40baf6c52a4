#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

// Stored and transmitted fields are low byte first, which is the order of every processor that Vantor runs on.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

namespace VqTolm {

using Bytes = std::vector<std::uint8_t>;

/// Whether `length` bytes at `offset` lie inside a buffer of `size` bytes. The sum cannot wrap.
constexpr bool fitsIn(std::size_t size, std::size_t offset, std::size_t length)
{
    return offset <= size && length <= size - offset;
}

/// The field at `offset`, which need not be aligned; zero when it does not lie wholly inside the buffer.
template <typename T>
T readField(const void* buffer, std::size_t size, std::size_t offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    if (fitsIn(size, offset, sizeof(T)))
        std::memcpy(&value, static_cast<const std::uint8_t*>(buffer) + offset, sizeof(T));
    return value;
}

/// The same for any contiguous container of bytes.
template <typename T, typename Buffer>
T readField(const Buffer& buffer, std::size_t offset)
{
    static_assert(sizeof(*std::data(buffer)) == 1);
    return readField<T>(std::data(buffer), static_cast<std::size_t>(std::size(buffer)), offset);
}

/// Stores a field at `offset`. False, with nothing written, when it does not lie wholly inside the buffer.
template <typename T>
bool writeField(void* buffer, std::size_t size, std::size_t offset, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if (!fitsIn(size, offset, sizeof(T)))
        return false;
    std::memcpy(static_cast<std::uint8_t*>(buffer) + offset, &value, sizeof(T));
    return true;
}

template <typename T, typename Buffer>
bool writeField(Buffer& buffer, std::size_t offset, const T& value)
{
    static_assert(sizeof(*std::data(buffer)) == 1);
    return writeField<T>(std::data(buffer), static_cast<std::size_t>(std::size(buffer)), offset, value);
}

template <typename T>
void appendField(Bytes& buffer, const T& value)
{
    const std::size_t offset = buffer.size();
    buffer.resize(offset + sizeof(T));
    writeField<T>(buffer, offset, value);
}

template <typename T>
T byteSwapped(T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::reverse(bytes, bytes + sizeof(T));
    return value;
}

} // namespace VqTolm
