#pragma once

#include <QStringList>

#include <optional>

namespace VqTolm {

QString configurationMessage(const QString& key, const QString& value);

/// What the window configuration reads at the first connection and keeps for the life of the process.
struct WindowLooks
{
    QStringList fonts;
    QString icon;
    QString title;
    bool modal = true;
    QStringList windowColors;
    QStringList controls;
};

/// The messages that give the daemon's window its size and looks, from the properties. The looks are read into
/// `looks` when it holds none.
QStringList windowConfiguration(std::optional<WindowLooks>& looks);

} // namespace VqTolm
