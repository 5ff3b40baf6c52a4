// The VISA functions. Any thread may call them; one session serves one thread at a time.

#include "SocketInstrument.h"

#include <map>
#include <memory>
#include <mutex>

using namespace VqTolm::Platform::Visa;

namespace {

class Sessions
{
public:
    /// A resource manager's session has neither a manager nor an instrument.
    Session add(Session manager, std::shared_ptr<SocketInstrument> instrument)
    {
        const std::lock_guard lock(m_mutex);
        do {
            ++m_last;
        } while (m_last == noSession || m_entries.count(m_last));
        m_entries[m_last] = {manager, std::move(instrument)};
        return m_last;
    }

    /// Closing a resource manager also closes its instruments.
    bool close(Session session)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_entries.erase(session))
            return false;
        for (auto entry = m_entries.begin(); entry != m_entries.end();)
            entry = entry->second.manager == session ? m_entries.erase(entry) : std::next(entry);
        return true;
    }

    bool isManager(Session session) const
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(session);
        return entry != m_entries.end() && !entry->second.instrument;
    }

    std::shared_ptr<SocketInstrument> instrument(Session session) const
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(session);
        return entry == m_entries.end() ? nullptr : entry->second.instrument;
    }

private:
    struct Entry
    {
        Session manager = noSession;
        std::shared_ptr<SocketInstrument> instrument;
    };

    mutable std::mutex m_mutex;
    std::map<Session, Entry> m_entries;
    Session m_last = noSession;
};

Sessions sessions;

} // namespace

extern "C" {

// These declarations hold the definitions to the signatures that callers bind.
OpenDefaultRm viOpenDefaultRM;
Open viOpen;
Close viClose;
Write viWrite;
Read viRead;
SetAttribute viSetAttribute;

Status viOpenDefaultRM(Session* manager)
{
    if (!manager)
        return errorInvalidBuffer;
    *manager = sessions.add(noSession, nullptr);
    return success;
}

Status viOpen(Session manager, const char* resource, std::uint32_t, std::uint32_t timeoutMs, Session* instrument)
{
    if (!resource || !instrument)
        return errorInvalidBuffer;
    *instrument = noSession;
    if (!sessions.isManager(manager))
        return errorInvalidSession;

    auto opened = std::make_shared<SocketInstrument>();
    const Status status = opened->open(resource, timeoutMs);
    if (status == success)
        *instrument = sessions.add(manager, std::move(opened));
    return status;
}

Status viClose(Session session)
{
    return sessions.close(session) ? success : errorInvalidSession;
}

Status viWrite(Session instrument, const std::uint8_t* data, std::uint32_t size, std::uint32_t* written)
{
    Status status = data ? errorInvalidSession : errorInvalidBuffer;
    if (const auto target = sessions.instrument(instrument); target && data)
        status = target->write({reinterpret_cast<const char*>(data), size});
    if (written)
        *written = status == success ? size : 0;
    return status;
}

Status viRead(Session instrument, std::uint8_t* buffer, std::uint32_t size, std::uint32_t* received)
{
    std::uint32_t count = 0;
    Status status = buffer ? errorInvalidSession : errorInvalidBuffer;
    if (const auto source = sessions.instrument(instrument); source && buffer)
        status = source->read(buffer, size, count);
    if (received)
        *received = count;
    return status;
}

Status viSetAttribute(Session session, std::uint32_t attribute, AttributeValue value)
{
    const auto instrument = sessions.instrument(session);
    if (!instrument && !sessions.isManager(session))
        return errorInvalidSession;
    if (!instrument || attribute != timeoutAttribute)
        return errorUnsupportedAttribute;
    instrument->setTimeout(value);
    return success;
}

} // extern "C"
