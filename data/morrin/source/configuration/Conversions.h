#pragma once

#include <morrin/CAttribute.h>
#include <morrin/DescItem.h>

#include <vector>

// The checks and conversions between description items and elements. A failed check is written to standard error and,
// with `throwOnError`, thrown as a CMorrinException.

namespace VqTolm::Morrin {

void reportError(const std::string& text, bool throwOnError);

/// `name` says in the report which value it was.
void assertNotEmpty(const WideText& value, const std::string& name, bool throwOnError);
void assertValidDate(const WideText& value, const std::string& name, bool throwOnError);
void assertValidPartChangeIndex(const WideText& value, const std::string& name, bool throwOnError);

/// Unlike isValidDateSyntax(), takes a month or day of one digit, as the boards' packed dates have them.
bool validateDate(const WideText& text);
bool validatePartChangeIndex(const WideText& text);

/// 1234.5678.02; empty when a number is out of range.
WideText parsePartNumber(std::int32_t partNumber, std::int32_t variant, bool throwOnError);
/// 03.07; empty when a number is out of range.
WideText parsePartChangeIndex(std::int32_t major, std::int32_t minor, bool throwOnError);

/// 2019-4-7 becomes 2019-04-07. A text with fewer than two hyphens stays as it is; any other that is no date becomes
/// empty.
WideText to_mosk_date(const WideText& text);

/// -1 unless the whole text is one number. Without `throwOnError` nothing is reported.
std::int32_t wStringToLong(const WideText& text, bool throwOnError);
std::int32_t getCAttributeLongValue(const VqTarvik::CAttribute& attribute, bool throwOnError);
WideText getCAttributeStrValue(const VqTarvik::CAttribute& attribute);

/// Splits name[path,option], where either number and the brackets may be left out. False for a number that does not
/// convert.
bool extractNamePathAndVariantOption(const WideText& text, WideText& name, std::uint32_t& path, std::uint32_t& option);

/// BIOS, operating system, software and programmable parts have these four values in common.
template <typename Item, typename Element>
void loadVersionedPart(Item& item, const Element& element)
{
    item.setName(getCAttributeStrValue(element.name));
    item.setVersion(getCAttributeStrValue(element.version));
    item.setPartNumber(getCAttributeStrValue(element.partNumber));
    item.setPartChangeIndex(getCAttributeStrValue(element.partChangeIndex));
}

template <typename Item, typename Element>
void fillVersionedPart(const Item& item, Element& element)
{
    element.name = item.getName();
    element.version = item.getVersion();
    element.partNumber = item.getPartNumber();
    element.partChangeIndex = item.getPartChangeIndex();
}

/// Reports `text` once for every two equal ids.
void reportEqualIds(const std::vector<std::int64_t>& ids, const std::string& text, bool throwOnError);

} // namespace VqTolm::Morrin
