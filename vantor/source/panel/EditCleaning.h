#pragma once

#include <QString>

namespace VqTolm {

struct EditText
{
    QString text;
    int cursor;
};

/// What an edit takes beside digits.
struct NumberFormat
{
    int decimals; ///< With 0 there is no point.
    bool negative;
};

/// What remains of the text of a numeric edit after a keystroke. A typed comma is a point, and a typed point
/// replaces the one that was there.
EditText cleaned(EditText edit, NumberFormat format);

} // namespace VqTolm
