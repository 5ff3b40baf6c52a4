/*
 * Carries commands from the reader thread to the panel and its answers back. execute() posts a job
 * to the GUI thread and blocks until it has run; there carryOut() emits the signal or builds the
 * answer, and slots called meanwhile add lines to m_reply, which execute() then takes. The job
 * mutex, the condition and the optional result form this handshake, which carries one job at a
 * time. Device record and error queue are otherwise left to the GUI thread, except that parseOPC()
 * polls `busy` from the reader thread.
 */
#include "scpi/ScpiServerOrvControl.h"

#include "multiplier/DeviceTable.h"
#include "multiplier/ModelAndBand.h"
#include "multiplier/ScpiPort.h"
#include "scpi/ScpiErrors.h"
#include "scpi/ScpiValue.h"

#include <platform/TcpClient.h>

#include <utility>

namespace VqTolm {

namespace {

// Together these limit the wait in parseOPC(): 60 checks of 50 ms make about 3 s, after which a
// device that is still busy is answered with "0".
constexpr int busyChecks = 60;
constexpr std::chrono::milliseconds busyCheckInterval(50);

/// Further clients wait in the system's queue, where they take none of the descriptors that the generator needs too.
constexpr int mostWaitingClients = 16;

/// How far "*RST" puts the level above the multiplier's lowest, dB.
constexpr double resetLevelMargin = 10.0;

// Supplies the blank at which the readers of ScpiValue split: "2.5ghz" becomes "2.5 GHZ". A second
// blank does no harm there, since empty words are skipped. Without the unit, only the case
// changes.
QString withBlankBefore(const char* unit, const QString& value)
{
    QString text = value.toUpper();
    if (const int position = text.indexOf(QLatin1String(unit)); position >= 0)
        text.insert(position, ' ');
    return text;
}

} // namespace

ScpiServerOrvControl::ScpiServerOrvControl()
    : m_reader({[this] {
                    runInGuiThread([this] {
                        countWaitingClients(-1);
                        parseCLS();
                        return takeControl();
                    });
                },
                [this](const ScpiCommand& command) { return execute(command); }})
{}

ScpiServerOrvControl::~ScpiServerOrvControl()
{
    // Closing keeps new clients out. The stop is requested under the job mutex, so a reader that
    // is just about to wait in runInGuiThread() cannot miss the notification. Without the stop it
    // would wait for a job that this thread cannot run any more, and the join in ~ScpiReader()
    // would never return.
    close();
    const std::lock_guard lock(m_jobMutex);
    m_stop.request();
    m_jobDone.notify_one();
}

bool ScpiServerOrvControl::startListening()
{
    return !isListening() && listen(QHostAddress::Any, static_cast<quint16>(scpiPort));
}

void ScpiServerOrvControl::incomingConnection(qintptr handle)
{
    if (!deviceTable[0].allowsRemoteControl()) {
        Platform::TcpClient(static_cast<int>(handle)).close();
        return;
    }
    m_reader.serve(static_cast<int>(handle));
    // The matching -1 is a job queued to this same thread. It cannot run before this +1, even if
    // the reader has already picked up the client.
    countWaitingClients(+1);
}

void ScpiServerOrvControl::countWaitingClients(int change)
{
    m_waitingClients += change;
    const bool full = m_waitingClients >= mostWaitingClients;
    // Unlike pauseAccepting(), this also ends the round of accepting that is under way.
    setMaxPendingConnections(full ? 0 : 1);
    if (!full)
        resumeAccepting();
}

QByteArray ScpiServerOrvControl::execute(const ScpiCommand& command)
{
    const bool identification = command.kind == ScpiCommand::queryIdentification;
    const bool operationComplete = command.kind == ScpiCommand::queryOperationComplete;

    // Withdrawing remote control returns the panel to local operation, so a client in control is known to be allowed.
    if (!(identification || operationComplete) || !m_clientConnected) {
        const bool allowed = runInGuiThread([this, command] {
            if (!takeControl())
                return false;
            carryOut(command);
            return true;
        });
        if (!allowed)
            return {};
    }

    if (identification)
        parseIDN();
    else if (operationComplete)
        parseOPC();
    // Needs no lock, because the GUI thread has finished with the reply when its job reports a
    // result. The exchange leaves an empty reply for the next command.
    return std::exchange(m_reply, {});
}

/// The job's result; false when the server ends first.
bool ScpiServerOrvControl::runInGuiThread(std::function<bool()> job)
{
    auto runAndReport = [this, job = std::move(job)] {
        const bool result = job();
        {
            const std::lock_guard lock(m_jobMutex);
            m_jobResult = result;
        }
        m_jobDone.notify_one();
    };
    QMetaObject::invokeMethod(this, std::move(runAndReport), Qt::QueuedConnection);

    std::unique_lock lock(m_jobMutex);
    m_jobDone.wait(lock, [this] { return m_jobResult.has_value() || m_stop.requested(); });
    // Taking the result also clears it; otherwise the next call would find this one and return
    // before its own job has run.
    return std::exchange(m_jobResult, std::nullopt).value_or(false);
}

bool ScpiServerOrvControl::takeControl()
{
    if (!deviceTable[0].allowsRemoteControl())
        return false;
    // Only the step from false to true emits, so the panel is switched to remote once per takeover
    // and not at every command.
    if (!m_clientConnected.exchange(true))
        emit remoteSignal();
    return true;
}

void ScpiServerOrvControl::carryOut(const ScpiCommand& command)
{
    switch (command.kind) {
    case ScpiCommand::headerError: appendError(ScpiError::header); break;
    case ScpiCommand::setFrequency: parseFrequency(command.argument); break;
    case ScpiCommand::setLevel: parseLevel(command.argument); break;
    case ScpiCommand::setOutputState: parseOutputState(command.argument); break;
    case ScpiCommand::passThrough: emit scpiCommandParsed(ScpiFunction::passThrough, command.argument); break;
    case ScpiCommand::reset: parseRST(); break;
    case ScpiCommand::clearStatus: parseCLS(); break;
    case ScpiCommand::queryFrequency: parseFreqQuerry(); break;
    case ScpiCommand::queryLevel: parsePowQuerry(); break;
    case ScpiCommand::queryNextError: parseSystemError(false); break;
    case ScpiCommand::queryAllErrors: parseSystemError(true); break;
    case ScpiCommand::queryIdentification:
    case ScpiCommand::queryOperationComplete:
    case ScpiCommand::nothing: break;
    }
}

void ScpiServerOrvControl::parseIDN()
{
    sendScpiResponseSlot(QStringLiteral("Kestrom,ORV Control Software"));
}

void ScpiServerOrvControl::parseOPC()
{
    // The client's own commands are complete by now. This waits for a setting of the operator's.
    for (int check = 0; check < busyChecks && deviceTable[0].busy; ++check)
        m_stop.waitFor(busyCheckInterval);
    sendScpiResponseSlot(deviceTable[0].busy ? "0" : "1");
}

void ScpiServerOrvControl::parseOutputState(const QString& value)
{
    emit scpiCommandParsed(ScpiFunction::outputState, value.toUpper());
}

void ScpiServerOrvControl::parseFrequency(const QString& value)
{
    emit scpiCommandParsed(ScpiFunction::frequency, withBlankBefore("GHZ", value));
}

void ScpiServerOrvControl::parseLevel(const QString& value)
{
    emit scpiCommandParsed(ScpiFunction::level, withBlankBefore("DBM", value));
}

void ScpiServerOrvControl::parseRST()
{
    const SOlOrvInfo& info = deviceTable[0].info;
    // An inputPower of 5 with a minOutputPowerOffset of -20 gives 5 - 20 + 10 = -5, which goes out
    // as "-5 DBM".
    const double level = info.inputPower + info.minOutputPowerOffset + resetLevelMargin;
    emit scpiCommandParsed(ScpiFunction::level, QString::number(level) + " DBM");
    emit scpiCommandParsed(ScpiFunction::frequency, QString::number(lowestOutputFrequency(info)) + " GHZ");
    emit scpiCommandParsed(ScpiFunction::outputState, "OFF");
}

void ScpiServerOrvControl::parseCLS()
{
    m_errorQueue.clear();
}

void ScpiServerOrvControl::parseSystemError(bool all)
{
    // Must come before the test for an empty queue: the receivers call appendError() during this
    // emit, so the generator's errors are part of this answer.
    emit generatorErrorsWanted();
    if (m_errorQueue.isEmpty()) {
        sendScpiResponseSlot(ScpiError::none);
        return;
    }
    do {
        sendScpiResponseSlot(m_errorQueue.takeFirst());
    } while (all && !m_errorQueue.isEmpty());
}

void ScpiServerOrvControl::parseFreqQuerry()
{
    // QString::number() writes six significant digits by default, so 40000000000 is answered as
    // "4e+10".
    sendScpiResponseSlot(QString::number(deviceTable[0].outputFrequency));
}

void ScpiServerOrvControl::parsePowQuerry()
{
    sendScpiResponseSlot(QString::number(deviceTable[0].level));
}

void ScpiServerOrvControl::appendError(const QString& error)
{
    if (m_clientConnected && m_errorQueue.size() < errorQueueSize)
        m_errorQueue.append(error);
}

void ScpiServerOrvControl::setToLocalSlot()
{
    m_clientConnected = false;
}

void ScpiServerOrvControl::sendScpiResponseSlot(const QString& text)
{
    m_reply += text.toLatin1() + '\n';
}

} // namespace VqTolm
