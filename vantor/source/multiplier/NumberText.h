#pragma once

#include <QString>

#include <cmath>
#include <optional>

namespace VqTolm {

/// The decimals with which the settings are shown and stored.
namespace Decimals {
constexpr int frequency = 9;
constexpr int level = 2;
constexpr int screw = 3;
} // namespace Decimals

inline QString fixedText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

/// The value as it reads back from its text.
inline double asShown(double value, int decimals)
{
    return fixedText(value, decimals).toDouble();
}

/// Nothing for a text that is no number. "NAN" and "INF" are none.
inline std::optional<double> finiteNumber(const QString& text)
{
    bool readable = false;
    const double value = text.toDouble(&readable);
    return readable && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace VqTolm
