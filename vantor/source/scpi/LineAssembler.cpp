#include "scpi/LineAssembler.h"

#include <algorithm>
#include <utility>

namespace VqTolm {

std::optional<std::string> LineAssembler::take(std::string_view& bytes)
{
    // The longest line, its carriage return, and one byte to show that there was more.
    constexpr std::size_t kept = longestLine + 2;

    const std::size_t end = bytes.find('\n');
    m_partial += bytes.substr(0, std::min(end, kept - m_partial.size()));
    if (end == std::string_view::npos) {
        bytes = {};
        return std::nullopt;
    }
    bytes.remove_prefix(end + 1);

    std::string text = std::exchange(m_partial, {});
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    if (text.size() > longestLine)
        text.clear();
    return text;
}

} // namespace VqTolm
