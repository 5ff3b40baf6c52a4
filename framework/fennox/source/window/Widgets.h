#pragma once

#include <QFont>
#include <QRect>

#include <optional>

class QAction;
class QDialog;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QWidget;

// What the trace's windows have in common.

namespace VqTolm {

// Menu entries carry a number.
QAction* addEntry(QMenu& menu, const QString& text, int number);
QAction* addSwitch(QMenu& menu, const QString& text, int number, bool on);
/// The number of the entry that the user chooses; 0 for none.
int chooseEntry(QMenu& menu, const QPoint& globalPosition);

/// The button shows ":/icons/<icon>.png" and no text.
void makeIconButton(QPushButton& button, const QString& icon, const QString& toolTip);
/// Adds "Cancel" and "Ok" to a dialog of 400 by 250 pixels.
void addCancelAndOk(QDialog& dialog);

QListWidgetItem* newCheckRow(const QString& text, bool ticked);
bool isTicked(const QListWidgetItem* row);

/// The names, each followed by ";". Empty when they are all `total` there are, and "<none>" when there is none.
QString selectionText(const QStringList& names, int total);

// A font is stored under its key, with "Size" and "Weight" beside it.
QFont storedOutputFont();
QFont storedInterfaceFont();
void storeFonts(const QFont& outputFont, const QFont& interfaceFont);

// A geometry is that of the client area, stored as "x;y;width;height".
std::optional<QRect> storedGeometry(const QString& key);
void storeGeometry(const QString& key, const QWidget& window);
QSize availableScreenSize();

// Latin-1. A file that cannot be opened gives nothing, or false.
std::optional<QString> readTextFile(const QString& name);
bool writeTextFile(const QString& name, const QString& text);
QString withSuffix(const QString& name, const QString& suffix);

void announceRestart();

} // namespace VqTolm
