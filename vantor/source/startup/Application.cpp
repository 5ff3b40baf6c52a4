/*
 * Brings the program up step by step: appearance, module load list, hardware layer, then the
 * objects and their connections. start() ends at the first step that fails and returns that step's
 * code. Once it runs, the server's signals carry a client's commands to panel 0, whose errors and
 * answers come back through the server's slots while the signal is still being emitted.
 */
#include "startup/Application.h"

#include "multiplier/CDbDataBaseIfc.h"
#include "multiplier/Callback.h"
#include "multiplier/ScpiPort.h"
#include "panel/AppWindow.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"
#include "scpi/ScpiServerOrvControl.h"
#include "startup/ModuleLoadList.h"

#include <fennox/Log.h>
#include <hal/IHwRepository.h>
#include <platform/Desktop.h>
#include <sostra/Sostra.h>
#include <taliq/TAVProperties.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace VqTolm {

namespace {

constexpr const char* moduleLoadListPath = "./rc/ModuleLoadList.xml";

// The panel has a fixed geometry on a light picture, so it cannot follow the desktop's font or colours.
void chooseAppearance()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font("Liberation Sans");
    // Pixels, unlike points, do not grow with the screen's dots per inch, so the text keeps its
    // proportion to the fixed geometry.
    font.setPixelSize(PanelStyle::textSize);
    QApplication::setFont(font);
}

/// False when the start-up must end.
bool loadConfiguration()
{
    TAVProperties::setPreferedMasterKey("PEL Firmware");
    std::fprintf(stderr, "ModuleLoadList was not specified via -l parameter. Using default:\n%s \n\n",
                 moduleLoadListPath);
    // readModuleLoadList() lets no exception out, so one that is caught below comes from reporting
    // the failure. The start-up then goes on; it ends only if driAssert() returns.
    try {
        if (readModuleLoadList(moduleLoadListPath))
            return true;
        driAssert(QString("Cannot read module load list\n<%1>").arg(moduleLoadListPath), "", __FILE__, __LINE__);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

Application::Application() = default;

Application::~Application()
{
    // The server goes first, which ends the reader thread while the panel still exists. The
    // database outlives the window, which was given a pointer to it. The hardware layer is shut
    // down last, and only if it was started, since start() can return before that.
    m_server.reset();
    m_callback.reset();
    m_window.reset();
    m_database.reset();
    if (m_hardwareLayerStarted)
        Sostra::exit(0);
}

int Application::start()
{
    chooseAppearance();
    if (!loadConfiguration())
        return noModuleLoadList;

    Sostra::init(false, HwHalStateFullHardware, 0);
    m_hardwareLayerStarted = true;
    IHwRepository* repository = Sostra::getHalPointer(0);
    IHwOrvIfc* link = repository ? repository->getOrvIfc() : nullptr;
    if (!link) {
        Platform::desktop()->show({"Initialisation", "No hardware layer for the multiplier could be loaded.",
                                   Platform::MessageBox::Icon::Critical});
        return noHardwareLayer;
    }

    createObjects(*link);
    return started;
}

void Application::createObjects(IHwOrvIfc& link)
{
    m_database = std::make_unique<CDbDataBaseIfc>();
    m_callback = std::make_unique<Callback>();
    // A queued connection, as used between threads, can carry only argument types that the
    // meta-type system knows.
    qRegisterMetaType<SOlOrvInfo>("SOlOrvInfo");
    QObject::connect(m_callback.get(), &Callback::updateDbSignal, m_database.get(), &CDbDataBaseIfc::updateDbSlot);

    m_window = std::make_unique<AppWindow>(m_database.get());
    m_window->createControlInstance(0, AppWindow::defaultPanelWidth);
    createServer();

    // A multiplier that is plugged in arrives inside this call.
    link.registerDeviceCallback(&Callback::halCallback);
    QObject::connect(qApp, &QApplication::lastWindowClosed, m_database.get(), &CDbDataBaseIfc::orvCloseSlot);
}

void Application::createServer()
{
    using Server = ScpiServerOrvControl;
    m_server = std::make_unique<Server>();
    const Server* server = m_server.get();
    const ControlInstance* panel = m_window->panel(0);

    // Direct connections run in the order in which they were made, so deferDrawing() is called
    // before interpretScpiValue() acts on the same command.
    QObject::connect(server, &Server::scpiCommandParsed, m_window.get(), &AppWindow::deferDrawing);
    QObject::connect(server, &Server::scpiCommandParsed, panel, &ControlInstance::interpretScpiValue);
    QObject::connect(server, &Server::remoteSignal, panel, &ControlInstance::setToRemote);
    QObject::connect(server, &Server::generatorErrorsWanted, panel, &ControlInstance::readScpiError);
    QObject::connect(panel, &ControlInstance::appendScpiError, server, &Server::appendError);
    QObject::connect(panel, &ControlInstance::sendScpiResponse, server, &Server::sendScpiResponseSlot);
    QObject::connect(panel, &ControlInstance::setToLocalSignal, server, &Server::setToLocalSlot);
    // Listening begins only once a configuration has been applied. With the server as context the
    // connection ends with it, so the lambda is not called after m_server is gone.
    QObject::connect(m_window.get(), &AppWindow::configurationApplied, server, [this](ControlInstance* applied) {
        // A server that listens already keeps its first port: that is no failure.
        if (!m_server->startListening() && !m_server->isListening())
            applied->refuseRemoteControl(static_cast<quint16>(scpiPort), m_server->errorString());
    });
}

} // namespace VqTolm
