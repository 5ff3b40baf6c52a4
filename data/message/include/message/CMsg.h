#pragma once

#include <message/Identifiers.h>
#include <message/Ownership.h>

namespace VqTolm {

/// What one thread hands to another.
class CMsg
{
public:
    /// A copy keeps the code of its source, so a code above 16 does not prove that a message belongs to a pool.
    enum ClassCode : std::int32_t { DbMsg = 1, DbMsgEvent = 2, DbMsgPooled = 17, DbMsgEventPooled = 18 };

    explicit CMsg(std::int32_t classCode) : m_classCode(classCode) {}
    CMsg(const CMsg&) = default;
    CMsg& operator=(const CMsg&) = default;
    virtual ~CMsg() = default;

    std::int32_t getClassCode() const { return m_classCode; }

protected:
    void setClassCode(std::int32_t classCode) { m_classCode = classCode; }

private:
    std::int32_t m_classCode;
};

/// A message from one module to another, which can be chained to others of its class `Msg`.
template <typename Msg, typename Type>
class CDbRoutedMsg : public CMsg
{
public:
    /// Returns a pooled message, or the whole chain from it, to its pool. Others stay as they are.
    virtual void release(bool /*wholeChain*/) {}
    virtual bool hasOwningPool() const { return false; }

    IdEModule getSource() const { return m_source; }
    void setSource(IdEModule value) { m_source = value; }
    IdEModule getDestination() const { return m_destination; }
    void setDestination(IdEModule value) { m_destination = value; }
    Type getType() const { return m_type; }
    void setType(Type value) { m_type = value; }
    int getPriority() const { return m_priority; }
    void setPriority(int value) { m_priority = value; }
    unsigned int getFlag() const { return m_flags; }
    void setFlag(unsigned int value) { m_flags = value; }
    void raiseFlag(unsigned int bits) { m_flags |= bits; }
    void clearFlag(unsigned int bits) { m_flags &= ~bits; }

    /// Not owned, and not copied.
    Msg* getNext() const { return m_next.target; }
    void setNext(Msg* next) { m_next.target = next; }

protected:
    CDbRoutedMsg(ClassCode classCode, IdEModule source, IdEModule destination, Type type, unsigned int flags,
                 int priority)
        : CMsg(classCode), m_source(source), m_destination(destination), m_type(type), m_flags(flags),
          m_priority(priority)
    {}

private:
    IdEModule m_source;
    IdEModule m_destination;
    Type m_type;
    unsigned int m_flags;
    int m_priority;
    ChainLink<Msg> m_next;
};

} // namespace VqTolm
