#pragma once

#include <QString>

namespace VqTolm {

/// Whether a table with this type of identifiers has none in its file.
inline bool isNone(const QString& typeWord)
{
    return typeWord.toUpper() == "NONE";
}

} // namespace VqTolm
