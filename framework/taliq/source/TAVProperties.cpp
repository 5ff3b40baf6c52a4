/*
 * Turns the static property calls into calls on the one PropertyStore and converts between its
 * texts and integers, flags and colours. Path getters take a copy of the folder layout and derive
 * the path from that, and the read-write ones also create the folder. The setters for folders,
 * instrument and subsystem each pass a pointer to their FolderLayout field. The trailing int
 * parameters are accepted without being used.
 */
#include <taliq/TAVProperties.h>

#include "PropertyStore.h"

#include <QColor>
#include <QDir>

#include <cstdint>

namespace VqTolm {

namespace {

PropertyStore& store()
{
    return PropertyStore::instance();
}

// Creates the folder with its missing parents at each call, so that callers can write into it at
// once. The path is returned whether or not that succeeded.
QString made(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString TAVProperties::getStringProperty(const QString& section, const QString& key, const QString& defaultValue, int,
                                         bool* found)
{
    const std::optional<QString> value = store().value(section, key);
    if (found)
        *found = value.has_value();
    return value.value_or(defaultValue);
}

// Base 0 lets the prefix choose the notation: "0x10" gives 16, "010" gives 8 and "10" gives 10.
// The text is parsed as 64 bits and then checked, so 0xFFFFFFFF passes and becomes -1, while
// 0x100000000 gives defaultValue, as does a text that is no number.
int TAVProperties::getIntegerProperty(const QString& section, const QString& key, int defaultValue, int)
{
    // Bit masks up to 0xFFFFFFFF keep their bits.
    bool isNumber = false;
    const qlonglong value = getStringProperty(section, key).toLongLong(&isNumber, 0);
    return isNumber && value >= INT32_MIN && value <= UINT32_MAX ? static_cast<int>(value) : defaultValue;
}

// The default stands in for an absent key alone. A key that is present with another text, such as
// "ten" or an empty one, gives false even if the default is true.
bool TAVProperties::getBoolProperty(const QString& section, const QString& key, bool defaultValue, int)
{
    const std::optional<QString> value = store().value(section, key);
    return value ? QStringList{"1", "on", "yes", "true"}.contains(*value, Qt::CaseInsensitive) : defaultValue;
}

QColor TAVProperties::getColorProperty(const QString& section, const QString& key, const QColor& defaultValue, int)
{
    const QString name = getStringProperty(section, key);
    return QColor::isValidColor(name) ? QColor(name) : defaultValue;
}

void TAVProperties::setStringProperty(const QString& section, const QString& key, const QString& value, int)
{
    store().setValue(section, key, value);
}

// Stored in decimal, so a mask read as -1 from 0xFFFFFFFF is written as "-1", which reads back as
// the same int.
void TAVProperties::setIntegerProperty(const QString& section, const QString& key, int value, int)
{
    store().setValue(section, key, QString::number(value));
}

void TAVProperties::setPreferedMasterKey(const QString& key)
{
    store().presetMasterKey(key, true);
}

void TAVProperties::setDefaultMasterKey(const QString& key)
{
    store().presetMasterKey(key, false);
}

// Goes through int, so a text that is not a plain number is preset as "0": "64" stays "64", but
// "64 MB" becomes "0".
void TAVProperties::setRequiredMemoryMb(const QString& text)
{
    store().preset("StartupProcess", "RequiredMemoryMB", QString::number(text.toInt()));
}

QString TAVProperties::getMasterKey()
{
    return store().masterKey();
}

QString TAVProperties::getInstrumentName()
{
    return store().layout().instrumentName;
}

void TAVProperties::setInstrumentName(const QString& name)
{
    store().setLayout(&FolderLayout::instrumentName, name);
}

QString TAVProperties::getSubsystemName()
{
    return store().layout().subsystemName;
}

void TAVProperties::setSubsystemName(const QString& name)
{
    store().setLayout(&FolderLayout::subsystemName, name);
}

void TAVProperties::setRootDir(const QString& path)
{
    store().setLayout(&FolderLayout::root, path);
}

void TAVProperties::setVolatileRwPath(const QString& path)
{
    store().setLayout(&FolderLayout::volatileRw, path);
}

void TAVProperties::setUserRwPath(const QString& path)
{
    store().setLayout(&FolderLayout::userRw, path);
}

void TAVProperties::setAppRwPath(const QString& path)
{
    store().setLayout(&FolderLayout::appRw, path);
}

void TAVProperties::setSystemRwPath(const QString& path)
{
    store().setLayout(&FolderLayout::systemRw, path);
}

void TAVProperties::setDataRoPath(const QString& path)
{
    store().setLayout(&FolderLayout::dataRo, path);
}

void TAVProperties::setLibraryPath(const QString& path)
{
    store().setLayout(&FolderLayout::library, path);
}

QString TAVProperties::getVolatileRwPath()
{
    return made(store().layout().volatileRwPath());
}

QString TAVProperties::getUserRwPath()
{
    return made(store().layout().userRwPath());
}

QString TAVProperties::getAppRwPath()
{
    return made(store().layout().appRwPath());
}

QString TAVProperties::getSystemRwPath()
{
    return made(store().layout().systemRwPath());
}

QString TAVProperties::getDataRoPath()
{
    return store().layout().dataRoPath();
}

QString TAVProperties::getLibraryPath()
{
    return store().layout().libraryPath();
}

// Ends in a slash, so a file name can be appended directly.
QString TAVProperties::getConfigFilesPath()
{
    return getDataRoPath() + "/ConfigFiles/";
}

// Lies under the root itself, not under the data folder. Cleaning the path resolves dots in the
// name: "icons/../a.png" gives pictures/a.png.
QString TAVProperties::getPicturesPath(const QString& name)
{
    return QDir::cleanPath(QDir(store().layout().rootDir()).absoluteFilePath("pictures/" + name));
}

} // namespace VqTolm
