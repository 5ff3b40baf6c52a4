#pragma once

#include <message/CDbMsg.h>
#include <message/CDbMsgEvent.h>

#include <bitset>
#include <mutex>
#include <vector>

namespace VqTolm {

template <typename Msg>
class CDbPool;

/// A message that goes back to its pool instead of being deleted.
template <typename Msg>
class CDbPooledMsg : public Msg
{
public:
    CDbPooledMsg(const CDbPooledMsg&) = delete;
    CDbPooledMsg& operator=(const CDbPooledMsg&) = delete;

    bool hasOwningPool() const final { return m_pool != nullptr; }

    void release(bool wholeChain) final
    {
        if (m_pool)
            m_pool->releaseMsg(this, wholeChain);
    }

protected:
    template <typename... Arguments>
    explicit CDbPooledMsg(CMsg::ClassCode classCode, Arguments... arguments) : Msg(arguments...)
    {
        this->setClassCode(classCode);
    }

private:
    friend class CDbPool<Msg>;

    // Set when the message is first requested.
    unsigned int m_index = 0;
    CDbPool<Msg>* m_pool = nullptr;
};

/// Up to 32 messages that are made once and lent out. They die with the pool, lent or not.
template <typename Msg>
class CDbPool
{
public:
    virtual ~CDbPool() = default;

    unsigned int size() const { return static_cast<unsigned int>(m_messages.size()); }
    bool allUsed() const;

    /// The first free message, with whatever its last user left in it; null when there is none.
    Msg* requestMsg();
    /// Each message of the chain goes back to its own pool. Releasing a message twice does no harm.
    void releaseMsg(CDbPooledMsg<Msg>* message, bool wholeChain);

protected:
    static constexpr unsigned int maxSize = 32;

    /// With `locking`, several threads may use the pool.
    explicit CDbPool(bool locking) : m_locking(locking) {}

    /// A count above the maximum gives no messages at all.
    template <typename Pooled, typename... Arguments>
    void create(unsigned int count, Arguments... arguments)
    {
        while (count <= maxSize && size() < count)
            m_messages.push_back(std::make_unique<Pooled>(arguments...));
    }

private:
    std::unique_lock<std::mutex> lock() const;
    void takeBack(CDbPooledMsg<Msg>& message);

    std::vector<std::unique_ptr<CDbPooledMsg<Msg>>> m_messages;
    std::bitset<maxSize> m_used;
    mutable std::mutex m_mutex;
    const bool m_locking;
};

extern template class CDbPool<CDbMsg>;
extern template class CDbPool<CDbMsgEvent>;

class CDbMsgP : public CDbPooledMsg<CDbMsg>
{
public:
    ~CDbMsgP() override;
    /// It has no value, not even an event.
    CDbMsgP(IdEModule source, IdEModule destination, IdEMsgType type, IdEUnit unit)
        : CDbPooledMsg(DbMsgPooled, source, destination, SDbParmInst(), static_cast<CDbAllType*>(nullptr), type, 0u,
                       unit, 0, wholeRange, defaultPriority)
    {}
};

class CDbMsgEventP : public CDbPooledMsg<CDbMsgEvent>
{
public:
    ~CDbMsgEventP() override;
    static constexpr int pooledPriority = 213;

    CDbMsgEventP(IdEModule source, IdEModule destination, int engineId, IdEMsgEventType type, unsigned int flags)
        : CDbPooledMsg(DbMsgEventPooled, source, destination, engineId, type, flags, pooledPriority)
    {}
};

class CDbMsgPool : public CDbPool<CDbMsg>
{
public:
    ~CDbMsgPool() override;
    CDbMsgPool(unsigned int count, bool locking, IdEModule source, IdEModule destination, IdEMsgType type, IdEUnit unit)
        : CDbPool(locking)
    {
        create<CDbMsgP>(count, source, destination, type, unit);
    }
};

class CDbMsgEventPool : public CDbPool<CDbMsgEvent>
{
public:
    ~CDbMsgEventPool() override;
    CDbMsgEventPool(unsigned int count, bool locking, IdEModule source, IdEModule destination, int engineId,
                    IdEMsgEventType type, unsigned int flags)
        : CDbPool(locking)
    {
        create<CDbMsgEventP>(count, source, destination, engineId, type, flags);
    }
};

} // namespace VqTolm
