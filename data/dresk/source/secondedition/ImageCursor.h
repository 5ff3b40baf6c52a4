#pragma once

#include <common/Bytes.h>
#include <dresk/ETypeId.h>

#include <optional>
#include <string_view>

namespace VqTolm {

namespace SecondEdition {
constexpr std::size_t updateIndexOffset = 12;
constexpr std::size_t firstTableOffset = 14;
constexpr std::size_t sectionAlignment = 4;

/// Inside a table.
constexpr std::size_t rowCountOffset = 0;
constexpr std::size_t columnCountOffset = 2;
constexpr std::size_t rowIdTypeOffset = 4;
constexpr std::size_t columnIdTypeOffset = 5;
constexpr std::size_t columnTypesOffset = 6;

constexpr std::size_t aligned(std::size_t offset)
{
    return (offset + sectionAlignment - 1) / sectionAlignment * sectionAlignment;
}
} // namespace SecondEdition

/// Steps through an image and never leaves it. What does not fit is not taken, and uses up the rest.
class ImageCursor
{
public:
    ImageCursor(const void* image, std::size_t size, std::size_t offset)
        : m_image(static_cast<const char*>(image), size), m_offset(std::min(offset, size))
    {}
    ImageCursor(const Bytes& image, std::size_t offset) : ImageCursor(image.data(), image.size(), offset) {}

    std::size_t offset() const { return m_offset; }
    bool atEnd() const { return m_offset == m_image.size(); }
    void skipPadding() { m_offset = std::min(SecondEdition::aligned(m_offset), m_image.size()); }

    /// Fewer where the image ends.
    std::string_view takeUpTo(std::size_t count)
    {
        const std::string_view bytes = m_image.substr(m_offset, count);
        m_offset += bytes.size();
        return bytes;
    }

    std::optional<std::string_view> take(std::size_t count)
    {
        const std::string_view bytes = takeUpTo(count);
        return bytes.size() == count ? std::optional(bytes) : std::nullopt;
    }

    /// A STRING comes with its NUL. A type without a size gives no bytes.
    std::optional<std::string_view> takeValue(ETypeId type)
    {
        if (type != ETypeId::STRING)
            return take(typeInfoOf(type).size);
        return take(std::min(m_image.find('\0', m_offset), m_image.size()) - m_offset + 1);
    }

private:
    std::string_view m_image;
    std::size_t m_offset;
};

} // namespace VqTolm
