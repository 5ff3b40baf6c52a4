#pragma once

#include "SErrorEntry.h"

#include <QByteArray>

#include <vector>

// A record of the error log file: eleven numbers and six quoted Latin-1 texts, written on a line of its own.

namespace VqTolm {

/// Without its line end.
QByteArray formatErrorRecord(const SErrorEntry& entry);
/// The records of a log file behind its first line, the header. Any run of CR and LF may part two records, and so may
/// nothing at all. A damaged record is left out up to the end of its line.
std::vector<SErrorEntry> parseErrorLog(const QByteArray& text);

} // namespace VqTolm
