#include "panel/EditCleaning.h"

namespace VqTolm {

namespace {

bool isBeforeCursor(const EditText& edit, QChar character)
{
    return edit.cursor > 0 && edit.text.at(edit.cursor - 1) == character;
}

template <typename Predicate>
void removeWhere(EditText& edit, Predicate isUnwanted)
{
    for (int position = 0; position < edit.text.size();) {
        if (!isUnwanted(position, edit.text.at(position))) {
            ++position;
            continue;
        }
        edit.text.remove(position, 1);
        if (position < edit.cursor)
            --edit.cursor;
    }
}

void limitDecimals(EditText& edit, int decimals)
{
    const auto excess = [&] {
        const int point = edit.text.indexOf('.');
        return point < 0 ? 0 : edit.text.size() - point - 1 - decimals;
    };
    // Among full decimals a typed digit overwrites the next one. What is pasted is cut.
    if (excess() > 0 && edit.cursor < edit.text.size())
        edit.text.remove(edit.cursor, 1);
    edit.text.chop(excess());
    edit.cursor = qMin(edit.cursor, edit.text.size());
}

} // namespace

EditText cleaned(EditText edit, NumberFormat format)
{
    if (isBeforeCursor(edit, ','))
        edit.text[edit.cursor - 1] = '.';

    removeWhere(edit, [&](int position, QChar character) {
        return !((character >= '0' && character <= '9') || (character == '.' && format.decimals > 0) ||
                 (character == '-' && format.negative && position == 0));
    });

    if (isBeforeCursor(edit, '.')) {
        removeWhere(edit,
                    [&](int position, QChar character) { return character == '.' && position != edit.cursor - 1; });
        if (edit.cursor == 1)
            edit = {'0' + edit.text, 2};
    }

    limitDecimals(edit, format.decimals);
    return edit;
}

} // namespace VqTolm
