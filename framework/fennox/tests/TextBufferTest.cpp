/*
 * Feeds the same random lines and view switches to a line buffer and to a plain list model, and
 * compares the texts they show after each append. The model takes the number of stored lines from
 * the buffer, so the comparison tells which lines remain and which are marked, while separate
 * assertions bound the number itself. The shorter tests fix what happens to overlong lines, to the
 * marked view when patterns change, and to colour sequences.
 */
#include "window/AnsiText.h"
#include "window/CFilteredTextBuffer.h"

#include <testing/Printing.h>

#include <gtest/gtest.h>

#include <random>

namespace VqTolm {
namespace {

std::string shownText(const CFilteredTextBuffer& buffer)
{
    QStringList lines;
    for (int index = 0; index < buffer.shownCount(); ++index)
        lines << buffer.lineAt(index);
    return lines.join('\n').toStdString();
}

/// Keeps every line, and whether the marked view took it in.
struct ListModel
{
    void append(const QString& line, int stored)
    {
        lines << line;
        marked << false;
        // `stored` counts the new line too: with 10 lines appended and 4 stored, the model shows
        // from index 6 on.
        first = lines.size() - stored;
        mark(lines.size() - 1);
    }

    // Starts at the first stored line with no match known, so a match that has been dropped gives
    // no context any more. During plain appends it still does.
    void rebuild()
    {
        marked.fill(false);
        lastMatch = -1000;
        for (int line = first; line < lines.size(); ++line)
            mark(line);
    }

    void mark(int line)
    {
        if (lines[line].contains('#'))
            lastMatch = line;
        const int from = std::max(lastMatch == line ? line - context : line, 0);
        if (line - lastMatch <= context)
            std::fill(marked.begin() + from, marked.begin() + line + 1, true);
    }

    std::string text(bool markedOnly) const
    {
        QStringList shown;
        for (int line = first; line < lines.size(); ++line) {
            if (!markedOnly || marked[line])
                shown << lines[line];
        }
        return shown.join('\n').toStdString();
    }

    QStringList lines;
    QVector<bool> marked;
    int first = 0;
    int context = 0;
    int lastMatch = -1000;
};

TEST(TextBuffer, AgreesWithAListModel)
{
    constexpr int blockBytes = 512;
    constexpr int longestLine = 50;
    std::mt19937 random(7);
    CFilteredTextBuffer buffer(blockBytes);
    buffer.addPattern("#");

    for (int round = 0; round < 40; ++round) {
        // Rounds 0, 8, 16 and so on limit the bytes alone, rounds 4, 12, 20 and so on nothing, and
        // the others the number of lines, to between 1 and 40.
        const int maxLines = round % 4 == 0 ? 0 : 1 + int(random() % 40);
        buffer.clear();
        buffer.setMaxLines(maxLines);
        buffer.setMaxTextBytes(round % 8 == 0 ? 2000 : 0);
        ListModel model;
        model.context = buffer.contextLines();

        for (int step = 0; step < 200; ++step) {
            if (random() % 25 == 0) {
                buffer.setContextLines(model.context = int(random() % 4));
                buffer.setMarkedOnly(random() % 3 != 0);
                model.rebuild();
            }
            const QString line = (QString::number(step) + (random() % 6 == 0 ? "#" : ""))
                                     .leftJustified(int(random() % longestLine), '.');
            buffer.appendLine(line);
            model.append(line, buffer.lineCount());

            // Lines are dropped for their bytes only when the area is nearly full.
            const int allowed = maxLines == 0 ? step + 1 : std::min(step + 1, maxLines);
            const bool limited = maxLines != 0 || buffer.maxTextBytes() != 0;
            ASSERT_LE(buffer.lineCount(), allowed);
            ASSERT_TRUE(buffer.lineCount() == allowed ||
                        (limited && model.text(false).size() > blockBytes - 3 * longestLine));
            ASSERT_EQ(shownText(buffer), model.text(buffer.markedOnly())) << "round " << round << ", step " << step;
        }
        EXPECT_TRUE(maxLines == 0 || buffer.allocatedBytes() < 4000);
    }
}

TEST(TextBuffer, TakesLinesLongerThanAStepAndCutsThoseLongerThanTheWrappedArea)
{
    CFilteredTextBuffer buffer(128);
    buffer.setMaxLines(1);
    buffer.appendLine(QString(1000, 'a'));
    EXPECT_EQ(buffer.lineAt(0), QString(1000, 'a'));
    buffer.appendLine(QString(5000, 'b'));
    EXPECT_EQ(buffer.lineAt(0), QString(1023, 'b'));
    // An index outside the shown lines gives an empty text.
    EXPECT_EQ(buffer.lineAt(-1) + buffer.lineAt(1), "");
}

TEST(TextBuffer, TheMarkedViewStaysUntilItIsSwitched)
{
    CFilteredTextBuffer buffer;
    for (const char* line : {"a", "b|c", "d"})
        buffer.appendLine(line);
    buffer.setMarkedOnly(true);
    EXPECT_EQ(buffer.shownCount(), 0);
    buffer.addPattern("b|c");
    buffer.removePattern("b|c");
    // Removing the pattern leaves the view as it was; clearPatterns below reduces it to the first
    // line.
    EXPECT_EQ(shownText(buffer), "b|c");
    buffer.clearPatterns();
    EXPECT_EQ(shownText(buffer), "a");
    buffer.setMarkedOnly(false);
    EXPECT_EQ(shownText(buffer), "a\nb|c\nd");
}

TEST(AnsiText, ColoursHoldForTheWholeLine)
{
    // The red of 31 outlasts both 33 and the reset by 0, as does the green of 42. A sequence
    // without an end stays in the text.
    const AnsiText coloured("one \x1B[31mtwo\x1B[1;42m\x1B[33m\x1B[0m \x1B[unfinished");
    EXPECT_EQ(coloured.text, "one two \x1B[unfinished");
    EXPECT_TRUE(coloured.foreground == Qt::red && coloured.background == Qt::darkGreen);
    EXPECT_FALSE(AnsiText("\x1B[43mplain").background.isValid());
}

} // namespace
} // namespace VqTolm
