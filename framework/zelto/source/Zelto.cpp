#include <zelto/Zelto.h>

namespace VqTolm {

Zelto::~Zelto()
{
    stop();
}

void Zelto::stop()
{
    if (running()) {
        CBaseThreadOS::stop();
        endOthQueueWaitCond();
    }
    wait();
}

void Zelto::run()
{
    if (!threadStart())
        return;
    while (!isStopping()) {
        syncWithOthQueue();
        if (!threadLoop())
            break;
    }
    threadStop();
}

bool Zelto::threadLoop()
{
    waitForStop();
    return false;
}

} // namespace VqTolm
