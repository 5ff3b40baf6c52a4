#pragma once

#include <QList>

#include <mutex>

namespace VqTolm {

/// Borrowed handlers in the order of their installation. Once remove() has returned, no other thread is in the
/// handler; a handler may also remove itself.
template <typename Handler>
class HandlerList
{
public:
    void install(Handler* handler)
    {
        const std::lock_guard lock(m_mutex);
        if (handler && !m_handlers.contains(handler))
            m_handlers.append(handler);
    }

    void remove(Handler* handler)
    {
        const std::lock_guard lock(m_mutex);
        m_handlers.removeOne(handler);
    }

    template <typename Operation, typename... Arguments>
    void call(Operation operation, Arguments... arguments)
    {
        const std::lock_guard lock(m_mutex);
        for (Handler* handler : QList<Handler*>(m_handlers)) {
            if (m_handlers.contains(handler))
                (handler->*operation)(arguments...);
        }
    }

private:
    friend class UmbrixTestSaver;

    std::recursive_mutex m_mutex;
    QList<Handler*> m_handlers;
};

} // namespace VqTolm
