#pragma once

#include "scpi/ScpiReader.h"

#include <platform/StopSignal.h>

#include <QTcpServer>

#include <atomic>
#include <optional>

namespace VqTolm {

/// Lets one remote client at a time control the multiplier of device record 0.
///
/// The reader thread answers "*IDN?" and "*OPC?" by itself. It hands every other command to the GUI thread and waits
/// until that has taken effect. So commands keep their order, and the record and the error queue have one thread.
class ScpiServerOrvControl : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int errorQueueSize = 1000;

    ScpiServerOrvControl();
    ~ScpiServerOrvControl() override;

signals:
    // All are emitted in the GUI thread, and their receivers must have finished on return.

    /// `function` is one of ScpiFunction.
    void scpiCommandParsed(int function, QString cmdValue);
    void remoteSignal();
    /// Asks for the generator's errors to be given to appendError().
    void generatorErrorsWanted();

public slots:
    /// On any address, at `scpiPort`. A server that listens already keeps its port, and the result is false.
    bool startListening();
    /// Dropped while no client is in control, and when the queue is full.
    void appendError(const QString& error);
    void setToLocalSlot();
    /// Adds a line to the reply to the command that is being carried out; an empty text is an empty line.
    void sendScpiResponseSlot(const QString& text);

protected:
    void incomingConnection(qintptr handle) override;

private:
    // Reader thread.
    QByteArray execute(const ScpiCommand& command);
    bool runInGuiThread(std::function<bool()> job);
    void parseIDN();
    void parseOPC();

    // GUI thread.
    void countWaitingClients(int change);
    bool takeControl();
    void carryOut(const ScpiCommand& command);
    void parseOutputState(const QString& value);
    void parseFrequency(const QString& value);
    void parseLevel(const QString& value);
    void parseRST();
    void parseCLS();
    void parseSystemError(bool all);
    void parseFreqQuerry();
    void parsePowQuerry();

    int m_waitingClients = 0; ///< Accepted, and not yet reached by the reader.
    QStringList m_errorQueue;
    QByteArray m_reply; ///< Passes between the threads with the command.
    std::atomic<bool> m_clientConnected{false};

    Platform::StopSignal m_stop;
    std::mutex m_jobMutex;
    std::condition_variable m_jobDone;
    std::optional<bool> m_jobResult;

    ScpiReader m_reader; ///< Last, so that its thread ends before anything that it uses.
};

} // namespace VqTolm
