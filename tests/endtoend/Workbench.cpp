/*
 * Runs the whole program inside the test process against the bench's multiplier and generator. The
 * constructor points the program at them through environment variables, start() launches it, and
 * the other helpers act on its panel until quit() or the destructor ends it. Conditions that a
 * test cannot go on without are checked with require(), which throws, while mere expectations are
 * recorded and the test continues.
 */
#include "Workbench.h"

#include <taliq/TAVProperties.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QHostAddress>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>

namespace VqTolm::Testing {

namespace {

/// As long as waitUntil waits: it only keeps a program that no longer reacts from hanging the test.
constexpr std::chrono::seconds reactionLimit(60);

// An exception ends the test from any depth of helpers, whereas an ASSERT would only leave the
// function it stands in.
void require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

} // namespace

ScpiClient::ScpiClient(quint16 port)
{
    socket.connectToHost(QHostAddress::LocalHost, port);
    require(socket.waitForConnected(), "The SCPI server does not listen.");
}

void ScpiClient::send(const QByteArray& bytes)
{
    socket.write(bytes);
    // flush() returns true as long as it has written something, so both conditions together mean
    // that nothing is left to send.
    require(waitUntil([this] { return !socket.flush() && socket.bytesToWrite() == 0; }), "The server does not read.");
}

QByteArray ScpiClient::readLine()
{
    require(waitUntil([this] { return socket.canReadLine(); }), "The server does not answer.");
    // Removes the line feed only. A carriage return before it stays, so that tests can see it.
    return socket.readLine().chopped(1);
}

QByteArray ScpiClient::query(const QByteArray& line)
{
    send(line + '\n');
    // Returns the first line only; further answers stay in the socket for readLine().
    return readLine();
}

void ScpiClient::execute(const QByteArray& line)
{
    // The answer to *OPC? shows that everything before it is done. It stands on a line of its own,
    // so that it is answered even if the line before is refused as a whole. A line that gives
    // answers itself does not fit here, since its first answer would be taken for the 1.
    EXPECT_EQ(query(line + "\n*OPC?"), "1");
}

QList<QByteArray> ScpiClient::takeErrors()
{
    QList<QByteArray> errors;
    // Each error is a line of its own, and the 1 from *OPC? ends the list.
    for (QByteArray line = query(":SYST:ERR:ALL?;*OPC?"); line != "1"; line = readLine())
        errors << line;
    // An empty queue answers with this line, which would otherwise count as an error.
    errors.removeOne("0, \"No error\"");
    return errors;
}

Environment::~Environment()
{
    for (auto before = m_before.rbegin(); before != m_before.rend(); ++before) {
        // A variable that did not exist before is removed again, which is not the same as setting
        // it to an empty text.
        if (before->second)
            qputenv(before->first, *before->second);
        else
            qunsetenv(before->first);
    }
}

void Environment::set(const char* name, const QByteArray& value)
{
    const bool known =
        std::any_of(m_before.begin(), m_before.end(), [&](const auto& kept) { return qstrcmp(kept.first, name) == 0; });
    // Only the value from before the first change is kept. Otherwise a test that sets a variable
    // again after the constructor would have the fixture's value restored at the end.
    if (!known)
        m_before.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
}

Workbench::Workbench()
    : multiplier(folder.path("usb").toStdString(), Preset::unprogrammed), m_startFolder(QDir::currentPath())
{
    environment.set("VANTOR_USB", multiplier.usbSetting().c_str());
    environment.set("VANTOR_VISA_LIBRARY", QFile::encodeName(binFolder() + "/libSocketVisa.so"));
    environment.set("VANTOR_VISA_PORT", QByteArray::number(generator.port()));
    QDir::setCurrent(binFolder());
    // Bound and not listening: no other test is given this port, and the server can still have it.
    m_portReservation.bind(QHostAddress::Any, 0, QAbstractSocket::ShareAddress);
}

Workbench::~Workbench()
{
    // The program runs in bin/ until its very end.
    application.reset();
    QDir::setCurrent(m_startFolder);
}

void Workbench::start(const Bench::MultiplierProfile& profile)
{
    multiplier.setProfile(profile);
    // After quit() the multiplier is still plugged in, and a second start() in the same test finds
    // it so.
    if (!multiplier.isPlugged())
        multiplier.plug();
    TAVProperties::setRootDir(binFolder() + "/..");
    // The new object is built before the old one is destroyed, so quit() has to come before
    // another start().
    application = std::make_unique<Application>();
    require(application->start() == Application::started, "Vantor did not start.");
    require(panel().m_ConfigureButton.isEnabled(), "The multiplier did not arrive during start-up.");
}

void Workbench::quit()
{
    constexpr int stillRunning = -1;
    // Runs as soon as exec() below handles events, so the window is closed from within the event
    // loop, as by the operator.
    QTimer::singleShot(0, &window().mainWidget, &QWidget::close);
    QTimer limit;
    limit.setSingleShot(true);
    // Ends a loop that the closed window did not end, with a code that the check below tells from
    // the regular 0.
    QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(stillRunning); });
    limit.start(reactionLimit);
    EXPECT_EQ(QApplication::exec(), 0) << "The program did not end when its window was closed.";
    application.reset();
}

void Workbench::plug()
{
    multiplier.plug();
    require(waitUntil([this] { return panel().m_ConfigureButton.isEnabled(); }), "The multiplier did not arrive.");
}

void Workbench::unplug()
{
    multiplier.unplug();
    require(waitUntil([this] { return !panel().m_ConfigureButton.isEnabled(); }), "The multiplier did not leave.");
}

void Workbench::click(QAbstractButton& button)
{
    // click() does nothing on a disabled button and would press a hidden one, so either would
    // mislead the test.
    require(button.isVisible() && button.isEnabled(), "The button cannot be pressed.");
    button.click();
}

void Workbench::type(QLineEdit& edit, const QString& text)
{
    require(edit.isVisible() && edit.isEnabled(), "The edit cannot be used.");
    // Clears and fills the edit by keys rather than with setText(), so that its input filters and
    // its marking of changes work as for an operator.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void Workbench::enter(QLineEdit& edit, const QString& text)
{
    type(edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

void Workbench::clickAndAnswer(QAbstractButton& button, const std::function<void(QDialog&)>& answer)
{
    // The click does not return while a modal dialog is open, so the timer has to run before it
    // and answers from within the dialog's own event loop. The answer may be called repeatedly
    // until the dialog closes.
    QTimer poll;
    const QDeadlineTimer deadline(reactionLimit);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!deadline.hasExpired()) {
            answer(*dialog);
        } else {
            ADD_FAILURE() << "The dialog did not close on its answer.";
            dialog->reject();
        }
    });
    poll.start(1);
    click(button);
}

void Workbench::configure(const Configuration& configuration)
{
    click(panel().m_ConfigureButton);
    type(panel().m_CableLossEdit, configuration.cableLoss);
    type(panel().m_AddressEdit, configuration.address);
    type(panel().m_PortEdit, QString::number(port()));
    // Set rather than clicked, so that the result does not depend on the state from an earlier
    // call.
    panel().m_GeneratorCheckBox.setChecked(true);
    panel().m_RemoteCheckBox.setChecked(configuration.remote);
    click(panel().m_ApplyButton);
}

std::pair<unsigned, unsigned> Workbench::lastDacCodes() const
{
    const auto values = multiplier.dacValues();
    // Also fails when the records were cleared and no code has been sent since.
    require(!values.empty(), "No DAC codes were sent.");
    return {values.back().dac1, values.back().dac2};
}

void Workbench::expectGeneratorSetting(const std::string& hertz, const std::string& level, const std::string& state)
{
    std::vector<std::string> commands = generator.takeCommands();
    // Keeps the last four commands, which make up one complete setting: of six, the first two are
    // dropped. With fewer than four nothing is erased, and the comparison reports what is lacking.
    commands.erase(commands.begin(), commands.end() - std::min<std::ptrdiff_t>(commands.size(), 4));
    EXPECT_THAT(commands, testing::ElementsAre("SOUR:FREQ " + hertz + " HZ", "SOUR:POW:LEV:IMM:AMPL " + level + " DBM",
                                               "OUTP:STAT " + state, "SYST:ERR:COUNT?"));
}

} // namespace VqTolm::Testing
