#include "window/AnsiText.h"

namespace VqTolm {

namespace {

struct ColourCode
{
    const char* code;
    Qt::GlobalColor colour;
};

// Yellow is missing on purpose: it is the colour of search hits, and unreadable on white.
constexpr ColourCode colourCodes[] = {
    {"41", Qt::red},     {"42", Qt::darkGreen}, {"44", Qt::blue},  {"45", Qt::magenta},   {"46", Qt::cyan},
    {"47", Qt::white},   {"30", Qt::black},     {"31", Qt::red},   {"32", Qt::darkGreen}, {"34", Qt::blue},
    {"35", Qt::magenta}, {"36", Qt::cyan},      {"37", Qt::white},
};

} // namespace

AnsiText::AnsiText(const QString& line) : text(line)
{
    for (;;) {
        const int start = text.indexOf("\x1B[");
        const int end = start < 0 ? -1 : text.indexOf('m', start);
        if (end < 0)
            return;
        const QString sequence = text.mid(start, end - start);
        text.remove(start, end - start + 1);
        for (const auto& [code, colour] : colourCodes) {
            if (sequence.contains(code))
                (code[0] == '4' ? background : foreground) = colour;
        }
    }
}

} // namespace VqTolm
