/*
 * Reads and writes whole files for tests and finds the build's folders from where the running
 * program lies.
 */
#include <testing/Files.h>

#include <platform/Folders.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace VqTolm::Testing {

namespace {

QString buildFolder(const char* name)
{
    return QDir::cleanPath(QString::fromStdString(Platform::programFolder()) + "/../" + name);
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    // Opening a file for writing creates the file but not its folders.
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    // A failed assertion leaves only this function, so the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path.toStdString();
}

QString binFolder()
{
    return buildFolder("bin");
}

QString benchFolder()
{
    return buildFolder("bench");
}

} // namespace VqTolm::Testing
