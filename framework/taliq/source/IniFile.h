#pragma once

#include <QMap>
#include <QString>

namespace VqTolm {

/// Values by section and key. Names are literal, and a value runs to the end of its line.
using IniValues = QMap<std::pair<QString, QString>, QString>;

/// Adds the file's values to those given, replacing equal keys. A missing file adds nothing. Lines end with LF, CR LF
/// or CR.
void readIniFile(const QString& path, IniValues& values);

/// Replaces the file in one step, so that a crash leaves the old one or the new one.
bool writeIniFile(const QString& path, const IniValues& values);

} // namespace VqTolm
