#pragma once

#include <message/CDbMsg.h>
#include <message/CDbMsgEvent.h>
#include <message/CGuiParmAttributes.h>

namespace VqTolm {

/// A list with a reading cursor, over the links that its elements bring along. An element is in one list at a time.
template <typename Element>
class CDbChain
{
public:
    CDbChain(const CDbChain&) = delete;
    CDbChain& operator=(const CDbChain&) = delete;
    virtual ~CDbChain() = default;

    int count() const { return m_count; }
    bool isEmpty() const { return !m_first; }
    Element* getFirst() const { return m_first; }
    Element* getLast() const { return m_last; }

    void toFirst() { m_cursor = m_first; }
    void toLast() { m_cursor = m_last; }
    /// The element at the cursor; null at the end.
    Element* getOne(bool advance);

    /// Appends an element and all that are linked behind it.
    void giveAll(Element* chain);
    Element* takeAll();
    Element* takeFirst();

protected:
    explicit CDbChain(bool linksBackward = false) : m_linksBackward(linksBackward) {}

    /// Takes the element out, and leaves its own next link. False when it is not in the list.
    bool unlink(Element* element);

private:
    void setPrevious(Element* element, Element* previous) const;

    const bool m_linksBackward;
    Element* m_first = nullptr;
    Element* m_last = nullptr;
    Element* m_cursor = nullptr;
    int m_count = 0;
};

/// A message that leaves the list by deleteAll() or deleteOne() goes back to its pool if it has one. Otherwise it is
/// deleted or, without auto-delete, left to its holder; `cutLink` then says whether its next link is cleared.
template <typename Msg>
class CDbMsgList : public CDbChain<Msg>
{
public:
    CDbMsgList() = default;
    ~CDbMsgList() override { deleteAll(true); }

    bool getAutoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool on) { m_autoDelete = on; }

    void deleteAll(bool cutLinks);
    void deleteOne(Msg* message, bool cutLink = true);

private:
    void dispose(Msg* message, bool cutLink) const;

    bool m_autoDelete = true;
};

extern template class CDbChain<CDbMsg>;
extern template class CDbChain<CDbMsgEvent>;
extern template class CDbChain<CGuiParmAttributes>;
extern template class CDbMsgList<CDbMsg>;
extern template class CDbMsgList<CDbMsgEvent>;

class CDbMsgBuffer : public CDbMsgList<CDbMsg>
{
public:
    ~CDbMsgBuffer() override;
    /// Gives the value to the last message. It is deleted when there is no place for it.
    void giveAuxData(IdEAuxData index, CDbAllType* value);
};

class CDbMsgEventBuffer : public CDbMsgList<CDbMsgEvent>
{
public:
    ~CDbMsgEventBuffer() override;
};

/// Owns its records.
class CGuiParmAttribBuffer : public CDbChain<CGuiParmAttributes>
{
public:
    /// With backward links a record is removed without a search, so it must be one of this list.
    explicit CGuiParmAttribBuffer(bool linksBackward = false) : CDbChain(linksBackward) {}
    ~CGuiParmAttribBuffer() override;

    void deleteAll();
    void deleteOne(CGuiParmAttributes* record) { delete takeOne(record); }
    CGuiParmAttributes* takeOne(CGuiParmAttributes* record);
};

} // namespace VqTolm
