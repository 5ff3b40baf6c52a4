#pragma once

#include <QStringList>

namespace VqTolm {

QString configurationMessage(const QString& key, const QString& value);

/// The messages that give the daemon's window its size and looks, from the properties.
QStringList windowConfiguration();

} // namespace VqTolm
