#include "window/sourceFileList.h"

#include "window/Widgets.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace VqTolm {

void sourceFileList::addSourceFile(const char* path)
{
    const QString name = QString(path).section('/', -1).section('\\', -1);
    if (findItems(name, Qt::MatchExactly).isEmpty())
        addItem(newCheckRow(name, m_selection.isEmpty() || m_selection.contains(name)));
}

QString sourceFileList::tickedFiles() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row) {
        if (isTicked(item(row)))
            names << item(row)->text();
    }
    return selectionText(names, count());
}

void sourceFileList::contextMenuEvent(QContextMenuEvent* event)
{
    enum Entry : int { SelectAll = 4096, SelectNone };
    QMenu menu;
    addEntry(menu, "Select All...", SelectAll);
    addEntry(menu, "Select None...", SelectNone);
    const int entry = chooseEntry(menu, event->globalPos());
    for (int row = 0; entry != 0 && row < count(); ++row)
        item(row)->setCheckState(entry == SelectAll ? Qt::Checked : Qt::Unchecked);
}

} // namespace VqTolm
