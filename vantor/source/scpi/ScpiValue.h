#pragma once

#include <QString>

namespace VqTolm {

/// What the server asks of the panel.
namespace ScpiFunction {
constexpr int outputState = 1;
constexpr int frequency = 2;
constexpr int level = 3;
constexpr int passThrough = 8;
} // namespace ScpiFunction

/// The argument of a setting command.
struct ScpiValue
{
    enum Verdict { accepted, ignored, commandError };

    Verdict verdict = ignored;
    double number = 0.0;
    bool hasUnit = false;
};

// The texts are in upper case, with a blank before the unit.

/// 1 for on, 0 for off.
ScpiValue readOutputState(const QString& text);
/// In GHz. A number without a unit is in Hz.
ScpiValue readFrequency(const QString& text);
/// In dBm.
ScpiValue readLevel(const QString& text);

} // namespace VqTolm
