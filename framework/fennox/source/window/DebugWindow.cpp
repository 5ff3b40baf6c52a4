#include "window/DebugWindow.h"

#include "core/Settings.h"
#include "window/ParameterBox.h"
#include "window/QProtocolWidget.h"
#include "window/SettingsDialog.h"
#include "window/SimpleFlow.h"
#include "window/TimeTable.h"
#include "window/Widgets.h"

#include <fennox/IKeyInterface.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace VqTolm {

namespace {

constexpr const char* geometryKey = "FennoxWindowGeometry";
constexpr const char* savedLogKey = "FennoxSavedLog";

enum ConfigurationEntry : int {
    ConfigureMessages = 4096,
    SetOutputFont = 4128,
    SetInterfaceFont = 4144,
    MakeDefault = 4160,
    CopyToClipboard = 4176,
    SaveToFile = 4192,
    AllowClients = 4352,
};

bool isStandAlone()
{
    return !Debug::isClient() && !Debug::isServer();
}

bool chooseFont(QFont& font, QWidget* parent)
{
    bool accepted = false;
    font = QFontDialog::getFont(&accepted, font, parent, {});
    return accepted;
}

} // namespace

DebugWindow::DebugWindow()
    : m_outputFont(storedOutputFont()), m_interfaceFont(storedInterfaceFont()),
      m_savedLog(TraceSettings::path(savedLogKey))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    restorePlace();
    setWindowTitle(tr(qUtf8Printable(TraceSettings::text("windowTitle", "Signal Generator Debug Output"))));

    auto* column = new QVBoxLayout(this);
    auto* toolRow = new SimpleFlow(column);
    for (QLayout* layout : std::initializer_list<QLayout*>{column, toolRow}) {
        layout->setContentsMargins({});
        layout->setSpacing(0);
    }
    buildToolRow(*toolRow);

    m_view = new QProtocolWidget(this);
    m_view->setFont(m_outputFont);
    m_view->buffer().setMaxLines(static_cast<std::uint32_t>(TraceSettings::integer("maxLines", -1)));
    m_view->setFocus();
    column->addWidget(m_view);

    installEventFilter(this);
    installanalysisMessageHandler(this);
}

DebugWindow::~DebugWindow()
{
    installanalysisMessageHandler(nullptr);
}

void DebugWindow::buildToolRow(QLayout& row)
{
    const auto add = [&](auto* widget, QSizePolicy::Policy horizontal) {
        widget->setFont(m_interfaceFont);
        widget->setSizePolicy(horizontal, QSizePolicy::Fixed);
        row.addWidget(widget);
        return widget;
    };
    const auto addButton = [&](const char* icon, const char* toolTip, auto action) {
        QPushButton* button = add(new QPushButton(this), QSizePolicy::Maximum);
        button->setObjectName(icon);
        makeIconButton(*button, icon, toolTip);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };

    m_outputButton = addButton("outputoff", "Stops/Starts window output", [this] { outputOff(); });
    m_clearButton = addButton("clearlog", "Clears the contents of the console window", &DebugWindow::clear);
    m_hookBox = add(new QComboBox(this), QSizePolicy::Expanding);
    m_hookBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_parameterBox = add(new ParameterBox(this), QSizePolicy::Expanding);
    addButton("activate", "Executes the selected hook method with parameters", &DebugWindow::hook);
    addButton("settings", "Opens the Fennox output configuration dialog", &DebugWindow::configuration);
    m_analyzeButton = addButton("analyze", "Opens the analyzer menu", &DebugWindow::analyzing);

    m_outputButton->setDisabled(Debug::isServer());
    m_parameterBox->setDisabled(Debug::isServer());
    m_analyzeButton->setEnabled(isStandAlone());
}

/// By default a strip along the bottom of the screen, which also replaces what would lie outside a single screen.
void DebugWindow::restorePlace()
{
    constexpr int stripHeight = 200;
    const QSize screen = availableScreenSize();
    const QMargins frame = TraceSettings::windowFrame();
    const QRect strip(frame.left(), screen.height() - frame.bottom() - stripHeight,
                      screen.width() - frame.left() - frame.right(), stripHeight);

    QRect area = storedGeometry(geometryKey).value_or(strip);
    if (QGuiApplication::screens().size() == 1) {
        if (area.x() > screen.width())
            area.setRect(strip.x(), area.y(), strip.width(), area.height());
        if (area.y() > screen.height())
            area.setRect(area.x(), strip.y(), area.width(), strip.height());
    }
    setGeometry(area);
}

void DebugWindow::appendOutput(const QString& text)
{
    if (m_outputOff)
        return;
    m_view->appendText(text);
    m_clearButton->setToolTip(QString::number(m_view->buffer().lineCount()) + " lines inside log");
}

void DebugWindow::setKeyboardHandler(IKeyInterface* handler)
{
    if (std::exchange(m_keyboardHandler, handler) != handler && handler)
        handler->windowShown(this, isVisible());
}

void DebugWindow::setHookKeys(const QStringList& keys)
{
    const QString current = m_hookBox->currentText();
    m_hookBox->clear();
    m_hookBox->addItems(keys);
    m_hookBox->setCurrentText(current);
}

void DebugWindow::hook()
{
    m_parameterBox->enteredInput(m_parameterBox->currentText());
    Debug::activateHooks(m_hookBox->currentText().toLatin1(), m_parameterBox->currentText().toLatin1());
}

void DebugWindow::clear()
{
    m_view->clear();
}

void DebugWindow::outputOff(bool reset)
{
    m_outputOff = !reset && !m_outputOff;
    m_outputButton->setIcon(QIcon(m_outputOff ? ":/icons/outputon.png" : ":/icons/outputoff.png"));
    Debug::setupOutputEnabled(!m_outputOff);
    Debug::activateHooks("FennoxSettingsChangedHook", "");
}

void DebugWindow::makeDefault()
{
    storeGeometry(geometryKey, *this);
    if (m_timeTable)
        storeGeometry(TimeTable::geometryKey, *m_timeTable);
    storeFonts(m_outputFont, m_interfaceFont);
    TraceSettings::setPath(savedLogKey, m_savedLog);
    Debug::activateHooks("FennoxMakeDefaultHook", "");
    if (isStandAlone())
        TraceSettings::storeDefaults();
}

QPoint DebugWindow::menuPosition() const
{
    return m_analyzeButton->mapToGlobal({});
}

void DebugWindow::configuration()
{
    QMenu menu;
    menu.setFont(m_interfaceFont);
    addEntry(menu, "Configure Messages...", ConfigureMessages);
    if (isStandAlone()) {
        menu.addSeparator();
        addSwitch(menu, "Allow Client Connections", AllowClients, Debug::clientsAllowed());
    }
    menu.addSeparator();
    addEntry(menu, "Copy to Clipboard...", CopyToClipboard);
    addEntry(menu, "Save to File...", SaveToFile);
    menu.addSeparator();
    addEntry(menu, "Set Output Font...", SetOutputFont);
    addEntry(menu, "Set User Interface Font...", SetInterfaceFont);
    addEntry(menu, "Make Default", MakeDefault);
    configurationAction(chooseEntry(menu, menuPosition()));
}

void DebugWindow::configurationAction(int number)
{
    switch (number) {
    case ConfigureMessages: showSettingsDialog(); break;
    case AllowClients: Debug::setClientsAllowed(!Debug::clientsAllowed()); break;
    case CopyToClipboard: QApplication::clipboard()->setText(m_view->getText()); break;
    case SaveToFile: saveLog(); break;
    case SetOutputFont:
        if (chooseFont(m_outputFont, this)) {
            m_view->setFont(m_outputFont);
            if (m_timeTable)
                m_timeTable->setFont(m_outputFont);
        }
        break;
    case SetInterfaceFont:
        if (chooseFont(m_interfaceFont, this))
            m_settingsDialog.reset();
        break;
    case MakeDefault: makeDefault(); break;
    default: break;
    }
}

void DebugWindow::showSettingsDialog()
{
    if (m_settingsDialog)
        m_settingsDialog->refresh();
    else
        m_settingsDialog = std::make_unique<SettingsDialog>(*this, m_interfaceFont);
    if (m_settingsDialog->isMinimized())
        m_settingsDialog->showNormal();
    m_settingsDialog->show();
    m_settingsDialog->raise();
}

void DebugWindow::saveLog()
{
    const QFileInfo start(m_savedLog.isEmpty() ? Debug::getOutputFileName() : m_savedLog);
    const QString name =
        QFileDialog::getSaveFileName(this, "Save logging as...", start.path(), "Fennox Log Files (*.log)");
    if (!name.isEmpty() && writeTextFile(name, m_view->getText().replace('\n', "\r\n")))
        m_savedLog = name;
}

bool DebugWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return false;

    // The handler may have been removed, and destroyed, since the window last heard of it.
    IKeyInterface* handler = m_keyboardHandler == Debug::getKeyboardHandler() ? m_keyboardHandler : nullptr;
    switch (const QEvent::Type type = event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto& key = static_cast<QKeyEvent&>(*event);
        return (handler && handler->keyEvent(key.key(), static_cast<int>(key.modifiers()))) || filterKey(key);
    }
    case QEvent::Show:
        if (!std::exchange(m_wasMinimized, false) && handler)
            handler->windowShown(this, true);
        break;
    case QEvent::Close:
        if (handler)
            handler->windowShown(this, false);
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (handler)
            handler->windowActivated(this, type == QEvent::WindowActivate);
        break;
    case QEvent::WindowStateChange: m_wasMinimized |= isMinimized(); break;
    default: break;
    }
    return false;
}

bool DebugWindow::filterKey(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape && event.type() == QEvent::KeyPress) {
        close();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        QKeyEvent space(event.type(), Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(this, &space);
        return true;
    }
    return false;
}

void DebugWindow::closeEvent(QCloseEvent* event)
{
    Debug::activateHooks("FennoxWindowClosedHook", "");
    event->accept();
}

} // namespace VqTolm
