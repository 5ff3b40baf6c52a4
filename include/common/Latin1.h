#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// Stored names and "local 8-bit" texts are Latin-1. For libraries that use Qt Core.

namespace VqTolm {

/// A text field of `size` bytes: it ends at its first zero byte, or at its end when it has none.
inline QString latin1Field(const char* field, std::size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}

template <std::size_t size>
QString latin1Field(const char (&field)[size])
{
    return latin1Field(field, size);
}

/// The text as an 8-bit interface passes it on: a character that Latin-1 lacks becomes "?".
inline QString latin1Only(const QString& text)
{
    return QString::fromLatin1(text.toLatin1());
}

} // namespace VqTolm
