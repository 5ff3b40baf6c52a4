#include "multiplier/Callback.h"

#include <mutex>
#include <shared_mutex>

namespace VqTolm {

namespace {

// The hardware layer's threads outlive the object. Its destructor waits for their calls; they never wait for each
// other.
std::shared_mutex instanceMutex;
Callback* instance = nullptr;

} // namespace

Callback::Callback()
{
    const std::lock_guard lock(instanceMutex);
    instance = this;
}

Callback::~Callback()
{
    const std::lock_guard lock(instanceMutex);
    instance = nullptr;
}

void Callback::halCallback(SOlOrvInfo info, std::string, int index, int function)
{
    const std::shared_lock lock(instanceMutex);
    if (instance)
        emit instance->updateDbSignal(info, index, function);
}

} // namespace VqTolm
