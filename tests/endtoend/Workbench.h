#pragma once

#include "panel/AppWindow.h"
#include "panel/ControlInstance.h"
#include "startup/Application.h"

#include <bench/VirtualGenerator.h>
#include <bench/VirtualMultiplier.h>
#include <fennox/FennoxTestSaver.h>
#include <pirrel/PirrelTestSaver.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/Files.h>
#include <testing/Wait.h>
#include <umbrix/UmbrixTestSaver.h>

#include <QTcpSocket>

#include <gmock/gmock.h>

#include <optional>

class QDialog;

namespace VqTolm::Testing {

/// A remote client in the GUI thread. It runs the events while it waits.
class ScpiClient
{
public:
    explicit ScpiClient(quint16 port);

    /// The bytes as they are, without a line end.
    void send(const QByteArray& bytes);
    /// Without its line feed.
    QByteArray readLine();
    QByteArray query(const QByteArray& line);
    /// Sends the line and waits until it has been carried out.
    void execute(const QByteArray& line);
    /// Empties the error queue.
    QList<QByteArray> takeErrors();

    QTcpSocket socket;
};

/// Variables of the environment, set for as long as it lives. Afterwards they are as they were before.
class Environment
{
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment();

    void set(const char* name, const QByteArray& value);

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_before;
};

/// Vantor between a virtual multiplier and a virtual generator, and an operator's hands.
class Workbench : public testing::Test
{
protected:
    using Preset = Bench::MultiplierPreset;

    Workbench();
    ~Workbench() override;

    void start(Preset preset) { start(Bench::presetProfile(preset)); }
    void start(const Bench::MultiplierProfile& profile);
    /// Closes the window and lets the program end.
    void quit();
    void plug();
    void unplug();

    AppWindow& window() const { return application->window(); }
    ControlInstance& panel() const { return *window().panel(0); }

    static void click(QAbstractButton& button);
    /// Replaces the edit's text, key by key.
    static void type(QLineEdit& edit, const QString& text);
    static void enter(QLineEdit& edit, const QString& text);
    /// Lets `answer` deal with the dialog that the button opens.
    static void clickAndAnswer(QAbstractButton& button, const std::function<void(QDialog&)>& answer);

    struct Configuration
    {
        bool remote = false;
        const char* cableLoss = "0";
        const char* address = "127.0.0.1";
    };
    /// Switches generator control on.
    void configure(const Configuration& configuration);
    /// Switches generator and remote control on.
    void allowRemoteControl() { configure({true}); }
    quint16 port() const { return m_portReservation.localPort(); }

    std::pair<unsigned, unsigned> lastDacCodes() const;
    /// Everything that the generator got since the last call must end with this setting.
    void expectGeneratorSetting(const std::string& hertz, const std::string& level, const std::string& state);

    // The program keeps its properties in memory for the rest of the process, and the next test must find them as a
    // program that starts does. Made first, so that it puts them back after the program has ended. Its files, the
    // settings among them, lie in the test's own application-data folder, which the test main gives each test.
    TaliqTestSaver properties;
    // So do the trace, with the window that the program opened, the error manager and the progress client: the next
    // program would find a hidden trace window that it never shows again, the errors of this one, and what this one
    // learnt of the progress daemon.
    FennoxTestSaver trace;
    PirrelTestSaver errors;
    UmbrixTestSaver progress;
    TemporaryFolder folder;
    /// Leads the program to the virtual multiplier and generator.
    Environment environment;
    Bench::VirtualMultiplier multiplier;
    Bench::VirtualGenerator generator;
    std::unique_ptr<Application> application;

private:
    const QString m_startFolder;
    QTcpSocket m_portReservation;
};

} // namespace VqTolm::Testing
