/*
 * Loads and unloads one shared library per object and logs both steps, and a failed load is logged
 * with the library's error text.
 */
#include <taliq/TAVSharedLibrary.h>

#include <fennox/Log.h>
#include <taliq/TAVUtility.h>

#include <QFile>

namespace VqTolm {

bool TAVSharedLibrary::exists(const char* path)
{
    return path && QFile::exists(QString::fromStdString(Platform::libraryFileName(path)));
}

bool TAVSharedLibrary::open(const char* path, bool, bool)
{
    // Has to come before m_path changes, because close() logs the path of the library that it
    // unloads.
    close();
    m_path = path ? path : "";
    const QString loading = QString::fromStdString("##### loading " + m_path + '\n');
    TAVUtility::traceMessageQ(loading);
    logHistory(nullptr, 0, loading);
    if (!m_library.open(m_path))
        driLog(nullptr, 0, "Cannot load %s: %s", m_path.c_str(), m_library.errorText().c_str());
    return isOpen();
}

void TAVSharedLibrary::close()
{
    if (!isOpen())
        return;
    logHistory(nullptr, 0, QString::fromStdString("##### unloading " + m_path + '\n'));
    m_library.close();
}

} // namespace VqTolm
