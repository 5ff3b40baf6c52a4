/*
 * Reads XML one line at a time, expecting a single tag on a line. nextLine decodes the UTF-8
 * bytes, strips indentation and notes whether the line is an end tag or a self-closing one; the
 * queries then look at that current line, so nextLine has to run first. When it returns false, the
 * error flag tells a fault from the normal end of input. Decoding and nesting faults also put the
 * context and line number into the last error.
 */
#include <morrin/CXmlStreamReader.h>
#include <morrin/LastError.h>

#include "xml/Markup.h"

#include <QChar>

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>

namespace VqTarvik {

namespace {

void appendCodePoint(WideText& text, char32_t codePoint)
{
    // Beyond 0xFFFF a character takes two units: 0x1F600 becomes 0xD83D 0xDE00.
    if (QChar::requiresSurrogates(codePoint)) {
        text += static_cast<char16_t>(QChar::highSurrogate(codePoint));
        text += static_cast<char16_t>(QChar::lowSurrogate(codePoint));
    } else {
        text += static_cast<char16_t>(codePoint);
    }
}

// One row per sequence length: a lead byte belongs to the row when its bits under leadMask equal
// leadBits, and the bits outside the mask are data.
struct SUtf8Form
{
    unsigned leadMask;
    unsigned leadBits;
    std::size_t length;
    char32_t lowestCodePoint;
};

constexpr std::array<SUtf8Form, 4> utf8Forms{
    {{0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}}};

bool isCharacter(char32_t codePoint)
{
    return !QChar::isSurrogate(codePoint) && codePoint != 0xFFFE && codePoint != 0xFFFF &&
           codePoint <= QChar::LastValidCodePoint;
}

/// Returns null, or the end of the error text.
const char* decodeUtf8(std::string_view bytes, WideText& text)
{
    while (!bytes.empty()) {
        const unsigned lead = static_cast<unsigned char>(bytes.front());
        const auto form = std::find_if(utf8Forms.begin(), utf8Forms.end(), [lead](const SUtf8Form& candidate) {
            return (lead & candidate.leadMask) == candidate.leadBits;
        });
        if (form == utf8Forms.end())
            return ", lead is invalid";
        // The line ends inside a sequence. The empty text is still an error, as null alone means
        // success.
        if (bytes.size() < form->length)
            return "";

        // For the bytes 0xC3 0xA9 this starts with 3; the loop then gives 3 << 6 | 0x29, which is
        // 0xE9.
        char32_t codePoint = lead & ~form->leadMask;
        for (const char byte : bytes.substr(1, form->length - 1)) {
            if ((byte & 0xC0) != 0x80)
                return ", sequence incomplete";
            codePoint = codePoint << 6 | (byte & 0x3F);
        }
        if (!isCharacter(codePoint))
            return ", no unicode character";
        // Refuses a longer form than needed, such as 0xC0 0x80 for 0.
        if (codePoint < form->lowestCodePoint)
            return ", sequence is too long";
        appendCodePoint(text, codePoint);
        bytes.remove_prefix(form->length);
    }
    return nullptr;
}

/// `reference` runs from an ampersand to a semicolon.
std::optional<char32_t> referencedCharacter(std::u16string_view reference)
{
    for (const SEntity& entity : entities) {
        if (reference == entity.text)
            return entity.character;
    }
    // narrow keeps just the low byte, so without this test a unit like 0x0131 would pass for the
    // digit 1.
    const bool isAscii = std::all_of(reference.begin(), reference.end(), [](char16_t unit) { return unit < 0x80; });
    if (!isAscii || reference.substr(0, 2) != u"&#")
        return std::nullopt;

    const bool isHex = reference[2] == u'x';
    const std::string digits = narrow(reference.substr(isHex ? 3 : 2));
    std::uint32_t codePoint = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, isHex ? 16 : 10);
    // The number must run up to the semicolon, so 65 in decimal and x41 in hexadecimal both give
    // A, while 65x is left as text.
    if (error != std::errc() || *end != ';' || codePoint > QChar::LastValidCodePoint)
        return std::nullopt;
    return codePoint;
}

WideText unescaped(std::u16string_view raw)
{
    WideText value;
    while (!raw.empty()) {
        // Stops at a further ampersand too, so an ampersand standing alone is kept as text and
        // does not swallow the reference after it.
        const std::size_t end = raw.front() == u'&' ? raw.find_first_of(u"&;", 1) : raw.npos;
        const bool isCandidate = end != raw.npos && raw[end] == u';';
        const auto character = isCandidate ? referencedCharacter(raw.substr(0, end + 1)) : std::nullopt;
        appendCodePoint(value, character.value_or(raw.front()));
        raw.remove_prefix(character ? end + 1 : 1);
    }
    return value;
}

} // namespace

CXmlStreamReader::CXmlStreamReader(std::istream& input, std::string contextName)
    : m_input(input), m_contextName(std::move(contextName))
{}

bool CXmlStreamReader::nextLine()
{
    m_hasLine = m_isEndTag = m_isEmptyElement = false;
    // Reset first, so that after a failure the queries find no line.
    m_line.clear();
    ++m_lineNumber;

    std::string bytes;
    if (!std::getline(m_input, bytes)) {
        if (m_input.eof())
            return false;
        m_hasError = true;
        return setLastError("Error reading xml");
    }
    WideText line;
    if (const char* detail = decodeUtf8(bytes, line))
        return failAtLine(std::string("UTF-8 encoding error") + detail);

    line.erase(0, line.find_first_not_of(u" \t"));
    if (!line.empty() && line.back() == u'\r')
        line.pop_back();
    if (line.size() > 2) {
        m_isEndTag = line.compare(0, 2, u"</") == 0;
        m_isEmptyElement = !m_isEndTag && line.compare(line.size() - 2, 2, u"/>") == 0;
    }
    m_line = std::move(line);
    m_hasLine = true;
    return true;
}

bool CXmlStreamReader::isStartTag(const std::string& tag) const
{
    return !m_isEndTag && hasTagAt(1, tag);
}

bool CXmlStreamReader::isEndTagOf(const std::string& tag) const
{
    return m_isEndTag && hasTagAt(2, tag);
}

bool CXmlStreamReader::readAttribute(const std::string& name, WideText& value) const
{
    value.clear();
    // The leading space keeps id from matching inside productId.
    const WideText key = widen(' ' + name + "=\"");
    const std::size_t position = findOutsideQuotes(m_line, key);
    if (position != WideText::npos) {
        const std::u16string_view rest = std::u16string_view(m_line).substr(position + key.size());
        value = unescaped(rest.substr(0, rest.find(u'"')));
    }
    return true;
}

bool CXmlStreamReader::skipElement()
{
    std::int64_t openElements = 0;
    do {
        if (m_isEndTag)
            --openElements;
        else if (!m_isEmptyElement && !isBlank())
            ++openElements;
        // For a start tag, a self-closing child and the end tag the count runs 1, 1, 0 and the
        // reader stops on the line after them; a self-closing element takes one pass.
        if (!nextLine())
            return false;
    } while (openElements > 0);
    return true;
}

bool CXmlStreamReader::enterElement()
{
    // Limits how deep CElementNode::read can recurse.
    if (m_depth == maximumDepth)
        return failAtLine("elements are nested too deeply");
    ++m_depth;
    return true;
}

bool CXmlStreamReader::hasTagAt(std::size_t position, const std::string& tag) const
{
    // The size test comes first because compare throws if the position lies beyond the end.
    return m_line.size() > position && m_line.compare(position, tag.size(), widen(tag)) == 0;
}

bool CXmlStreamReader::failAtLine(const std::string& problem)
{
    m_hasError = true;
    const std::string context = m_contextName.empty() ? "" : m_contextName + ", ";
    return setLastError(context + "line " + std::to_string(m_lineNumber) + ", " + problem);
}

} // namespace VqTarvik
