#pragma once

#include "multiplier/DeviceTable.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <memory>

namespace VqTolm {

class CDbDataBaseIfc;
class ControlInstance;

/// The top-level window: a background picture, one panel for each multiplier, and a progress bar.
class AppWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPanelWidth = 300;

    explicit AppWindow(CDbDataBaseIfc* database);
    ~AppWindow() override;

    /// A panel that exists stays as it is.
    void createControlInstance(int index, int width);
    void showAppWindow();

    /// Null when the index has none.
    ControlInstance* panel(int index) const { return m_panelTable.at(index).get(); }

    QWidget mainWidget;
    QLabel splashLabel{&mainWidget};
    QProgressBar progressBar{&mainWidget};
    QLabel loadingLabel{&mainWidget};

public slots:
    void orvDeviceChange(VqTolm::SOlOrvInfo info, int index, int function);
    void orvProgressBar(VqTolm::SOlOrvInfo info, int index, int value);
    /// Draws what changes next with the following frame. Drawing each of a client's settings would take longer than
    /// making them.
    void deferDrawing();

signals:
    /// The operator has applied the configuration of this panel. Its receivers have finished on return.
    void configurationApplied(VqTolm::ControlInstance* panel);

private:
    void drawNow();

    CDbDataBaseIfc* const m_database;
    std::array<std::unique_ptr<ControlInstance>, deviceCount> m_panelTable;
    QTimer m_frameTimer;
    int m_panelWidth = defaultPanelWidth;
};

} // namespace VqTolm
