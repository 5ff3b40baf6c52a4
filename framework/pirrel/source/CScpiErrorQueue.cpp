/*
 * Filters and bounds what a remote client can fetch: new errors join at the back, and taking one
 * turns the front entry into SCPI text.
 */
#include "CScpiErrorQueue.h"

namespace VqTolm {

namespace {

constexpr std::size_t maxEntries = 30;

} // namespace

void CScpiErrorQueue::add(const SErrorEntry& entry)
{
    if (entry.scpiErrNo == scpiInfo || entry.scpiErrNo == scpiNoError || entry.scpiErrNo == scpiQueueOverflow)
        return;
    if (!m_entries.empty() && entry.repeats(m_entries.back()))
        return;
    if (m_entries.size() < maxEntries) {
        m_entries.push_back(entry);
        return;
    }
    // The 31st entry replaces the 30th, whose own error is lost; later arrivals overwrite this
    // same last slot.
    SErrorEntry& overflow = m_entries.back();
    overflow = entry;
    overflow.scpiErrNo = scpiQueueOverflow;
    overflow.devDep = "Queue overflow";
    overflow.param.clear();
    overflow.shownText.clear();
}

QString CScpiErrorQueue::takeNextText()
{
    if (m_entries.empty())
        return scpiNoErrorText;
    const QString text = m_entries.front().scpiText();
    m_entries.pop_front();
    return text;
}

} // namespace VqTolm
