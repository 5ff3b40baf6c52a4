#pragma once

#include <array>
#include <string>
#include <string_view>

namespace VqTarvik {

struct SEntity
{
    char16_t character;
    std::u16string_view text;
};

inline constexpr std::array<SEntity, 5> entities{
    {{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'"', u"&quot;"}, {u'\'', u"&apos;"}}};

/// Where `key` first starts in a tag's line, not counting the inside of attribute values; npos if nowhere.
template <typename Text>
std::size_t findOutsideQuotes(const Text& line, const Text& key)
{
    bool quoted = false;
    for (std::size_t position = 0; position < line.size(); ++position) {
        if (!quoted && line.compare(position, key.size(), key) == 0)
            return position;
        if (line[position] == '"')
            quoted = !quoted;
    }
    return Text::npos;
}

} // namespace VqTarvik
