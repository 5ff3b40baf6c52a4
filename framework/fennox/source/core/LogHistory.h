#pragma once

#include <QStringList>

#include <mutex>

namespace VqTolm {

/// The lines that getLogHistory() answers, oldest first.
struct LogHistory
{
    std::mutex mutex;
    QStringList lines;
};

LogHistory& logHistoryState();

} // namespace VqTolm
