#include "window/SettingsDialog.h"

#include "core/ConfigurationFile.h"
#include "core/Settings.h"
#include "window/DebugWindow.h"
#include "window/FilterDialog.h"
#include "window/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr const char* classesChangedHook = "FennoxEnabledClassesChangedHook";
constexpr const char* noWindowKey = "noWindowOutput";
constexpr const char* configurationFilter = "Fennox Settings (*.dbgcfg)";
constexpr int moduleIdRole = Qt::UserRole;
constexpr int narrowDisplayWidth = 600;

enum MenuEntry : int {
    MakeDefault = 4096,
    SwitchLayout = 4097,
    WithoutWindow = 4098,
    ReleaseAssertions = 4099,
    SetFilter = 4112,
    OutputFile = 8192,
    OutputFileSize = 8193,
    ConsoleOutput = 12288,
    ShowThread = 12289,
    AllowClear = 12290,
};

} // namespace

SettingsDialog::SettingsDialog(DebugWindow& owner, const QFont& font) : m_owner(owner)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(font);
    setupUi(this);
    classesList->setContextMenuPolicy(Qt::CustomContextMenu);
    moduleList->installEventFilter(this);
    classesList->installEventFilter(this);

    connect(moduleList, &QListWidget::itemClicked, this, &SettingsDialog::moduleItemClickedSlot);
    connect(classesList, &QListWidget::itemChanged, this, &SettingsDialog::classItemChangedSlot);
    connect(classesList, &QWidget::customContextMenuRequested, this, &SettingsDialog::customContextMenuSlot);
    connect(messageLevel, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::levelChangedSlot);
    connect(filterButton, &QPushButton::clicked, this, &SettingsDialog::setFilter);
    connect(openButton, &QPushButton::clicked, this, &SettingsDialog::loadSettings);
    connect(saveButton, &QPushButton::clicked, this, &SettingsDialog::saveSettings);
    connect(closeButton, &QPushButton::clicked, this, &SettingsDialog::accept);
    for (const auto& [flag, check] : flagChecks) {
        connect(check, &QCheckBox::clicked, this, [this, flag = flag](bool on) {
            TraceSettings::switchDisplayFlag(flag, on);
            announce("FennoxSettingsChangedHook");
        });
    }

    refresh();
    if (TraceSettings::integer("DisplayWidth", 800, "GuiDimensions") < narrowDisplayWidth)
        setCompactLayout(true);
}

SettingsDialog::~SettingsDialog()
{
    m_owner.lastSettingsModule = m_currentModule;
}

void SettingsDialog::announce(const char* hookKey) const
{
    Debug::activateHooks(hookKey, QByteArray::number(m_currentModule));
}

void SettingsDialog::refresh()
{
    fillModuleList();
    for (const auto& [flag, check] : flagChecks) {
        check->setChecked(getDisplayFlags() & flag);
        check->setDisabled(Debug::isServer());
    }
}

bool SettingsDialog::moduleHasEnabledClass(const ModuleRecord& module)
{
    return std::any_of(module.classes.begin(), module.classes.end(), [](const DebugClass& c) { return c.enabled; });
}

void SettingsDialog::fillModuleList()
{
    moduleList->clear();
    const std::vector<ModuleRecord> modules = Debug::getModuleTable();
    for (moduleId id = 0; id < modules.size(); ++id) {
        const ModuleRecord& module = modules[id];
        if (module.inUse) {
            addModuleItem(id, module.name, static_cast<int>(id) == m_owner.lastSettingsModule,
                          module.clippingLevel >= 0 && moduleHasEnabledClass(module));
        }
    }
}

void SettingsDialog::addModuleItem(moduleId module, const QString& name, bool current, bool enabled)
{
    auto* item = new QListWidgetItem(name, moduleList);
    item->setData(moduleIdRole, module);
    if (enabled)
        item->setForeground(Qt::blue);
    if (current) {
        moduleList->setCurrentItem(item);
        moduleItemClickedSlot();
    }
}

void SettingsDialog::moduleItemClickedSlot()
{
    if (!moduleList->currentItem())
        return;
    m_currentModule = moduleList->currentItem()->data(moduleIdRole).toInt();
    const ModuleRecord module = Debug::getModuleTable().at(m_currentModule);

    classesList->clear();
    for (int number = 0; number < module.classDescriptions.size(); ++number)
        classesList->addItem(newCheckRow(module.classDescriptions[number].trimmed(), module.isEnabled(number)));
    messageLevel->clear();
    messageLevel->addItems(QStringList("<none>") + module.levelDescriptions);
    messageLevel->setCurrentIndex(module.clippingLevel + 1);
}

void SettingsDialog::classItemChangedSlot(QListWidgetItem* item)
{
    if (isTicked(item))
        Debug::enableMessageClassType(m_currentModule, classesList->row(item));
    else
        Debug::disableMessageClassType(m_currentModule, classesList->row(item));
    announce(classesChangedHook);
}

void SettingsDialog::customContextMenuSlot(const QPoint& point)
{
    QMenu menu;
    addEntry(menu, "enable all...", Debug::allClasses);
    addEntry(menu, "disable all...", Debug::noClasses);
    if (const int classes = chooseEntry(menu, classesList->mapToGlobal(point))) {
        Debug::enableMessageClassType(m_currentModule, classes);
        const QSignalBlocker quiet(classesList);
        for (int row = 0; row < classesList->count(); ++row)
            classesList->item(row)->setCheckState(classes == Debug::allClasses ? Qt::Checked : Qt::Unchecked);
    }
    announce(classesChangedHook);
}

void SettingsDialog::levelChangedSlot(int index)
{
    Debug::setClippingLevel(m_currentModule, index - 1);
    announce("FennoxEnabledLevelChangedHook");
}

void SettingsDialog::accept()
{
    m_owner.lastSettingsModule = m_currentModule;
    close();
    fillModuleList();
}

void SettingsDialog::setCompactLayout(bool compact)
{
    m_compactLayout = compact;
    setCompact(compact);
    // The minimum size must follow the new texts before the window can shrink.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    resize(compact ? QSize(320, 180) : QSize(620, 250));
}

void SettingsDialog::setFilter()
{
    if (runFilterDialog(this))
        announce("FennoxFilterChangedHook");
}

void SettingsDialog::saveSettings()
{
    const QString name = QFileDialog::getSaveFileName(this, "Save configuration as...", {}, configurationFilter);
    if (!name.isEmpty())
        writeTextFile(withSuffix(name, ".dbgcfg"), traceConfigurationText());
}

void SettingsDialog::loadSettings()
{
    const QString name = QFileDialog::getOpenFileName(this, "Load configuration", {}, configurationFilter);
    if (const std::optional<QString> text = readTextFile(name)) {
        applyTraceConfiguration(*text);
        moduleItemClickedSlot();
        announce(classesChangedHook);
    }
}

void SettingsDialog::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    menu.setFont(font());
    addEntry(menu, "make default", MakeDefault);
    if (!Debug::isClient()) {
        menu.addSeparator();
        addEntry(menu, "output file...", OutputFile);
        addEntry(menu, "output file size...", OutputFileSize);
        addEntry(menu, m_compactLayout ? "normal display..." : "small display...", SwitchLayout);
        menu.addSeparator();
    }

    QMenu& options = m_compactLayout ? *menu.addMenu("more options...") : menu;
    const bool filtered = !Debug::getLevelFilter().isEmpty() || !Debug::getOutputFilter().isEmpty();
    addSwitch(options, "set output filter...", SetFilter, filtered);
    if (m_compactLayout) {
        addSwitch(options, "output to console", ConsoleOutput, getDisplayFlags() & DisplayToConsole);
        addSwitch(options, "show thread", ShowThread, getDisplayFlags() & DisplayThreadId);
        addSwitch(options, "enable Debug::clear()", AllowClear, getDisplayFlags() & DisplayAllowClear);
    }

    if (!Debug::isClient()) {
        menu.addSeparator();
        addSwitch(menu, "without window", WithoutWindow, TraceSettings::integer(noWindowKey, 0) == 1);
        addSwitch(menu, "release assertions", ReleaseAssertions,
                  getLowlevelIntegerProperty(LowlevelReleaseAssertions, 0) == 1);
    }
    menuAction(chooseEntry(menu, event->globalPos()));
}

void SettingsDialog::menuAction(int number)
{
    switch (number) {
    case MakeDefault: m_owner.makeDefault(); break;
    case SwitchLayout: setCompactLayout(!m_compactLayout); break;
    case WithoutWindow:
        TraceSettings::setInteger(noWindowKey, TraceSettings::integer(noWindowKey, 0) != 1);
        announceRestart();
        break;
    case ReleaseAssertions:
        setLowlevelIntegerProperty(LowlevelReleaseAssertions,
                                   getLowlevelIntegerProperty(LowlevelReleaseAssertions, 0) != 1);
        break;
    case SetFilter: setFilter(); break;
    case OutputFile: chooseOutputFile(); break;
    case OutputFileSize: chooseOutputFileSize(); break;
    case ConsoleOutput: toggleDisplayFlag(DisplayToConsole); break;
    case ShowThread: toggleDisplayFlag(DisplayThreadId); break;
    case AllowClear: toggleDisplayFlag(DisplayAllowClear); break;
    default: break;
    }
}

void SettingsDialog::toggleDisplayFlag(DisplayFlag flag)
{
    TraceSettings::switchDisplayFlag(flag, !(getDisplayFlags() & flag));
    refresh();
}

void SettingsDialog::chooseOutputFile()
{
    const QString folder = QFileInfo(Debug::getOutputFileName()).path();
    const QString name =
        QFileDialog::getSaveFileName(this, "Please select Log File", folder, "Fennox Log Files (*.log)");
    if (!name.isEmpty())
        Debug::setOutputFileName(name);
}

void SettingsDialog::chooseOutputFileSize()
{
    constexpr int megabyte = 1024 * 1024;
    const int current = static_cast<int>(Debug::getMaxOutputFileSize()) / megabyte;
    bool accepted = false;
    const int size = QInputDialog::getInt(this, "Output File Size", "File Size in MB", current, 0, 2047, 10, &accepted);
    if (accepted)
        Debug::setMaxOutputFileSize(std::int64_t{size} * megabyte);
}

/// A keyboard handler operates the lists by sending them a user event.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::User)
        return false;
    if (watched == moduleList)
        moduleItemClickedSlot();
    else if (QListWidgetItem* row = classesList->currentItem())
        row->setCheckState(isTicked(row) ? Qt::Unchecked : Qt::Checked);
    return true;
}

} // namespace VqTolm
