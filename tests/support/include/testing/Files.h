#pragma once

#include <testing/Printing.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace VqTolm::Testing {

/// Removed with everything in it.
class TemporaryFolder
{
public:
    QString path() const { return m_folder.path(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

/// Empty when the file cannot be read.
QByteArray readFile(const QString& path);
/// Also makes the folders on the way.
void writeFile(const QString& path, const QByteArray& content);

/// The build's bin/: the program, its libraries, rc/ and ConfigFiles/. Test programs lie elsewhere, so they see none
/// of that configuration unless they ask for it.
QString binFolder();
/// The build's bench/, with the programs of the virtual hardware.
QString benchFolder();

} // namespace VqTolm::Testing
