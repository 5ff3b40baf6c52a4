#include "window/QProtocolWidget.h"

#include "window/Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>

#include <climits>

namespace VqTolm {

namespace {

using View = QProtocolWidget;

constexpr int separator = 0;
constexpr const char* markerFileFilter = "Fennox Output Filter (*.dbgfilt)";

struct CommandRow
{
    int command;
    const char* submenu; ///< null for the menu itself
    const char* text;
    const char* shortcut;
};

// In the order of the menu.
constexpr CommandRow commands[] = {
    {View::Clear, nullptr, "Clear", ""},
    {separator, nullptr, "", ""},
    {View::SelectAll, nullptr, "Select All", "Ctrl+A"},
    {View::ClearSelection, nullptr, "Clear Selection", ""},
    {View::Copy, nullptr, "Copy All", "Ctrl+C"},
    {separator, nullptr, "", ""},
    {View::Find, "Search...", "Find...", "Ctrl+F"},
    {View::FindNext, "Search...", "Find Next", "Ctrl+G"},
    {View::FindPrevious, "Search...", "Find Previous", "Ctrl+Shift+G"},
    {View::AddMarker, "Markers...", "Add Marker...", "Ctrl+M"},
    {View::RemoveMarker, "Markers...", "Remove Marker...", "Ctrl+R"},
    {View::ClearMarkers, "Markers...", "Clear Markers", ""},
    {separator, "Markers...", "", ""},
    {View::LoadMarkers, "Markers...", "Load Markers...", "Ctrl+Shift+O"},
    {View::SaveMarkers, "Markers...", "Save Markers...", "Ctrl+Shift+S"},
    {View::GotoLine, nullptr, "Goto Line...", "Ctrl+L"},
    {separator, nullptr, "", ""},
    {View::ShowLineNumbers, "Settings...", "Show Line Numbers", "Alt+L"},
    {View::AutoScroll, "Settings...", "Auto Scroll", "Alt+S"},
    {View::MarkedOutputOnly, "Settings...", "Marked Output Only", "Alt+M"},
    {View::MarkExtraLines, "Settings...", "Mark Extra Lines", "Alt+E"},
};

/// Alt outranks the other modifiers, and Shift counts only where a command asks for it.
std::optional<int> commandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int held =
        modifiers & Qt::AltModifier ? int(Qt::ALT) : int(modifiers & (Qt::ControlModifier | Qt::ShiftModifier));
    for (const int keys : {held | key, (held & ~int(Qt::SHIFT)) | key}) {
        for (const CommandRow& row : commands) {
            if (*row.shortcut && QKeySequence(row.shortcut) == QKeySequence(keys))
                return row.command;
        }
        if (keys == (int(Qt::CTRL) | Qt::Key_O))
            return View::AddMarker;
    }
    return std::nullopt;
}

/// Rebuilding the marked view reads every stored line.
[[nodiscard]] auto waitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

} // namespace

void QProtocolWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const QMap<int, bool> switches{
        {ShowLineNumbers, m_showLineNumbers}, {AutoScroll, m_autoScroll}, {MarkedOutputOnly, m_buffer.markedOnly()}};

    QMenu menu;
    QMenu* submenu = nullptr;
    for (const CommandRow& row : commands) {
        if (row.submenu && (!submenu || submenu->title() != row.submenu))
            submenu = menu.addMenu(row.submenu);
        QMenu& target = row.submenu ? *submenu : menu;
        if (row.command == separator) {
            target.addSeparator();
            continue;
        }
        const char* text = row.command == Copy && m_selection ? "Copy Selection" : row.text;
        QAction* action = switches.contains(row.command) ? addSwitch(target, text, row.command, switches[row.command])
                                                         : addEntry(target, text, row.command);
        action->setShortcut(QKeySequence(row.shortcut));
        action->setShortcutVisibleInContextMenu(true);
    }
    executeCommand(chooseEntry(menu, event->globalPos()));
}

void QProtocolWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const int page = modifiers & Qt::ShiftModifier ? verticalScrollBar()->pageStep() : visibleLines();
    const QMap<int, int> steps{{Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};

    if (const std::optional<int> command = commandForKey(key, modifiers))
        executeCommand(*command);
    else if (!alt && !control && steps.contains(key))
        scrollBy(steps[key]);
    else if (!alt && control && (key == Qt::Key_Home || key == Qt::Key_End))
        verticalScrollBar()->setValue(key == Qt::Key_Home ? 0 : verticalScrollBar()->maximum());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void QProtocolWidget::executeCommand(int command)
{
    switch (command) {
    case Clear: clear(); break;
    case Copy: QApplication::clipboard()->setText(getText()); break;
    case SelectAll:
        m_selection = Selection{{0, 0}, {m_buffer.shownCount() - 1, INT_MAX}};
        updateView();
        break;
    case ClearSelection: clearSelection(); break;
    case Find: find(); break;
    case FindNext: findFrom(m_foundLine + 1, 1); break;
    case FindPrevious: findFrom(std::min(m_foundLine, m_buffer.shownCount()) - 1, -1); break;
    case GotoLine: gotoLine(); break;
    case AddMarker: editMarkers(tr("Add Pattern"), &CFilteredTextBuffer::addPattern); break;
    case RemoveMarker: editMarkers(tr("Remove Pattern"), &CFilteredTextBuffer::removePattern); break;
    case ClearMarkers:
        m_buffer.clearPatterns();
        clearSelection();
        break;
    case SaveMarkers: saveMarkers(); break;
    case LoadMarkers: loadMarkers(); break;
    case ShowLineNumbers:
        m_showLineNumbers = !m_showLineNumbers;
        viewport()->update();
        break;
    case AutoScroll: m_autoScroll = !m_autoScroll; break;
    case MarkedOutputOnly: {
        const auto cursor = waitCursor();
        m_buffer.setMarkedOnly(!m_buffer.markedOnly());
        updateView();
        break;
    }
    case MarkExtraLines: markExtraLines(); break;
    default: break;
    }
}

std::optional<QString> QProtocolWidget::ask(const QString& title, const QString& label, const QString& suggestion)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(this, title, label, QLineEdit::Normal, suggestion, &accepted);
    return accepted ? std::optional(text) : std::nullopt;
}

void QProtocolWidget::find()
{
    const std::optional<QString> text = ask(tr("Find"), tr("Find Text:"), selectedTextOr(m_searchText));
    if (!text)
        return;
    m_searchText = *text;
    if (m_searchText.isEmpty())
        m_foundLine = -1;
    else
        findFrom(0, 1);
    clearSelection();
}

void QProtocolWidget::findFrom(int line, int step)
{
    for (; line >= 0 && line < m_buffer.shownCount(); line += step) {
        if (m_buffer.lineAt(line).contains(m_searchText)) {
            m_foundLine = line;
            scrollTo(line);
            return;
        }
    }
}

void QProtocolWidget::gotoLine()
{
    const QString suggestion = m_selection ? QString::number(m_selection->start.first) : QString();
    const QString text = ask(tr("Goto Line"), tr("Goto Line:"), suggestion).value_or(QString());
    if (!text.isEmpty())
        scrollTo(text.toInt());
}

void QProtocolWidget::editMarkers(const QString& title, void (CFilteredTextBuffer::*edit)(const QString&))
{
    const QString text = ask(title, tr("Output Contains:"), selectedTextOr({})).value_or(QString());
    if (text.isEmpty())
        return;
    const auto cursor = waitCursor();
    (m_buffer.*edit)(text);
    verticalScrollBar()->setMaximum(m_buffer.shownCount());
    clearSelection();
}

void QProtocolWidget::markExtraLines()
{
    const std::optional<QString> text =
        ask(tr("Extra Lines"), tr("Display Lines Around Marker:"), QString::number(m_buffer.contextLines()));
    if (!text)
        return;
    const auto cursor = waitCursor();
    m_buffer.setContextLines(static_cast<int>(std::min<unsigned int>(text->toUInt(), INT_MAX)));
    updateView();
}

void QProtocolWidget::saveMarkers()
{
    const QString name = QFileDialog::getSaveFileName(this, "Save Output Filter as...", {}, markerFileFilter);
    if (!name.isEmpty())
        writeTextFile(withSuffix(name, ".dbgfilt"), m_buffer.patternString() + '\n');
}

void QProtocolWidget::loadMarkers()
{
    constexpr int longestLine = 4094;
    const QString name = QFileDialog::getOpenFileName(this, "Load Output Filter...", {}, markerFileFilter);
    const QString line = readTextFile(name).value_or(QString()).section('\n', 0, 0).left(longestLine);
    const auto cursor = waitCursor();
    for (const QString& marker : line.split('|', Qt::SkipEmptyParts))
        m_buffer.addPattern(marker);
    verticalScrollBar()->setMaximum(m_buffer.shownCount());
    viewport()->update();
}

} // namespace VqTolm
