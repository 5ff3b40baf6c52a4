#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace VqTolm {

/// The bytes that a file holds now, or that it is absent, so that it can be given them again later. For the test
/// copies of process-wide state whose files belong to that state. For libraries that use Qt Core.
class SavedFile
{
public:
    explicit SavedFile(const QString& path) : m_path(path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
    }

    const QString& path() const { return m_path; }

    /// Writes the bytes back, or removes a file that was absent. False when the file cannot be written.
    bool putBack() const
    {
        QFile file(m_path);
        if (!m_bytes)
            return !file.exists() || file.remove();
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(*m_bytes) == m_bytes->size();
    }

private:
    QString m_path;
    std::optional<QByteArray> m_bytes;
};

} // namespace VqTolm
