// Sends the progress client events that do not end, from the virtual daemon: 16 MiB and 1 MiB behind a start tag, and
// events of 63 KiB and 4 KiB that end only with their last byte: just below the bound at which the client drops one,
// and a sixteenth of that. The client reads its connection 1 KiB at a time. Each stream is followed by an event that
// the client reports, and timed up to that report. Prints, for benchmark.py, the median milliseconds of each of the
// four, in that order.

#include <bench/VirtualDaemon.h>
#include <umbrix/ProgressCallbackHandlers.h>
#include <umbrix/Umbrix.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace VqTolm;

namespace {

constexpr int rounds = 7;
constexpr qint64 patienceMilliseconds = 60000;
constexpr int kib = 1024;

class ShownWatch : public IProgressBarCallbackHandler
{
public:
    ShownWatch() { Umbrix::installProgressCallbackHandler(this); }
    ~ShownWatch() override { Umbrix::removeProgressCallbackHandler(this); }

    void windowShown(bool shown) override { m_shown = m_shown || shown; }
    void totalProgress(int, int) override {}

    bool take() { return std::exchange(m_shown, false); }

private:
    bool m_shown = false;
};

void runEventsUntil(const std::function<bool()>& condition, const char* what)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > patienceMilliseconds)
            throw std::runtime_error(what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// A stream of '<' is the slowest to search for a tag: every byte may begin one.
double medianMilliseconds(Bench::VirtualDaemon& daemon, ShownWatch& watch, const QByteArray& stream)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        daemon.sendEventBytes(stream);
        daemon.sendEventBytes("<event>isShown</event>");
        runEventsUntil([&] { return watch.take(); }, "the event behind the stream");
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

QByteArray unfinished(int bytes)
{
    return "<event>" + QByteArray(bytes, '<');
}

QByteArray finished(int bytes)
{
    return unfinished(bytes) + "</event>";
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    Bench::VirtualDaemon daemon;
    ShownWatch watch;
    Umbrix::thisIsGuiThread();
    runEventsUntil([&] { return daemon.hasEventConnection(); }, "the client's event connection");

    const double large = medianMilliseconds(daemon, watch, unfinished(16 * kib * kib));
    const double small = medianMilliseconds(daemon, watch, unfinished(kib * kib));
    const double nearBound = medianMilliseconds(daemon, watch, finished(63 * kib));
    const double sixteenth = medianMilliseconds(daemon, watch, finished(4 * kib));
    std::cout << large << ' ' << small << ' ' << nearBound << ' ' << sixteenth << '\n';
}
