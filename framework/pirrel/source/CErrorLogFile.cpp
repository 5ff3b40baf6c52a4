#include "CErrorLogFile.h"

#include "BuiltInErrors.h"
#include "ErrorRecord.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace VqTolm {

namespace {

constexpr std::size_t maxRecords = 200;
constexpr char header[] =
    "#code, path, level, scpiErrNo, userValue, day, month, hour, min, sec, ms, text, param, devDep";

SErrorEntry startRecord()
{
    SErrorEntry entry;
    entry.code = startupCode;
    entry.level = CPirrel::LevelInfo;
    entry.scpiErrNo = scpiInfo;
    entry.userValue = SErrorEntry::NoPath | SErrorEntry::FromFile;
    entry.time = ErrorTime::now();
    entry.text = "=== Software startup... ===";
    entry.shownText = "Software startup... (" + entry.time.toText() + ')';
    entry.devDep = "Info";
    return entry;
}

/// Appends the file's records, leaving out damaged ones, and returns how many it took.
std::size_t readRecords(const QString& path, std::deque<SErrorEntry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::vector<SErrorEntry> records = parseErrorLog(file.readAll());
    for (SErrorEntry& entry : records) {
        entry.userValue &= ~(SErrorEntry::StillOn | SErrorEntry::NotShown | SErrorEntry::StillOnForGui);
        entry.userValue |= SErrorEntry::FromFile;
        entries.push_back(std::move(entry));
    }
    return records.size();
}

/// Whether the file's last line lacks its end, as after a write cut short.
bool endsWithinALine(const QString& path)
{
    QFile file(path);
    char last = '\n';
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1) && file.getChar(&last) &&
           last != '\n' && last != '\r';
}

} // namespace

CErrorLogFile::CErrorLogFile(const QString& directory)
    : m_path(directory + "/PvErrors.txt"), m_backupPath(directory + "/PvErrorsBak.txt")
{}

std::deque<SErrorEntry> CErrorLogFile::open()
{
    // A file cut short before its header was written has none, and its first line would be the start record.
    const bool isNew = QFileInfo(m_path).size() == 0;
    appendToFile();
    if (isNew)
        writeLine(header);
    writeLine(formatErrorRecord(startRecord()));

    std::deque<SErrorEntry> entries;
    readRecords(m_backupPath, entries);
    m_recordCount = readRecords(m_path, entries);
    return entries;
}

void CErrorLogFile::write(const SErrorEntry& entry)
{
    if (m_recordCount >= maxRecords) {
        m_file.reset();
        QFile::remove(m_backupPath);
        // A file that cannot become the backup keeps its records, and the next record tries again.
        if (QFile::rename(m_path, m_backupPath) || !QFile::exists(m_path))
            startNewFile();
        else
            appendToFile();
    }
    ++m_recordCount;
    writeLine(formatErrorRecord(entry));
}

void CErrorLogFile::truncate()
{
    m_file.reset();
    QFile::remove(m_backupPath);
    QFile::remove(m_path);
    startNewFile();
}

void CErrorLogFile::openStream(const char* mode)
{
    m_file.reset(std::fopen(QFile::encodeName(m_path).constData(), mode));
}

void CErrorLogFile::appendToFile()
{
    // A record cut short keeps a line of its own, so that the records behind it can be read.
    const bool withinALine = endsWithinALine(m_path);
    openStream("a");
    if (withinALine)
        writeLine({});
}

void CErrorLogFile::startNewFile()
{
    openStream("w");
    m_recordCount = 0;
    writeLine(header);
}

void CErrorLogFile::writeLine(const QByteArray& line)
{
    if (!m_file)
        return;
    const QByteArray bytes = line + "\r\n";
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_file.get());
    if (m_flushEachRecord)
        std::fflush(m_file.get());
}

} // namespace VqTolm
