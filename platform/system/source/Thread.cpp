/*
 * Asks the kernel for the thread's id once per thread and keeps it.
 */
#include <platform/Thread.h>

#include <unistd.h>

namespace VqTolm::Platform {

std::uint32_t currentThreadId()
{
    thread_local const auto id = static_cast<std::uint32_t>(gettid());
    return id;
}

} // namespace VqTolm::Platform
