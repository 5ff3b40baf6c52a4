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
    /// What a copy of the manager needs to open the file again where it was; the records themselves stay in the file.
    struct State
    {
        QString path;
        QString backupPath;
        bool isOpen = false;
        std::size_t recordCount = 0;
        bool flushEachRecord = true;
    };

    explicit CErrorLogFile(const QString& directory);
    /// Appends to the file again, without a start record.
    explicit CErrorLogFile(const State& state);

    /// Writes out what the stream holds first, so that the file is complete.
    State state() const;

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
