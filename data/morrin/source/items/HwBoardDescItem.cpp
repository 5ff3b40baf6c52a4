/*
 * Describes a hardware board, with its name, dates and a growing table of part number and variant
 * pairs. Texts are split, converted and range-checked step by step until a pair reaches the table,
 * which gives back its index. The table guards itself with a mutex, while the other fields are set
 * without one.
 */
#include <morrin/HwBoardDescItem.h>

#include <common/Text.h>

#include <QString>

#include <algorithm>

namespace VqTolm {

using VqTarvik::widen;

namespace {

constexpr std::uint32_t idsPerGroup = 1000;
constexpr std::uint32_t lowestPartNumber = 10001;
constexpr std::uint32_t highestVariant = 99;
constexpr std::int32_t noEntry = -1;

} // namespace

// Gives the index of an equal entry or appends a new one. One lock covers search and append, so
// two threads cannot add the same pair twice.
std::int32_t HwBoardDescItem::CPartNumberVariant::add(std::int32_t partNumber, std::int32_t variant)
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const SEntry& entry) {
        return entry.partNumber == partNumber && entry.variant == variant;
    });
    // Taken before push_back, which invalidates the iterator; for a new pair it is the old size,
    // and so its coming position.
    const auto index = static_cast<std::int32_t>(found - m_entries.begin());
    if (found == m_entries.end()) {
        // Part number 1234567 with variant 5 becomes " 123.4567.05".
        const std::string text =
            formatText("% 4d.%04d.%02u", partNumber / 10000, partNumber % 10000, static_cast<unsigned>(variant));
        m_entries.push_back({partNumber, variant, widen(text)});
    }
    return index;
}

HwBoardDescItem::CPartNumberVariant::SEntry HwBoardDescItem::CPartNumberVariant::entry(std::uint32_t index,
                                                                                       bool* found) const
{
    const std::lock_guard lock(m_mutex);
    const bool exists = index < m_entries.size();
    if (found)
        *found = exists;
    // Returns a copy, because a reference could dangle once another thread appends. An index out
    // of range gives a default entry.
    return exists ? m_entries[index] : SEntry();
}

std::size_t HwBoardDescItem::CPartNumberVariant::count() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.size();
}

WideText HwBoardDescItem::getName() const
{
    // Without a "[" find gives npos and the whole name is returned.
    return m_name.substr(0, m_name.find(u'['));
}

std::uint32_t HwBoardDescItem::getIdGroup() const
{
    return m_id / idsPerGroup;
}

std::int32_t HwBoardDescItem::getPartNumber(std::uint32_t index, bool* found) const
{
    return m_partNumberVariant.entry(index, found).partNumber;
}

std::int32_t HwBoardDescItem::getVariant(std::uint32_t index, bool* found) const
{
    return m_partNumberVariant.entry(index, found).variant;
}

WideText HwBoardDescItem::getPartNumberText(std::uint32_t index, bool* found) const
{
    return m_partNumberVariant.entry(index, found).text;
}

std::uint64_t HwBoardDescItem::getPartNumberCount() const
{
    return m_partNumberVariant.count();
}

void HwBoardDescItem::setProductDatePacked(std::uint32_t packedDate)
{
    // Only the low 16 bits count: 7 for the years since 1980, 4 for the month, 5 for the day.
    // 22639 gives 44, 3 and 15, hence "2024-3-15".
    const int date = static_cast<std::uint16_t>(packedDate);
    m_productDate = widen(formatText("%d-%d-%d", (date >> 9) + 1980, (date >> 5) & 15, date & 31));
}

void HwBoardDescItem::setTestInstructionNumber(std::uint32_t number)
{
    const int value = static_cast<std::uint16_t>(number);
    m_testInstruction = widen(formatText("%d.%d", value / 100, value % 100));
}

std::int32_t HwBoardDescItem::addPartNumberText(WideText text)
{
    const auto points = std::count(text.begin(), text.end(), u'.');
    if (points != 1 && points != 2)
        return noEntry;
    // Splits at the last point, so "1234.5678.05" and "12345678.05" both give part number 12345678
    // and variant 5.
    const std::size_t lastPoint = text.rfind(u'.');
    return addPartNumberVariantText(text.substr(0, lastPoint), text.substr(lastPoint + 1));
}

std::int32_t HwBoardDescItem::addPartNumberVariantText(WideText partNumber, WideText variant)
{
    bool partNumberOk = false;
    bool variantOk = false;
    const int partNumberValue = QString::fromStdU16String(partNumber).remove('.').toInt(&partNumberOk);
    const int variantValue = QString::fromStdU16String(variant).toInt(&variantOk);
    if (!partNumberOk || !variantOk)
        return noEntry;
    return addPartNumberVariant(static_cast<std::uint32_t>(partNumberValue), static_cast<std::uint32_t>(variantValue));
}

std::int32_t HwBoardDescItem::addPartNumberVariant(std::uint32_t partNumber, std::uint32_t variant)
{
    // Part numbers up to 10000 and variants above 99 are refused with -1, which is never a valid
    // index.
    if (partNumber < lowestPartNumber || variant > highestVariant)
        return noEntry;
    return m_partNumberVariant.add(static_cast<std::int32_t>(partNumber), static_cast<std::int32_t>(variant));
}

void HwBoardDescItem::loadService(const VqTarvik::CService& element)
{
    // m_services gets only the address, so the item must stay where m_loadedServices made it.
    m_services.push_back(&m_loadedServices.emplace<DevFpServiceDescItem>(element));
}

} // namespace VqTolm
