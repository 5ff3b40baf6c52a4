#pragma once

#include <fennox/nativeTCPSocket.h>
#include <zelto/Zelto.h>

#include <QByteArray>
#include <QObject>

#include <functional>

namespace VqTolm {

/// What becomes of the daemon's events. All but `shutDown` are called in the listener's thread.
struct DaemonEventSinks
{
    std::function<void(bool shown)> windowShown;
    std::function<void(int value, int total)> totalProgress;
    std::function<void(int button)> clicked;
    std::function<void()> shutDown;
};

/// Carries the daemon's events from the thread that reads them to the thread that made the listener.
class daemonListener : public QObject
{
public:
    explicit daemonListener(DaemonEventSinks sinks);

    /// For the reading thread alone. An event may arrive in pieces.
    void dataReady(const QByteArray& bytes);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void post(const QByteArray& body);

    DaemonEventSinks m_sinks;
    QByteArray m_buffer;
};

/// Reads the event connection until it ends. Destroying the thread ends the connection.
class CDaemonThread : public Zelto
{
public:
    CDaemonThread(nativeTCPSocket& socket, daemonListener& listener);
    ~CDaemonThread() override;

private:
    bool threadStart() override;
    void endOthQueueWaitCond() override { m_socket.shutdown(); }

    nativeTCPSocket& m_socket;
    daemonListener& m_listener;
};

} // namespace VqTolm
