#include "window/QProtocolWidget.h"

#include "window/AnsiText.h"

#include <fennox/Analyzer.h>
#include <fennox/Log.h>
#include <platform/Memory.h>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr int horizontalSteps = 256;
constexpr int linesPerMemoryCheck = 500;
constexpr int highlightedMarkers = 3;
constexpr int linesPerStepOutside = 5;
constexpr Qt::GlobalColor markerColours[] = {Qt::darkGreen, Qt::blue, Qt::red};

} // namespace

std::pair<int, int> QProtocolWidget::Selection::span(int line, int length) const
{
    if (line < start.first || line > end.first)
        return {0, 0};
    const int from = line == start.first ? std::min(start.second, length) : 0;
    const int to = line == end.first ? std::min(end.second, length) : length;
    return {from, std::max(to - from, 0)};
}

QProtocolWidget::QProtocolWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setMaximum(horizontalSteps);
    updateView();
}

void QProtocolWidget::appendText(const QString& block)
{
    const MethodTimer timer(__FILE__, "QProtocolWidget::appendText");
    bool checkIsDue = false;
    for (const QString& line : block.split('\n')) {
        checkIsDue |= m_memoryCheckCounter++ % linesPerMemoryCheck == 0;
        m_buffer.appendLine(line);
    }
    if (checkIsDue) {
        checkMemory();
        m_memoryCheckCounter = 1;
    }
    m_selection.reset();
    updateView();
}

/// Lets the log take half of the memory that it could have, and less than 4 GiB. The limit only ever falls.
void QProtocolWidget::checkMemory()
{
    constexpr std::uint64_t largestKibibytes = 0x3FFFFF;
    const std::uint64_t kibibytes = m_buffer.allocatedBytes() / 1024 + Platform::availableMemory() / 1024;
    const auto limit =
        static_cast<std::uint32_t>((kibibytes < largestKibibytes ? kibibytes / 2 : largestKibibytes) * 1024);
    if (m_buffer.maxTextBytes() == 0 || limit < m_buffer.maxTextBytes()) {
        m_buffer.setMaxTextBytes(limit);
        driLog("debugwindow", __LINE__, "QProtocolWidget memory check: maximum messages size limit now is %u Bytes\n",
               limit);
    }
}

QString QProtocolWidget::getText() const
{
    const int lastShown = m_buffer.shownCount() - 1;
    const int last = m_selection ? std::min(m_selection->end.first, lastShown) : lastShown;
    QString result;
    for (int line = m_selection ? m_selection->start.first : 0; line <= last; ++line) {
        QString text = m_buffer.lineAt(line);
        if (m_selection) {
            text = AnsiText(text).text;
            const auto [from, count] = m_selection->span(line, text.size());
            text = text.mid(from, count);
        }
        if (!result.isEmpty())
            result += '\n';
        result += text;
    }
    return result;
}

void QProtocolWidget::clear()
{
    m_buffer.clear();
    m_selection.reset();
    updateView();
}

void QProtocolWidget::clearSelection()
{
    m_selection.reset();
    viewport()->update();
}

void QProtocolWidget::updateView()
{
    verticalScrollBar()->setMaximum(m_buffer.shownCount());
    if (m_autoScroll)
        verticalScrollBar()->setValue(m_buffer.shownCount());
    viewport()->update();
}

int QProtocolWidget::visibleLines() const
{
    return viewport()->height() / std::max(fontMetrics().lineSpacing(), 1);
}

int QProtocolWidget::scrollCorrection(int value) const
{
    const int shown = m_buffer.shownCount();
    return shown == 0 ? 0 : static_cast<int>(visibleLines() * (static_cast<double>(std::min(value, shown)) / shown));
}

int QProtocolWidget::firstShownLine() const
{
    const int value = verticalScrollBar()->value();
    return std::max(value - scrollCorrection(value), 0);
}

int QProtocolWidget::gutterWidth() const
{
    return m_showLineNumbers ? fontMetrics().horizontalAdvance(QString::number(m_buffer.shownCount()) + ' ') : 0;
}

/// The x of every line's first character.
int QProtocolWidget::textOrigin() const
{
    return gutterWidth() - horizontalScrollBar()->value() * font().pointSize();
}

void QProtocolWidget::scrollBy(int lines)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
}

void QProtocolWidget::scrollTo(int line)
{
    line = std::clamp(line, 0, m_buffer.shownCount());
    if (line < firstShownLine() || line >= firstShownLine() + visibleLines())
        verticalScrollBar()->setValue(line - visibleLines() / 2 + scrollCorrection(line));
    viewport()->update();
}

void QProtocolWidget::paintEvent(QPaintEvent*)
{
    const MethodTimer timer(__FILE__, "QProtocolWidget::paintEvent");
    QPainter painter(viewport());
    painter.setFont(font());
    // The text colours are fixed, so the paper cannot follow a dark theme.
    painter.fillRect(viewport()->rect(), Qt::white);
    const int first = firstShownLine();
    for (int row = 0, rows = std::min(visibleLines(), m_buffer.shownCount() - first); row < rows; ++row)
        paintRow(painter, row, first + row);
}

void QProtocolWidget::paintRow(QPainter& painter, int row, int line) const
{
    const QFontMetrics metrics = fontMetrics();
    const int spacing = metrics.lineSpacing();
    const int top = row * spacing + spacing / 4;
    const int baseline = (row + 1) * spacing;
    const AnsiText content(m_buffer.lineAt(line));
    const QString& text = content.text;

    const auto widthOf = [&](int from, int count) { return metrics.horizontalAdvance(text.mid(from, count)); };
    const auto fill = [&](int from, int count, const QColor& colour) {
        painter.fillRect(textOrigin() + widthOf(0, from), top, widthOf(from, count), spacing, colour);
    };
    int drawn = 0;
    const auto drawUpTo = [&](int end, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(textOrigin() + widthOf(0, drawn), baseline, text.mid(drawn, end - drawn));
        drawn = end;
    };

    if (content.background.isValid())
        fill(0, text.size(), content.background);
    if (const int hit = text.indexOf(m_searchText); hit >= 0)
        fill(hit, m_searchText.size(), line == m_foundLine ? Qt::cyan : Qt::yellow);
    if (m_selection) {
        const auto [from, count] = m_selection->span(line, text.size());
        fill(from, count, Qt::lightGray);
    }

    for (int highlight = 0; highlight < highlightedMarkers; ++highlight) {
        int length = 0;
        int pattern = 0;
        const int position = m_buffer.findPattern(text, drawn, length, pattern);
        if (position < 0)
            break;
        drawUpTo(position, content.foreground);
        drawUpTo(position + length, markerColours[std::min<std::size_t>(pattern, std::size(markerColours) - 1)]);
    }
    drawUpTo(text.size(), content.foreground);

    // Last, to cover text that is shifted under it.
    if (m_showLineNumbers) {
        painter.fillRect(0, top, gutterWidth(), spacing, Qt::gray);
        painter.setPen(Qt::black);
        painter.drawText(0, baseline, QString::number(line));
    }
}

QProtocolWidget::Position QProtocolWidget::hitTest(const QPoint& point) const
{
    const QFontMetrics metrics = fontMetrics();
    const int row = point.y() / std::max(metrics.lineSpacing(), 1);
    const int line = std::clamp(firstShownLine() + row, 0, std::max(m_buffer.shownCount() - 1, 0));
    const QString text = AnsiText(m_buffer.lineAt(line)).text;
    const int x = point.x() - textOrigin();
    int column = 0;
    while (column < text.size() && metrics.horizontalAdvance(text, column + 1) <= x)
        ++column;
    return {line, column};
}

void QProtocolWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastMousePosition = event->pos();
    if (event->button() != Qt::LeftButton)
        return;
    const Position position = hitTest(event->pos());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (shift && m_selection)
        m_selection->end = position;
    else if (shift || !(event->modifiers() & Qt::ControlModifier))
        m_selection = Selection{position, position};
    viewport()->update();
}

void QProtocolWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const QPoint moved = event->pos() - std::exchange(m_lastMousePosition, event->pos());
        scrollBy(-fontMetrics().lineSpacing() * moved.y());
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        return;
    }

    const Position position = hitTest(event->pos());
    if (position.first >= firstShownLine() + visibleLines()) {
        scrollBy(1);
    } else if (position.first <= firstShownLine() && firstShownLine() > 0) {
        scrollBy(-1);
    } else {
        const Position start = m_selection ? m_selection->start : position;
        m_selection = Selection{start, std::max(start, position)};
    }
    if (event->y() > height())
        scrollBy(linesPerStepOutside);
    else if (event->y() < 0)
        scrollBy(-linesPerStepOutside);
    viewport()->update();
}

void QProtocolWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    if (event->button() == Qt::LeftButton && plain && event->pos() == m_lastMousePosition)
        clearSelection();
}

} // namespace VqTolm
