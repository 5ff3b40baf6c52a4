#include <fennox/LogFile.h>

#include <platform/Clock.h>

#include <QDateTime>
#include <QDir>

namespace VqTolm {

QString LogFile::name() const
{
    const std::lock_guard lock(m_mutex);
    return m_file.fileName();
}

void LogFile::setName(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    m_file.close();
    m_file.setFileName(name);
}

std::int64_t LogFile::limit() const
{
    const std::lock_guard lock(m_mutex);
    return m_limit;
}

void LogFile::setLimit(std::int64_t limit)
{
    const std::lock_guard lock(m_mutex);
    m_limit = limit;
}

void LogFile::writeLine(const QString& line)
{
    const QByteArray bytes = line.toLatin1() + '\n';
    const std::lock_guard lock(m_mutex);
    if (!open())
        return;
    if (m_limit > 0 && m_file.size() > 0 && m_file.size() + bytes.size() > m_limit) {
        const QString old = m_file.fileName() + ".old";
        m_file.close();
        QFile::remove(old);
        if (!QFile::rename(m_file.fileName(), old) || !open())
            return;
    }
    m_file.write(bytes);
}

bool LogFile::open()
{
    if (m_file.isOpen())
        return true;
    return !m_file.fileName().isEmpty() && QFileInfo(m_file).dir().mkpath(".") &&
           m_file.open(QIODevice::Append | QIODevice::Unbuffered);
}

QString logTimeStamp()
{
    const auto time = std::chrono::floor<std::chrono::milliseconds>(Platform::clock()->timeOfDay().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(time.count()).toString(Qt::ISODateWithMs).replace('T', ' ');
}

} // namespace VqTolm
