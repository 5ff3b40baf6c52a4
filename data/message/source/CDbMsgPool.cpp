/*
 * Lends messages from a fixed set and takes them back, with one bit per message telling whether it
 * is lent. requestMsg() writes index and pool into the message, and takeBack() uses the index to
 * find its bit again. A pool without locking runs the same code with an empty lock.
 */
#include <message/CDbMsgPool.h>

namespace VqTolm {

template <typename Msg>
std::unique_lock<std::mutex> CDbPool<Msg>::lock() const
{
    return m_locking ? std::unique_lock(m_mutex) : std::unique_lock<std::mutex>();
}

template <typename Msg>
bool CDbPool<Msg>::allUsed() const
{
    const auto guard = lock();
    return size() > 0 && m_used.count() == size();
}

template <typename Msg>
Msg* CDbPool<Msg>::requestMsg()
{
    const auto guard = lock();
    for (unsigned int index = 0; index < size(); ++index) {
        // The first free message is lent, so a returned one with a low index is reused first.
        if (!m_used[index]) {
            m_used[index] = true;
            m_messages[index]->m_index = index;
            m_messages[index]->m_pool = this;
            return m_messages[index].get();
        }
    }
    return nullptr;
}

template <typename Msg>
void CDbPool<Msg>::releaseMsg(CDbPooledMsg<Msg>* message, bool wholeChain)
{
    if (!message)
        return;
    if (!wholeChain)
        message->setNext(nullptr);
    if (size() == 0 && !message->m_pool)
        return;

    for (Msg* current = message; current;) {
        // Once it is back, the message may be another thread's.
        Msg* next = current->getNext();
        // Each message goes to the pool that lent it, which may be another than this one, under
        // that pool's lock. Plain messages just lose their link.
        if (current->hasOwningPool()) {
            auto& pooled = static_cast<CDbPooledMsg<Msg>&>(*current);
            pooled.m_pool->takeBack(pooled);
        } else {
            current->setNext(nullptr);
        }
        current = next;
    }
}

template <typename Msg>
void CDbPool<Msg>::takeBack(CDbPooledMsg<Msg>& message)
{
    const auto guard = lock();
    // A second return finds the bit cleared and changes nothing. The link is cut before the bit is
    // cleared, so a message on loan again starts without a successor.
    if (m_used[message.m_index]) {
        message.setNext(nullptr);
        m_used[message.m_index] = false;
    }
}

template class CDbPool<CDbMsg>;
template class CDbPool<CDbMsgEvent>;

// Out of line, so that the virtual tables and the type information are this library's own.
CDbMsgP::~CDbMsgP() = default;
CDbMsgEventP::~CDbMsgEventP() = default;
CDbMsgPool::~CDbMsgPool() = default;
CDbMsgEventPool::~CDbMsgEventPool() = default;

} // namespace VqTolm
