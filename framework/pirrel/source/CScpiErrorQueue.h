#pragma once

#include "SErrorEntry.h"

#include <deque>

namespace VqTolm {

/// The errors that a remote client has not fetched yet. A full queue keeps its oldest entries and ends with one that
/// says so.
class CScpiErrorQueue
{
public:
    void add(const SErrorEntry& entry);
    QString takeNextText();

    std::deque<SErrorEntry>& entries() { return m_entries; }

private:
    std::deque<SErrorEntry> m_entries;
};

} // namespace VqTolm
