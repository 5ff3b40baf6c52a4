#pragma once

#include "window/Ui_configdialog.h"

#include <QWidget>

class QListWidgetItem;

namespace VqTolm {

class DebugWindow;

/// Edits the trace's settings. Every change takes effect at once, and is announced through a hook.
class SettingsDialog : public QWidget, private Ui_configdialog
{
    Q_OBJECT

public:
    SettingsDialog(DebugWindow& owner, const QFont& font);
    ~SettingsDialog() override;

    void refresh();
    void setCompactLayout(bool compact);
    void setFilter();
    void saveSettings();
    void loadSettings();
    void accept();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static bool moduleHasEnabledClass(const ModuleRecord& module);

    void fillModuleList();
    void addModuleItem(moduleId module, const QString& name, bool current, bool enabled);
    void moduleItemClickedSlot();
    void classItemChangedSlot(QListWidgetItem* item);
    void customContextMenuSlot(const QPoint& point);
    void levelChangedSlot(int index);
    void menuAction(int number);
    void toggleDisplayFlag(DisplayFlag flag);
    void chooseOutputFile();
    void chooseOutputFileSize();
    void announce(const char* hookKey) const;

    DebugWindow& m_owner;
    int m_currentModule = -1;
    bool m_compactLayout = false;
};

} // namespace VqTolm
