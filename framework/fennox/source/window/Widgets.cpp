#include "window/Widgets.h"

#include "core/Settings.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace VqTolm {

namespace {

constexpr const char* outputFontKey = "FennoxDebugFont";
constexpr const char* interfaceFontKey = "FennoxGuiFont";

QFont storedFont(const QString& key, const QString& family)
{
    return {TraceSettings::text(key, family), TraceSettings::integer(key + "Size", 8),
            TraceSettings::integer(key + "Weight", QFont::Normal)};
}

void storeFont(const QString& key, const QFont& font)
{
    TraceSettings::setText(key, font.family());
    TraceSettings::setInteger(key + "Size", font.pointSize());
    TraceSettings::setInteger(key + "Weight", font.weight());
}

} // namespace

QAction* addEntry(QMenu& menu, const QString& text, int number)
{
    QAction* action = menu.addAction(text);
    action->setData(number);
    return action;
}

QAction* addSwitch(QMenu& menu, const QString& text, int number, bool on)
{
    QAction* action = addEntry(menu, text, number);
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

int chooseEntry(QMenu& menu, const QPoint& globalPosition)
{
    const QAction* action = menu.exec(globalPosition);
    return action ? action->data().toInt() : 0;
}

void makeIconButton(QPushButton& button, const QString& icon, const QString& toolTip)
{
    button.setIcon(QIcon(":/icons/" + icon + ".png"));
    button.setText({});
    button.setToolTip(toolTip);
}

void addCancelAndOk(QDialog& dialog)
{
    dialog.resize(400, 250);
    auto* cancel = new QPushButton("Cancel", &dialog);
    cancel->setGeometry(180, 210, 100, 30);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* ok = new QPushButton("Ok", &dialog);
    ok->setGeometry(290, 210, 100, 30);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

QListWidgetItem* newCheckRow(const QString& text, bool ticked)
{
    auto* row = new QListWidgetItem(text);
    row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return row;
}

bool isTicked(const QListWidgetItem* row)
{
    return row->checkState() == Qt::Checked;
}

QString selectionText(const QStringList& names, int total)
{
    if (names.size() == total)
        return {};
    return names.isEmpty() ? "<none>" : names.join(';') + ';';
}

QFont storedOutputFont()
{
    return storedFont(outputFontKey, "Courier");
}

QFont storedInterfaceFont()
{
    return storedFont(interfaceFontKey, "Arial");
}

void storeFonts(const QFont& outputFont, const QFont& interfaceFont)
{
    storeFont(outputFontKey, outputFont);
    storeFont(interfaceFontKey, interfaceFont);
}

std::optional<QRect> storedGeometry(const QString& key)
{
    const QStringList parts = TraceSettings::text(key).split(';');
    if (parts.size() < 4)
        return std::nullopt;
    return QRect(parts[0].toShort(), parts[1].toShort(), parts[2].toShort(), parts[3].toShort());
}

void storeGeometry(const QString& key, const QWidget& window)
{
    const QRect area = window.geometry();
    TraceSettings::setText(key, QString::asprintf("%d;%d;%d;%d", area.x(), area.y(), area.width(), area.height()));
}

QSize availableScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

std::optional<QString> readTextFile(const QString& name)
{
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromLatin1(file.readAll());
}

bool writeTextFile(const QString& name, const QString& text)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0;
}

QString withSuffix(const QString& name, const QString& suffix)
{
    return name.endsWith(suffix) ? name : name + suffix;
}

void announceRestart()
{
    Debug::debugMessageBox("restart message", "Your changes will take effect after new firmware startup");
}

} // namespace VqTolm
