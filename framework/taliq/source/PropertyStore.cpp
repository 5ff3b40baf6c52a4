/*
 * Works out the folders and keeps one merged set of INI values for the process, guarded by a
 * mutex. The first access reads the files; changing a folder drops the values, so that the next
 * access reads them again. A new value goes into memory and into the runtime file.
 */
#include "PropertyStore.h"

#include <fennox/Log.h>
#include <platform/Folders.h>

#include <QDir>

#include <algorithm>

namespace VqTolm {

QString FolderLayout::rootDir() const
{
    return QDir::cleanPath(root.isEmpty() ? QString::fromStdString(Platform::programFolder()) + "/.." : root);
}

QString FolderLayout::dataRoPath() const
{
    return binPath(dataRo);
}

QString FolderLayout::libraryPath() const
{
    return binPath(library);
}

QString FolderLayout::binPath(const QString& chosen) const
{
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    // Without a chosen root the program's own folder is used as it is, whatever its name; "/bin"
    // is added only to a chosen root.
    return root.isEmpty() ? QString::fromStdString(Platform::programFolder()) : rootDir() + "/bin";
}

QString FolderLayout::readWritePath(const QString& chosen, const char* name) const
{
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    const QString data = QString::fromStdString(Platform::applicationDataFolder());
    return QDir::cleanPath(data + "/Vantor/" + instrumentName + '/' + name);
}

PropertyStore& PropertyStore::instance()
{
    // Never destroyed: destructors of other statics still read properties.
    static PropertyStore& store = *new PropertyStore;
    return store;
}

FolderLayout PropertyStore::layout() const
{
    const std::lock_guard lock(m_mutex);
    return m_layout;
}

void PropertyStore::setLayout(QString FolderLayout::*field, const QString& value)
{
    const std::lock_guard lock(m_mutex);
    m_layout.*field = value;
    // Only the values are dropped. m_initialised stays set, so presets remain closed, and those
    // already made are applied again on reloading.
    m_values.reset();
}

std::optional<QString> PropertyStore::value(const QString& section, const QString& key)
{
    const std::lock_guard lock(m_mutex);
    const IniValues& values = loadedValues();
    const auto found = values.find({section, key});
    return found == values.end() ? std::nullopt : std::optional(*found);
}

void PropertyStore::setValue(const QString& section, const QString& key, const QString& value)
{
    const std::lock_guard lock(m_mutex);
    // Memory is changed first, so the new value holds for this process even if the file cannot be
    // written.
    loadedValues()[{section, key}] = value;

    // Read anew, so that what another program or an editor has stored meanwhile stays.
    IniValues runtime;
    readIniFile(runtimeFile(), runtime);
    runtime[{section, key}] = value;
    if (!writeIniFile(runtimeFile(), runtime))
        driLog(nullptr, 0, "Cannot store the setting %s in %s", qPrintable(key), qPrintable(runtimeFile()));
}

void PropertyStore::preset(const QString& section, const QString& key, const QString& value)
{
    const std::lock_guard lock(m_mutex);
    if (!m_initialised)
        m_presets[{section, key}] = value;
}

void PropertyStore::presetMasterKey(const QString& key, bool preferred)
{
    const std::lock_guard lock(m_mutex);
    if (!m_initialised && !key.isEmpty())
        (preferred ? m_preferredMasterKey : m_defaultMasterKey) = key;
}

QString PropertyStore::masterKey() const
{
    const std::lock_guard lock(m_mutex);
    return m_preferredMasterKey.isEmpty() ? m_defaultMasterKey : m_preferredMasterKey;
}

// Takes no lock itself: callers hold m_mutex, and keep it while they use the reference, because
// setLayout() destroys the values.
IniValues& PropertyStore::loadedValues()
{
    if (m_values)
        return *m_values;

    // Later folders win among files of the same name: read-only, system, application, user.
    QStringList folders{m_layout.dataRoPath(), m_layout.appRwPath(), m_layout.userRwPath()};
    if (m_layout.subsystemName.isEmpty())
        folders.insert(1, m_layout.systemRwPath());
    QFileInfoList files;
    for (const QString& folder : qAsConst(folders))
        files += QDir(folder + "/rc").entryInfoList({"*.ini"}, QDir::Files);
    // File names decide across folders, so b.ini from the read-only folder overrides a.ini from
    // the user folder. The stable sort keeps the folder order for equal names.
    std::stable_sort(files.begin(), files.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });

    IniValues& values = m_values.emplace();
    for (const QFileInfo& file : qAsConst(files))
        readIniFile(file.filePath(), values);
    // Presets replace what the files say. The runtime file, already among the sorted files, is
    // read once more so that stored settings beat both the presets and files that sort after it.
    values.insert(m_presets);
    readIniFile(runtimeFile(), values);
    m_initialised = true;
    return values;
}

QString PropertyStore::runtimeFile() const
{
    return m_layout.appRwPath() + "/rc/zz-runtime.ini";
}

} // namespace VqTolm
