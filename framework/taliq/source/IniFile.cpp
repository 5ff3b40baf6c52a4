#include "IniFile.h"

#include <QDir>
#include <QSaveFile>

namespace VqTolm {

namespace {

bool isQuoted(const QString& text)
{
    return text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
}

/// A line break in a name or value would begin an entry of its own.
QString oneLine(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

void readIniFile(const QString& path, IniValues& values)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray content = file.readAll();
    if (const QByteArray byteOrderMark = "\xEF\xBB\xBF"; content.startsWith(byteOrderMark))
        content.remove(0, byteOrderMark.size());

    // Files edited elsewhere end lines with CR LF or CR alone; the blank lines this leaves mean nothing.
    content.replace('\r', '\n');

    QString section;
    for (const QByteArray& bytes : content.split('\n')) {
        const QString line = QString::fromLatin1(bytes).trimmed();
        if (line.startsWith(';') || line.startsWith('#'))
            continue;
        if (const int end = line.indexOf(']'); line.startsWith('[') && end > 0) {
            section = line.mid(1, end - 1).trimmed();
        } else if (const int equals = line.indexOf('='); equals > 0) {
            const QString value = line.mid(equals + 1).trimmed();
            values[{section, line.left(equals).trimmed()}] = isQuoted(value) ? value.mid(1, value.size() - 2) : value;
        }
    }
}

bool writeIniFile(const QString& path, const IniValues& values)
{
    QString text;
    QString section;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (entry.key().first != section) {
            section = entry.key().first;
            text += QString(text.isEmpty() ? "[%1]\n" : "\n[%1]\n").arg(oneLine(section));
        }
        const QString value = oneLine(entry.value());
        const bool needsQuotes = value != value.trimmed() || isQuoted(value);
        text += oneLine(entry.key().second) + '=' + (needsQuotes ? '"' + value + '"' : value) + '\n';
    }

    // commit() overlooks an error of its own flush.
    QSaveFile file(path);
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0 &&
           file.flush() && file.commit();
}

} // namespace VqTolm
