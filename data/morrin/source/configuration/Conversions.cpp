#include "configuration/Conversions.h"

#include <morrin/CMorrinException.h>

#include <common/Text.h>

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <iostream>

namespace VqTolm::Morrin {

using namespace VqTarvik;

namespace {

void failCheck(const std::string& text, bool throwOnError)
{
    std::cerr << text << '\n';
    if (throwOnError) {
        std::cerr << "Throwing CMorrinException\n";
        throw CMorrinException(text);
    }
}

struct SRange
{
    const char* name;
    std::int32_t highest;
    const char* highestText;
};

bool isInRange(std::int32_t value, const SRange& range, bool throwOnError)
{
    if (value >= 0 && value <= range.highest)
        return true;
    const std::string limit = value < 0 ? "< 0" : std::string("> ") + range.highestText;
    reportError(formatText("CMorrin::parsePartNumber: HwBoardDescItem.%s must not be %s", range.name, limit.c_str()),
                throwOnError);
    return false;
}

} // namespace

void reportError(const std::string& text, bool throwOnError)
{
    std::cerr << text << '\n';
    if (throwOnError)
        throw CMorrinException(text);
}

void assertNotEmpty(const WideText& value, const std::string& name, bool throwOnError)
{
    if (value.empty())
        failCheck("CMorrin::assertNotEmpty: " + name + " may not be empty", throwOnError);
}

void assertValidDate(const WideText& value, const std::string& name, bool throwOnError)
{
    if (!validateDate(value))
        failCheck("CMorrin::assertValidDate: " + name + " may only be empty or match pattern yyyy-mm-dd", throwOnError);
}

void assertValidPartChangeIndex(const WideText& value, const std::string& name, bool throwOnError)
{
    if (!validatePartChangeIndex(value)) {
        failCheck("CMorrin::assertValidPartChangeIndex: " + name + " may only be empty or match pattern dd.dd",
                  throwOnError);
    }
}

bool validateDate(const WideText& text)
{
    return isValidDateSyntax(text) || matchesDigitPattern(text, "dddd-d-d") || matchesDigitPattern(text, "dddd-d-dd") ||
           matchesDigitPattern(text, "dddd-dd-d");
}

bool validatePartChangeIndex(const WideText& text)
{
    return isValidPartChangeIndexSyntax(text);
}

WideText parsePartNumber(std::int32_t partNumber, std::int32_t variant, bool throwOnError)
{
    if (!isInRange(partNumber, {"partNumber", 99999999, "9999,9999"}, throwOnError) ||
        !isInRange(variant, {"variant", 99, "99"}, throwOnError))
        return {};
    return widen(formatText("%04d.%04d.%02d", partNumber / 10000, partNumber % 10000, variant));
}

WideText parsePartChangeIndex(std::int32_t major, std::int32_t minor, bool throwOnError)
{
    if (!isInRange(major, {"majorRevision", 99, "99"}, throwOnError) ||
        !isInRange(minor, {"minorRevision", 99, "99"}, throwOnError))
        return {};
    return widen(formatText("%02d.%02d", major, minor));
}

WideText to_mosk_date(const WideText& text)
{
    const std::size_t first = text.find(u'-');
    const std::size_t second = first == text.npos ? text.npos : text.find(u'-', first + 1);
    if (second == text.npos)
        return text;
    // A field without digits gives 0, which no date has.
    const auto field = [&](std::size_t start, std::size_t end) {
        const SLeadingNumber number = leadingNumber(text.substr(start, end - start));
        return number.outOfRange ? 0 : number.value;
    };
    const QDate date(field(0, first), field(first + 1, second), field(second + 1, text.size()));
    return QLocale::c().toString(date, u"yyyy-MM-dd").toStdU16String();
}

std::int32_t wStringToLong(const WideText& text, bool throwOnError)
{
    if (text.empty())
        return -1;
    const SLeadingNumber number = leadingNumber(text);
    if (number.length == text.size() && !number.outOfRange)
        return number.value;
    if (throwOnError)
        reportError("CMorrin::wStringToLong(): could not convert " + narrow(text) + " to long", true);
    return -1;
}

std::int32_t getCAttributeLongValue(const CAttribute& attribute, bool throwOnError)
{
    return wStringToLong(getCAttributeStrValue(attribute), throwOnError);
}

WideText getCAttributeStrValue(const CAttribute& attribute)
{
    WideText text;
    attribute.getValue(text);
    return text;
}

bool extractNamePathAndVariantOption(const WideText& text, WideText& name, std::uint32_t& path, std::uint32_t& option)
{
    const QString whole = QString::fromStdU16String(text);
    const int open = whole.indexOf('[');
    const int close = whole.indexOf(']');
    const int comma = whole.indexOf(',');
    // Without its closing character a number runs to the end of the text.
    const auto numberBetween = [&](int before, int after, std::uint32_t& out) {
        bool converted = true;
        const int value = after == before + 1 ? 0 : whole.mid(before + 1, after - before - 1).toInt(&converted);
        if (converted)
            out = static_cast<std::uint32_t>(value);
        return converted;
    };

    if (comma < 0) {
        option = 0;
        if (open >= 0 && close < 0)
            return true;
    }
    name = text.substr(0, text.find(u'['));
    if (comma < 0 && open >= 0)
        return numberBetween(open, close, path);
    if (comma >= 0 && comma != open + 1)
        return numberBetween(open, comma, path) && numberBetween(comma, close, option);
    if (comma >= 0 && !numberBetween(comma, close, option))
        return false;
    path = 0;
    return true;
}

void reportEqualIds(const std::vector<std::int64_t>& ids, const std::string& text, bool throwOnError)
{
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        for (auto equal = std::count(ids.begin(), id, *id); equal > 0; --equal)
            reportError(text, throwOnError);
    }
}

} // namespace VqTolm::Morrin
