/*
 * Keeps the folders and property values that the whole process shares, behind a single instance
 * with one mutex. FolderLayout stores just what was set and works out the paths on request, so
 * they follow a later change of the root or the instrument name.
 */
#pragma once

#include "IniFile.h"

#include <mutex>
#include <optional>

namespace VqTolm {

/// The folders that have been set. An empty one has its default.
struct FolderLayout
{
    QString rootDir() const;
    QString dataRoPath() const;
    QString libraryPath() const;
    QString volatileRwPath() const { return readWritePath(volatileRw, "volatile"); }
    QString userRwPath() const { return readWritePath(userRw, "user"); }
    QString appRwPath() const { return readWritePath(appRw, "app"); }
    QString systemRwPath() const { return readWritePath(systemRw, "system"); }

    QString instrumentName;
    QString subsystemName;
    QString root;
    QString dataRo;
    QString library;
    QString volatileRw;
    QString userRw;
    QString appRw;
    QString systemRw;

private:
    QString binPath(const QString& chosen) const;
    QString readWritePath(const QString& chosen, const char* name) const;
};

/// The state behind TAVProperties.
class PropertyStore
{
public:
    static PropertyStore& instance();

    FolderLayout layout() const;
    // The member pointer picks the field, so one function serves all the folder setters:
    // setLayout(&FolderLayout::userRw, path) sets userRw.
    void setLayout(QString FolderLayout::*field, const QString& value);

    // No value means that the key is absent, which differs from a key stored with an empty text.
    std::optional<QString> value(const QString& section, const QString& key);
    void setValue(const QString& section, const QString& key, const QString& value);

    // Start-up values, which are kept in memory only and are ignored after the first access.
    void preset(const QString& section, const QString& key, const QString& value);
    void presetMasterKey(const QString& key, bool preferred);
    QString masterKey() const;

private:
    friend class TaliqTestSaver;

    IniValues& loadedValues();
    QString runtimeFile() const;

    // Mutable, because TaliqTestSaver locks it through a const reference. That class copies each
    // field below, so a new field has to be added there too.
    mutable std::mutex m_mutex;
    FolderLayout m_layout;
    IniValues m_presets;
    std::optional<IniValues> m_values;
    bool m_initialised = false;
    QString m_preferredMasterKey;
    QString m_defaultMasterKey;
};

} // namespace VqTolm
