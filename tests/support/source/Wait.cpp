/*
 * Polls a condition while keeping the calling thread's Qt events moving.
 */
#include <testing/Wait.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace VqTolm::Testing {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // processEvents() alone can leave objects passed to deleteLater() alive, and a condition
        // may wait for their end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(500);
    }
    return true;
}

} // namespace VqTolm::Testing
