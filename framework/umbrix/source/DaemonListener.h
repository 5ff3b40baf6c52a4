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

    /// An event is a few dozen bytes. A longer one is dropped, so that a stream that never ends one keeps no more.
    static constexpr size_t maxEventBytes = 64 * 1024;

    DaemonEventSinks m_sinks;
    /// The unfinished event from its start tag on, or else the last bytes, which may begin one.
    QByteArray m_buffer;
    bool m_inEvent = false;
    /// Where the next search for the tag that is awaited starts.
    size_t m_searched = 0;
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
