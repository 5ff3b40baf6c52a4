#pragma once

#include <QFile>

#include <cstdint>
#include <mutex>

namespace VqTolm {

/// A text log in two files: one that reaches its size limit becomes "<name>.old", and a new one is begun.
class LogFile
{
public:
    static constexpr std::int64_t defaultLimit = 1024 * 1024;

    /// A limit of 0 or less is none.
    explicit LogFile(const QString& name, std::int64_t limit = defaultLimit) : m_file(name), m_limit(limit) {}

    QString name() const;
    void setName(const QString& name);
    std::int64_t limit() const;
    void setLimit(std::int64_t limit);

    /// A log must not stop its program, so a line that cannot be written is lost.
    void writeLine(const QString& line);

private:
    bool open();

    mutable std::mutex m_mutex;
    QFile m_file;
    std::int64_t m_limit;
};

/// The time of day with milliseconds, as logs show it.
QString logTimeStamp();

} // namespace VqTolm
