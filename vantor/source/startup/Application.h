#pragma once

#include <memory>

namespace VqTolm {

class AppWindow;
class Callback;
class CDbDataBaseIfc;
class IHwOrvIfc;
class ScpiServerOrvControl;

/// The program's objects and the hardware layer beneath them. Needs a QApplication, and lives around its event loop.
class Application
{
public:
    static constexpr int started = 0;
    static constexpr int noModuleLoadList = -1;
    static constexpr int noHardwareLayer = 1;

    Application();
    ~Application();

    /// Shows the window, with a multiplier that is plugged in. Any other result than `started` is the exit code.
    int start();

    AppWindow& window() const { return *m_window; }

private:
    void createObjects(IHwOrvIfc& link);
    void createServer();

    bool m_hardwareLayerStarted = false;
    std::unique_ptr<CDbDataBaseIfc> m_database;
    std::unique_ptr<Callback> m_callback;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<ScpiServerOrvControl> m_server;
};

} // namespace VqTolm
