#pragma once

#include <QStringList>

namespace VqTolm {

/// Replaces the lines that getLogHistory() answers, oldest first.
void setLogHistory(const QStringList& lines);

} // namespace VqTolm
