/*
 * Builds the top-level window and fills it with the multipliers' panels. The database's signals
 * drive it: a device change adds, reconnects or removes a panel, and progress shows or hides the
 * bar. The window's width follows the number of panels. deferDrawing() holds back drawing until
 * drawNow() is reached, through the frame timer or from another method, and turns updates on
 * again.
 */
#include "panel/AppWindow.h"

#include "multiplier/CDbDataBaseIfc.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"

namespace VqTolm {

AppWindow::AppWindow(CDbDataBaseIfc* database) : m_database(database)
{
    mainWidget.setWindowTitle(PanelStyle::windowTitle);
    splashLabel.setGeometry(0, 0, 300, 600);
    splashLabel.setPixmap(QPixmap(PanelStyle::picturePath("Vantor")));
    progressBar.setGeometry(0, 510, 300, 20);
    progressBar.hide();
    loadingLabel.setText(PanelStyle::loadingText);
    loadingLabel.setGeometry(5, PanelStyle::pixels(1590, m_panelWidth), m_panelWidth, 25);
    loadingLabel.hide();

    constexpr int frameTimeMs = 40;
    m_frameTimer.setInterval(frameTimeMs);
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { drawNow(); });
    connect(database, &CDbDataBaseIfc::deviceChanged, this, &AppWindow::orvDeviceChange);
    connect(database, &CDbDataBaseIfc::progressChanged, this, &AppWindow::orvProgressBar);
}

// Defined here because the header only declares ControlInstance, and deleting a panel needs the
// whole type. The panels are destroyed before mainWidget, which is declared ahead of them.
AppWindow::~AppWindow() = default;

void AppWindow::createControlInstance(int index, int width)
{
    // Kept even if the panel exists already; showAppWindow() computes the window's size from it.
    m_panelWidth = width;
    if (panel(index))
        return;

    m_panelTable[index] = std::make_unique<ControlInstance>(&mainWidget, index, m_database);
    panel(index)->layoutPanel(width);
    connect(panel(index), &ControlInstance::loadingTextChanged, &loadingLabel, &QLabel::setText);
    connect(panel(index), &ControlInstance::configurationApplied, this,
            [this, index] { emit configurationApplied(panel(index)); });
    showAppWindow();
}

void AppWindow::showAppWindow()
{
    // Counts the filled places. Two panels at a width of 300 make the window 600 wide.
    const int panelCount =
        deviceCount - static_cast<int>(std::count(m_panelTable.begin(), m_panelTable.end(), nullptr));
    mainWidget.setFixedSize(panelCount * m_panelWidth, PanelStyle::pixels(PanelStyle::windowHeight, m_panelWidth));
    mainWidget.show();
    drawNow();
}

void AppWindow::orvDeviceChange(SOlOrvInfo info, int index, int function)
{
    if (function == OrvFunction::connected && info.connected) {
        if (panel(index))
            panel(index)->connectMultiplier(info);
        else
            createControlInstance(index, m_panelWidth);
    } else if (function == OrvFunction::removed && panel(index)) {
        // Decided before disconnectMultiplier() runs. The panel at index 0 and that of an
        // unprogrammed multiplier stay in the window; another one is deleted and the window
        // shrinks.
        const bool panelStays = index == 0 || isUnprogrammed(deviceTable[index].info);
        panel(index)->disconnectMultiplier(info);
        if (!panelStays) {
            m_panelTable[index].reset();
            showAppWindow();
        }
    }
}

void AppWindow::orvProgressBar(SOlOrvInfo, int, int value)
{
    const bool running = value < OrvFunction::readFinished;
    progressBar.setValue(value);
    progressBar.setVisible(running);
    loadingLabel.setVisible(running);
    mainWidget.activateWindow();
    mainWidget.show();
    // A firmware update keeps the event loop waiting.
    drawNow();
}

void AppWindow::deferDrawing()
{
    // The running timer is not started again, or a steady stream of changes could put off drawing
    // for ever. Changes within the same 40 ms share one frame.
    if (m_frameTimer.isActive())
        return;
    mainWidget.setUpdatesEnabled(false);
    m_frameTimer.start();
}

void AppWindow::drawNow()
{
    // This comes first because repaint() does nothing while updates are disabled. Unlike update(),
    // repaint() draws at once, without waiting for the event loop.
    mainWidget.setUpdatesEnabled(true);
    mainWidget.repaint();
}

} // namespace VqTolm
