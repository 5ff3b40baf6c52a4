#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VqTolm {

/// Puts lines together from bytes that arrive in any portions, in bounded memory.
class LineAssembler
{
public:
    static constexpr std::size_t longestLine = 64 * 1024;

    /// Takes bytes off the front of `bytes` until a line is complete; nothing when they ran out before. The line comes
    /// without its line feed and one carriage return before it. One that is too long comes empty.
    std::optional<std::string> take(std::string_view& bytes);

private:
    std::string m_partial;
};

} // namespace VqTolm
