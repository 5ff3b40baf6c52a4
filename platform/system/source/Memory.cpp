#include <platform/Memory.h>

#include <fstream>
#include <string>

#include <unistd.h>

namespace VqTolm::Platform {

std::uint64_t availableMemory()
{
    // Unlike the count of free pages, this figure includes the caches that the kernel would give up.
    std::ifstream figures("/proc/meminfo");
    std::uint64_t kibibytes = 0;
    for (std::string word; figures >> word;) {
        if (word == "MemAvailable:" && figures >> kibibytes)
            return kibibytes * 1024;
    }
    return static_cast<std::uint64_t>(sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE));
}

} // namespace VqTolm::Platform
