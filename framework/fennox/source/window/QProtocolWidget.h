#pragma once

#include "window/CFilteredTextBuffer.h"

#include <QAbstractScrollArea>

#include <optional>

namespace VqTolm {

/// The log view. It paints only the rows in sight, so the number of stored lines costs nothing.
///
/// The vertical scroll bar runs from 0 to the number of shown lines; its value names a line that moves from the top
/// row to below the bottom row as the value grows.
class QProtocolWidget : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum Command : int {
        Clear = 1001,
        Copy = 1010,
        SelectAll = 1040,
        ClearSelection = 1050,
        Find = 1100,
        FindNext = 1110,
        FindPrevious = 1120,
        GotoLine = 1130,
        AddMarker = 2000,
        ClearMarkers = 2001,
        RemoveMarker = 2002,
        SaveMarkers = 2003,
        LoadMarkers = 2004,
        ShowLineNumbers = 2100,
        AutoScroll = 2101,
        MarkedOutputOnly = 2102,
        MarkExtraLines = 2103,
    };

    explicit QProtocolWidget(QWidget* parent = nullptr);

    CFilteredTextBuffer& buffer() { return m_buffer; }

    /// The text after the last line feed is a line too, even when it is empty.
    void appendText(const QString& block);
    /// The selected text as it is painted or, without a selection, the shown lines as they are stored.
    QString getText() const;
    void clear();
    void updateView();
    void executeCommand(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// A shown line, and a column of its painted text.
    using Position = std::pair<int, int>;

    struct Selection
    {
        Position start;
        Position end;

        /// The first column and the number of characters that are selected in a line of that length.
        std::pair<int, int> span(int line, int length) const;
    };

    void checkMemory();
    void clearSelection();

    int visibleLines() const;
    int scrollCorrection(int value) const;
    int firstShownLine() const;
    int gutterWidth() const;
    int textOrigin() const;
    void scrollBy(int lines);
    void scrollTo(int line);
    Position hitTest(const QPoint& point) const;
    void paintRow(QPainter& painter, int row, int line) const;

    std::optional<QString> ask(const QString& title, const QString& label, const QString& suggestion);
    QString selectedTextOr(const QString& otherwise) const { return m_selection ? getText() : otherwise; }
    void find();
    void findFrom(int line, int step);
    void gotoLine();
    void editMarkers(const QString& title, void (CFilteredTextBuffer::*edit)(const QString&));
    void markExtraLines();
    void saveMarkers();
    void loadMarkers();

    CFilteredTextBuffer m_buffer;
    int m_memoryCheckCounter = 0;
    std::optional<Selection> m_selection;
    QPoint m_lastMousePosition;
    QString m_searchText;
    int m_foundLine = -1;
    bool m_showLineNumbers = false;
    bool m_autoScroll = true;
};

} // namespace VqTolm
