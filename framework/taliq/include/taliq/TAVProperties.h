#pragma once

#include <QString>

class QColor;

namespace VqTolm {

/// The settings of the INI files, and the folder layout. Any thread may call.
///
/// The files are those in the "rc" folders below the read-only, system, application and user folders. They stack in
/// name order, and on top lies the application folder's "zz-runtime.ini", the only one that is written. They are read
/// at the first access, and again after a folder has changed. Every access sees the whole stack, whatever its flags.
class TAVProperties
{
public:
    TAVProperties() = delete;

    static QString getStringProperty(const QString& section, const QString& key, const QString& defaultValue = {},
                                     int flags = 0, bool* found = nullptr);
    /// Decimal, "0x" hexadecimal or leading-zero octal. Any other text gives the default.
    static int getIntegerProperty(const QString& section, const QString& key, int defaultValue, int flags = 0);
    /// "1", "on", "yes" and "true" are true, in any letter case.
    static bool getBoolProperty(const QString& section, const QString& key, bool defaultValue, int flags = 0);
    /// "#rrggbb" or a colour's name.
    static QColor getColorProperty(const QString& section, const QString& key, const QColor& defaultValue,
                                   int flags = 0);
    static void setStringProperty(const QString& section, const QString& key, const QString& value, int flags = 0);
    static void setIntegerProperty(const QString& section, const QString& key, int value, int flags = 0);

    // These three are ignored after the first access to a property.
    static void setPreferedMasterKey(const QString& key);
    static void setDefaultMasterKey(const QString& key);
    static void setRequiredMemoryMb(const QString& text);
    /// The preferred key, or else the default one.
    static QString getMasterKey();

    /// Each instrument has read/write folders of its own.
    static QString getInstrumentName();
    static void setInstrumentName(const QString& name);
    /// A subsystem does not read the INI files of the system folder.
    static QString getSubsystemName();
    static void setSubsystemName(const QString& name);

    /// The folder that holds bin/ and pictures/. For this and the other setters, an empty path restores the default.
    static void setRootDir(const QString& path);
    static void setVolatileRwPath(const QString& path);
    static void setUserRwPath(const QString& path);
    static void setAppRwPath(const QString& path);
    static void setSystemRwPath(const QString& path);
    static void setDataRoPath(const QString& path);
    static void setLibraryPath(const QString& path);

    // Without a trailing "/". A read/write folder is made when it is asked for.
    static QString getVolatileRwPath();
    static QString getUserRwPath();
    static QString getAppRwPath();
    static QString getSystemRwPath();
    static QString getDataRoPath();
    static QString getLibraryPath();

    /// Ends in "/".
    static QString getConfigFilesPath();
    static QString getPicturesPath(const QString& name);
};

} // namespace VqTolm
