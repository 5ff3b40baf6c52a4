#include "window/Ui_configdialog.h"

#include "window/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace VqTolm {

namespace {

struct FlagCheck
{
    DisplayFlag flag;
    const char* name;
    const char* text;
    const char* shortText;
    bool inCompactForm;
};

constexpr FlagCheck flagCheckRows[] = {
    {DisplayToFile, "fileOutputCheck", "output to file", "file", true},
    {DisplayToConsole, "consoleCheck", "output to console", "console", false},
    {DisplayThrowOnAssert, "assertionCheck", "throw assert", "assert", true},
    {DisplayTimeStamp, "timeCheck", "show time", "time", true},
    {DisplayThreadId, "threadCheck", "show thread", "thread", false},
    {DisplayModule, "moduleCheck", "show module", "module", true},
    {DisplayAllowClear, "clearCheck", "enable Debug::clear()", "clear", false},
};

template <typename Widget>
Widget* add(QBoxLayout* layout, const char* name)
{
    auto* widget = new Widget;
    widget->setObjectName(name);
    layout->addWidget(widget);
    return widget;
}

QBoxLayout* addBox(QBoxLayout* parent, QBoxLayout::Direction direction)
{
    auto* box = new QBoxLayout(direction);
    parent->addLayout(box);
    return box;
}

QPushButton* addButton(QBoxLayout* row, const char* name, const char* icon, const char* toolTip)
{
    auto* button = add<QPushButton>(row, name);
    makeIconButton(*button, icon, toolTip);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

void Ui_configdialog::setupUi(QWidget* dialog)
{
    dialog->setObjectName("configdialog");
    dialog->setWindowTitle("Dialog");
    dialog->resize(620, 227);
    auto* halves = new QHBoxLayout(dialog);

    moduleGroupBox = add<QGroupBox>(halves, "moduleGroupBox");
    auto* moduleRow = new QHBoxLayout(moduleGroupBox);
    moduleList = add<QListWidget>(moduleRow, "moduleList");
    QBoxLayout* classColumn = addBox(moduleRow, QBoxLayout::TopToBottom);
    messageLevel = add<QComboBox>(classColumn, "messageLevel");
    messageLevel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    classesList = add<QListWidget>(classColumn, "classesList");

    QBoxLayout* globalColumn = addBox(halves, QBoxLayout::TopToBottom);
    globalGroupBox = add<QGroupBox>(globalColumn, "globalGroupBox");
    globalGroupBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    auto* checkColumn = new QVBoxLayout(globalGroupBox);
    for (const FlagCheck& row : flagCheckRows)
        flagChecks[row.flag] = add<QCheckBox>(checkColumn, row.name);
    globalColumn->addStretch();

    QBoxLayout* buttons = addBox(globalColumn, QBoxLayout::LeftToRight);
    filterButton =
        addButton(buttons, "filterButton", "filter", "Sets additional output filter for levels and message content");
    openButton = addButton(buttons, "openButton", "fileopen", "Loads a previously stored Fennox output configuration");
    saveButton =
        addButton(buttons, "saveButton", "filesave", "Saves the current Fennox output configuration for later use");
    buttons->addStretch();
    closeButton = addButton(buttons, "closeButton", "closedialog", "Closes this dialog");
    closeButton->setMinimumWidth(40);

    // The style's own margins would not let the form shrink to a small display.
    constexpr int gap = 4;
    for (QBoxLayout* layout : std::initializer_list<QBoxLayout*>{halves, moduleRow, checkColumn}) {
        layout->setContentsMargins(gap, gap, gap, gap);
        layout->setSpacing(gap);
    }
    setCompact(false);
}

void Ui_configdialog::setCompact(bool compact)
{
    moduleGroupBox->setTitle(compact ? "Module" : "Module Settings");
    globalGroupBox->setTitle(compact ? "Global" : "Global Settings");
    for (const FlagCheck& row : flagCheckRows) {
        flagChecks[row.flag]->setText(compact ? row.shortText : row.text);
        flagChecks[row.flag]->setHidden(compact && !row.inCompactForm);
    }
    filterButton->setHidden(compact);
}

} // namespace VqTolm
