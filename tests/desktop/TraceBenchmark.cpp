// Sends a million lines through a trace window with a limited log. Prints, for benchmark.py: the milliseconds of the
// first and of the last tenth, the MiB by which the second half grew, and the nanoseconds of a switched-off trace and
// of formatting its text.

#include <fennox/Debug.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <iostream>

using namespace VqTolm;

namespace {

constexpr int linesPerTenth = 100000;
constexpr int linesPerEventLoopTurn = 1000;

QString lineText(int number)
{
    return QString("HwBoard::measure(): reading %1 of the test point is %2 V").arg(number).arg(number * 1e-3);
}

void trace(int number)
{
    if (Debug::isActive(Debug::kernelModule, 0, 0))
        Debug::println(Debug::kernelModule, 0, lineText(number));
}

template <typename Action>
double nanosecondsEach(Action action)
{
    QElapsedTimer timer;
    timer.start();
    for (int number = 0; number < linesPerTenth; ++number)
        action(number);
    return static_cast<double>(timer.nsecsElapsed()) / linesPerTenth;
}

double residentMib()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    TAVProperties::setIntegerProperty("Fennox", "maxLines", 10000);
    TAVUtility::initUtility();

    double milliseconds[10];
    double memory[10];
    for (int tenth = 0; tenth < 10; ++tenth) {
        const double each = nanosecondsEach([](int number) {
            trace(number);
            if (number % linesPerEventLoopTurn == 0)
                QApplication::processEvents();
        });
        milliseconds[tenth] = each * linesPerTenth / 1e6;
        memory[tenth] = residentMib();
    }

    Debug::setupOutputEnabled(false);
    std::cout << milliseconds[0] << ' ' << milliseconds[9] << ' ' << memory[9] - memory[4] << ' '
              << nanosecondsEach(trace) << ' ' << nanosecondsEach(lineText) << '\n';
}
