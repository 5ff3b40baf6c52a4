#include "window/FilterDialog.h"

#include "window/Widgets.h"

#include <fennox/Debug.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

namespace VqTolm {

namespace {

constexpr const char* levelsToolTip =
    "This list provides an additional level filter for the message window output.\n"
    "This filter is relating to the message level description text which is output in the message by default.\n"
    "It allows the restriction of output to several selected levels below the maximum configured level.\n"
    "Selected message levels will always appear at the top of the list.\n\n"
    "Please note that this filter is only available while Debug::setDisplayFlags() enables message descriptions.";

constexpr const char* patternToolTip =
    "This field provides a QT regular expression filter for the message window output.\n"
    "This filter is relating to the complete text of the message. See the QRegExp documentation.\n\n"
    "Please note that both filter conditions must match for an output!";

/// Returns the rows in the order of the modules and their levels; the list shows the ticked ones first.
std::vector<QListWidgetItem*> fillLevels(QListWidget& list)
{
    const QStringList chosen = Debug::getLevelFilter().split(';');
    std::vector<QListWidgetItem*> rows;
    for (const ModuleRecord& module : Debug::getModuleTable()) {
        for (const QString& level : module.inUse ? module.levelDescriptions : QStringList()) {
            const QString entry = Debug::getNormalizedName(module.name) + '|' + Debug::getNormalizedName(level);
            if (!list.findItems(entry, Qt::MatchEndsWith).isEmpty())
                continue;
            rows.push_back(newCheckRow(entry, chosen.contains(entry)));
            list.insertItem(isTicked(rows.back()) ? 0 : list.count(), rows.back());
        }
    }
    return rows;
}

} // namespace

bool runFilterDialog(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("Set level and QRegExp text filter (see tooltip)");
    auto* levels = new QListWidget(&dialog);
    levels->setGeometry(10, 10, 380, 150);
    levels->setToolTip(levelsToolTip);
    auto* pattern = new QLineEdit(Debug::getOutputFilter(), &dialog);
    pattern->setGeometry(10, 170, 380, 30);
    pattern->setFont(QFont("Courier", 10));
    pattern->setToolTip(patternToolTip);
    addCancelAndOk(dialog);

    std::vector<QListWidgetItem*> rows;
    if (getDisplayFlags() & DisplayLevelDescription)
        rows = fillLevels(*levels);
    else
        Debug::debugMessageBox("warning",
                               "message level filter only works if the displayLevelDescription flag is set.");

    if (dialog.exec() != QDialog::Accepted)
        return false;
    QStringList ticked;
    for (const QListWidgetItem* row : rows) {
        if (isTicked(row))
            ticked << row->text();
    }
    Debug::setLevelFilter(ticked.size() == levels->count() ? QString() : ticked.join(';'));
    Debug::setOutputFilter(pattern->text());
    return true;
}

} // namespace VqTolm
