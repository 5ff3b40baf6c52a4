#pragma once

#include "SErrorEntry.h"

#include <cstdio>
#include <deque>
#include <memory>

namespace VqTolm {

/// The error log file and its backup, which takes over the file whenever that is full.
class CErrorLogFile
{
public:
    explicit CErrorLogFile(const QString& directory);

    /// Notes the start of the software in the file. Returns all that backup and file hold, oldest first.
    std::deque<SErrorEntry> open();
    void write(const SErrorEntry& entry);
    /// Discards the backup and all records.
    void truncate();
    void setFlushEachRecord(bool flush) { m_flushEachRecord = flush; }

private:
    struct FileCloser
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void openStream(const char* mode);
    void appendToFile();
    void startNewFile();
    void writeLine(const QByteArray& line);

    QString m_path;
    QString m_backupPath;
    std::unique_ptr<std::FILE, FileCloser> m_file; ///< A C stream, because the end of the process flushes it.
    std::size_t m_recordCount = 0;
    bool m_flushEachRecord = true;
};

} // namespace VqTolm
