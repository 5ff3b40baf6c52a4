#include <fennox/Wendal.h>

#include <platform/ProgressDaemon.h>

namespace VqTolm {

bool initWendal(int& commandPort, int& eventPort, const char* instrument)
{
    const auto ports = Platform::progressDaemonLookup()->find(instrument ? instrument : "");
    if (!ports)
        return false;
    commandPort = ports->command;
    eventPort = ports->event;
    return true;
}

} // namespace VqTolm
