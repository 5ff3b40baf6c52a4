#pragma once

#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Number text for files, the wire and traces. It has a decimal point whatever locale the user has chosen.

namespace VqTolm {

namespace Detail {

inline locale_t classicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace Detail

/// Like vsprintf. `arguments` is left untouched, so the caller may use it again.
[[gnu::format(printf, 1, 0)]] inline std::string formatTextV(const char* format, va_list arguments)
{
    const auto print = [&](char* buffer, std::size_t size) {
        va_list copy;
        va_copy(copy, arguments);
        const int length = format ? std::vsnprintf(buffer, size, format, copy) : 0;
        va_end(copy);
        return static_cast<std::size_t>(length > 0 ? length : 0);
    };
    const locale_t previous = uselocale(Detail::classicLocale());
    std::string text(print(nullptr, 0), '\0');
    print(text.data(), text.size() + 1);
    uselocale(previous);
    return text;
}

/// Like sprintf.
[[gnu::format(printf, 1, 2)]] inline std::string formatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextV(format, arguments);
    va_end(arguments);
    return text;
}

/// Like strtod: the number at the start of the text, 0 when there is none. `used` receives the characters it took.
inline double leadingDouble(const std::string& text, std::size_t* used = nullptr)
{
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, Detail::classicLocale());
    if (used)
        *used = static_cast<std::size_t>(end - text.c_str());
    return value;
}

/// The whole text as an integer in this base. Nothing when anything else is in it, or the number does not fit.
template <typename Integer>
std::optional<Integer> wholeNumber(std::string_view text, int base = 10)
{
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace VqTolm
