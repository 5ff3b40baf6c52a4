/*
 * Turns the daemon's byte stream into calls on the sinks. CDaemonThread reads blocks from the
 * socket and passes them to dataReady(), which cuts out the text between the event tags. post()
 * makes a Qt event of it, and eventFilter() hands that to the sinks in the thread the listener
 * belongs to. A shutdown skips the event queue and reaches its sink directly in the reading
 * thread.
 */
#include "DaemonListener.h"

#include <fennox/Log.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <string_view>

namespace VqTolm {

namespace {

// These lie above QEvent::User, which is 1000, the start of the range for an application's own
// events.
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
    // "clicked:7" gives button 7. A text that is no number gives button 0.
    if (body.startsWith(clicked))
        return new CProgressClickEvent(body.mid(clicked.size()).toInt());
    // The bar is required because values[1] is read: "totalProgress=3|10" gives value 3 and total
    // 10.
    if (body.startsWith(totalProgress) && body.contains('|')) {
        const QList<QByteArray> values = body.mid(totalProgress.size()).split('|');
        return new CProgressBarEvent(values[0].toInt(), values[1].toInt());
    }
    return nullptr;
}

} // namespace

daemonListener::daemonListener(DaemonEventSinks sinks) : m_sinks(std::move(sinks))
{
    // The listener filters its own events, so what post() sends to it arrives in eventFilter().
    installEventFilter(this);
}

// Events may be split or joined by the reads, so the rest is kept in m_buffer between calls. While
// m_inEvent is set, the buffer starts with that event's opening tag. "<event>isShown</event>" has
// its closing tag at 14, so the body is bytes 7 to 13 and done becomes 22.
void daemonListener::dataReady(const QByteArray& bytes)
{
    constexpr std::string_view opening = "<event>";
    constexpr std::string_view closing = "</event>";
    m_buffer += bytes;
    const std::string_view text(m_buffer.constData(), static_cast<size_t>(m_buffer.size()));
    // Each search starts where the one before gave up, less the bytes that may begin a tag.
    size_t done = 0;
    for (;;) {
        if (!m_inEvent) {
            const size_t start = text.find(opening, m_searched);
            if (start == std::string_view::npos) {
                // The last 6 bytes stay, as they may begin the 7-byte opening tag. Everything
                // before them is discarded.
                done = m_searched = std::max(done, text.size() - std::min(text.size(), opening.size() - 1));
                break;
            }
            done = start;
            m_searched = start + opening.size();
            m_inEvent = true;
        }
        // The bound is counted from the event's start, so that where the reads divide the stream changes nothing.
        const size_t limit = std::min(text.size(), done + maxEventBytes);
        const size_t end = text.substr(0, limit).find(closing, m_searched);
        if (end != std::string_view::npos) {
            const std::string_view body = text.substr(done + opening.size(), end - done - opening.size());
            post(QByteArray(body.data(), static_cast<int>(body.size())));
            done = m_searched = end + closing.size();
            m_inEvent = false;
        } else if (limit - done < maxEventBytes) {
            // Steps back 7 bytes, in case the closing tag has arrived in part, but not to before
            // the body.
            m_searched = std::max(m_searched, limit - std::min(limit, closing.size() - 1));
            break;
        } else {
            driLog(__FILE__, __LINE__, "Dropped an event longer than %zu bytes from the progress daemon\n",
                   maxEventBytes);
            // The search for an opening tag goes on behind the dropped bytes, so the rest of the
            // long event is skipped as text between events.
            done = m_searched = limit;
            m_inEvent = false;
        }
    }
    // Waits until the loop is over, because text points into the buffer. m_searched counts from
    // the buffer's start and has to move along.
    m_buffer.remove(0, static_cast<int>(done));
    m_searched -= done;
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
    // Lets the event go on to its normal handling.
    return false;
}

CDaemonThread::CDaemonThread(nativeTCPSocket& socket, daemonListener& listener)
    : Zelto("progress daemon thread"), m_socket(socket), m_listener(listener)
{}

CDaemonThread::~CDaemonThread()
{
    // Stops here rather than in the base class, while the members that threadStart() uses still
    // exist.
    stop();
}

bool CDaemonThread::threadStart()
{
    char buffer[1024];
    while (!isStopping() && m_socket.waitReadable(-1)) {
        const int count = m_socket.receive(buffer, sizeof buffer);
        // Ends the thread when a read brings no bytes, be it a closed connection or an error.
        if (count < 1)
            break;
        m_listener.dataReady(QByteArray(buffer, count));
    }
    return false;
}

} // namespace VqTolm
