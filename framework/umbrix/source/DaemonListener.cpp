#include "DaemonListener.h"

#include <QCoreApplication>
#include <QEvent>

namespace VqTolm {

namespace {

constexpr auto shownEvent = static_cast<QEvent::Type>(1001);
constexpr auto hiddenEvent = static_cast<QEvent::Type>(1002);
constexpr auto activatedEvent = static_cast<QEvent::Type>(1003);
constexpr auto totalProgressEvent = static_cast<QEvent::Type>(1004);
constexpr auto clickEvent = static_cast<QEvent::Type>(1005);

struct CProgressBarEvent : QEvent
{
    CProgressBarEvent(int value, int total) : QEvent(totalProgressEvent), value(value), total(total) {}

    int value;
    int total;
};

struct CProgressClickEvent : QEvent
{
    explicit CProgressClickEvent(int button) : QEvent(clickEvent), button(button) {}

    int button;
};

/// Null for a body that means nothing.
QEvent* parseEvent(const QByteArray& body)
{
    const QByteArray totalProgress = "totalProgress=";
    const QByteArray clicked = "clicked:";
    if (body.startsWith("isShown"))
        return new QEvent(shownEvent);
    if (body.startsWith("isHidden"))
        return new QEvent(hiddenEvent);
    if (body.startsWith("isActivated"))
        return new QEvent(activatedEvent);
    if (body.startsWith(clicked))
        return new CProgressClickEvent(body.mid(clicked.size()).toInt());
    if (body.startsWith(totalProgress) && body.contains('|')) {
        const QList<QByteArray> values = body.mid(totalProgress.size()).split('|');
        return new CProgressBarEvent(values[0].toInt(), values[1].toInt());
    }
    return nullptr;
}

} // namespace

daemonListener::daemonListener(DaemonEventSinks sinks) : m_sinks(std::move(sinks))
{
    installEventFilter(this);
}

void daemonListener::dataReady(const QByteArray& bytes)
{
    const QByteArray opening = "<event>";
    const QByteArray closing = "</event>";
    m_buffer += bytes;
    for (int end = m_buffer.indexOf(closing); end >= 0; end = m_buffer.indexOf(closing)) {
        const QByteArray text = m_buffer.left(end);
        m_buffer.remove(0, end + closing.size());
        if (text.contains(opening))
            post(text.mid(text.indexOf(opening) + opening.size()));
    }
}

void daemonListener::post(const QByteArray& body)
{
    if (body.startsWith("shutDown"))
        m_sinks.shutDown();
    else if (QEvent* event = parseEvent(body))
        QCoreApplication::postEvent(this, event);
}

bool daemonListener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return false;
    const QEvent::Type type = event->type();
    if (type == shownEvent || type == activatedEvent || type == hiddenEvent) {
        m_sinks.windowShown(type != hiddenEvent);
    } else if (type == totalProgressEvent) {
        const auto* progress = static_cast<CProgressBarEvent*>(event);
        m_sinks.totalProgress(progress->value, progress->total);
    } else if (type == clickEvent) {
        m_sinks.clicked(static_cast<CProgressClickEvent*>(event)->button);
    }
    return false;
}

CDaemonThread::CDaemonThread(nativeTCPSocket& socket, daemonListener& listener)
    : Zelto("progress daemon thread"), m_socket(socket), m_listener(listener)
{}

CDaemonThread::~CDaemonThread()
{
    stop();
}

bool CDaemonThread::threadStart()
{
    char buffer[1024];
    while (!isStopping() && m_socket.waitReadable(-1)) {
        const int count = m_socket.receive(buffer, sizeof buffer);
        if (count < 1)
            break;
        m_listener.dataReady(QByteArray(buffer, count));
    }
    return false;
}

} // namespace VqTolm
