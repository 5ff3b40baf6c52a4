#pragma once

#include <fennox/Debug.h>

#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace VqTolm {

/// The widgets of the trace settings dialog, which owns them.
struct Ui_configdialog
{
    void setupUi(QWidget* dialog);
    /// The compact form has short texts and leaves out what is seldom needed.
    void setCompact(bool compact);

    QGroupBox* moduleGroupBox = nullptr;
    QListWidget* moduleList = nullptr;
    QComboBox* messageLevel = nullptr;
    QListWidget* classesList = nullptr;
    QGroupBox* globalGroupBox = nullptr;
    std::map<DisplayFlag, QCheckBox*> flagChecks;
    QPushButton* filterButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace VqTolm
