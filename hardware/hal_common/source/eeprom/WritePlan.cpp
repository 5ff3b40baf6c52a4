#include "eeprom/WritePlan.h"

#include "eeprom/DatablockCheck.h"

#include <algorithm>

namespace VqTolm {

Ranges joined(Ranges ranges)
{
    std::sort(ranges.begin(), ranges.end(), [](const EepromArea& a, const EepromArea& b) { return a.begin < b.begin; });
    Ranges result;
    for (const EepromArea& range : ranges) {
        if (range.begin >= range.end)
            continue;
        if (!result.empty() && range.begin <= result.back().end)
            result.back().end = std::max(result.back().end, range.end);
        else
            result.push_back(range);
    }
    return result;
}

bool meets(const Ranges& ranges, std::uint32_t begin, std::uint32_t end)
{
    end = std::max(end, begin + 1);
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), begin,
                         [](std::uint32_t address, const EepromArea& range) { return address < range.end; });
    return after != ranges.end() && after->begin < end;
}

Ranges writtenRanges(const WritePlan& plan)
{
    Ranges ranges;
    for (const AreaWrite& area : plan) {
        if (area.erased)
            ranges.push_back(area.area);
        for (const ChipWrite& write : area.writes)
            ranges.push_back(
                {write.sector, write.address, write.address + static_cast<std::uint32_t>(write.image.size())});
    }
    return joined(ranges);
}

PlannedChip::PlannedChip(IHwEepromAccess& chip, const WritePlan& plan) : m_chip(chip)
{
    for (const EepromArea& range : writtenRanges(plan))
        m_spans.emplace(range.begin, Bytes(range.end - range.begin, erasedByte));
    for (const AreaWrite& area : plan) {
        for (const ChipWrite& write : area.writes) {
            const auto span = spanAt(write.address);
            std::copy(write.image.begin(), write.image.end(), span->second.begin() + (write.address - span->first));
        }
    }
}

void PlannedChip::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    const std::uint32_t end = address + count;
    std::uint32_t at = address;
    for (auto span = spanAt(address); at < end;) {
        if (span == m_spans.end() || span->first >= end) {
            m_chip.readMemoryArray(at, buffer + (at - address), end - at);
            return;
        }
        const std::uint32_t spanEnd = span->first + static_cast<std::uint32_t>(span->second.size());
        if (spanEnd <= at) {
            ++span;
            continue;
        }
        if (span->first > at) {
            m_chip.readMemoryArray(at, buffer + (at - address), span->first - at);
            at = span->first;
        }
        const std::uint32_t until = std::min(end, spanEnd);
        std::copy(span->second.begin() + (at - span->first), span->second.begin() + (until - span->first),
                  buffer + (at - address));
        at = until;
        ++span;
    }
}

std::map<std::uint32_t, Bytes>::iterator PlannedChip::spanAt(std::uint32_t address)
{
    auto span = m_spans.upper_bound(address);
    if (span != m_spans.begin() && std::prev(span)->first + std::prev(span)->second.size() > address)
        --span;
    return span;
}

} // namespace VqTolm
