/*
 * Lets a plain number stand for an event, through one map for the whole process that constructors
 * fill and destructors empty. Signalling by number takes the map's mutex first and the event's own
 * second; wait() takes only the latter, so a waiting thread does not block the map.
 */
#include <platform/InterruptEvent.h>

#include <map>

namespace VqTolm::Platform {

namespace {

struct Events
{
    std::mutex mutex;
    std::map<std::uint64_t, InterruptEvent*> byHandle;
    std::uint64_t lastHandle = 0;
};

Events& events()
{
    // Never destroyed: an event may belong to an object that outlives this library's statics.
    static Events& instance = *new Events;
    return instance;
}

} // namespace

InterruptEvent::InterruptEvent()
{
    const std::lock_guard lock(events().mutex);
    // Numbers are not reused, so an old handle finds nothing rather than a newer event.
    m_handle = ++events().lastHandle;
    events().byHandle[m_handle] = this;
}

InterruptEvent::~InterruptEvent()
{
    const std::lock_guard lock(events().mutex);
    events().byHandle.erase(m_handle);
}

bool InterruptEvent::signal(std::uint64_t handle)
{
    const std::lock_guard lock(events().mutex);
    const auto found = events().byHandle.find(handle);
    if (found == events().byHandle.end())
        return false;
    found->second->signal();
    return true;
}

void InterruptEvent::signal()
{
    const std::lock_guard lock(m_mutex);
    ++m_count;
    m_signalled.notify_one();
}

void InterruptEvent::wait()
{
    std::unique_lock lock(m_mutex);
    // A signal that came before the wait has already raised the count, so this returns at once.
    m_signalled.wait(lock, [this] { return m_count > 0; });
    --m_count;
}

} // namespace VqTolm::Platform
