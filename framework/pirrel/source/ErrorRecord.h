#pragma once

#include "SErrorEntry.h"

#include <QByteArray>

#include <optional>

// A line of the error log file, without its line end: eleven numbers and six quoted Latin-1 texts.

namespace VqTolm {

QByteArray formatErrorRecord(const SErrorEntry& entry);
std::optional<SErrorEntry> parseErrorRecord(const QByteArray& line);

} // namespace VqTolm
