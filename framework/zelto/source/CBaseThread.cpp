#include <zelto/CBaseThread.h>

#include <cstdio>

namespace VqTolm {

namespace {

thread_local const char* currentName = "UnknownThread";

} // namespace

CBaseThread::CBaseThread(const char* name, int) : m_name(name ? name : "") {}

CBaseThread::~CBaseThread()
{
    stop();
    wait();
}

const char* CBaseThread::getName()
{
    return currentName;
}

void CBaseThread::busyWaitSecondsHard(double seconds)
{
    // Hardware needs real time to settle, so this does not follow a replaced clock.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
    }
}

void CBaseThread::handleException(const char* what)
{
    std::fprintf(stderr, "Thread \"%s\" ended with an exception: %s\n", m_name.c_str(), what);
}

void CBaseThread::enter()
{
    currentName = m_name.c_str();
    try {
        run();
    } catch (const std::exception& exception) {
        handleException(exception.what());
    } catch (...) {
        handleException("unknown type");
    }
}

} // namespace VqTolm
