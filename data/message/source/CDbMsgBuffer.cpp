/*
 * Keeps records and messages in a linked chain with a first and a last element, a read cursor and
 * a count, and settles what becomes of a message that leaves it. CDbChain does the linking:
 * giveAll() appends, and unlink() takes an element out and mends the neighbours, the cursor and
 * the count. CDbMsgList adds the end of a message, which returns to its pool, is deleted or stays
 * with its holder.
 */
#include <message/CDbMsgBuffer.h>

namespace VqTolm {

namespace {

template <typename Element>
constexpr bool hasPreviousLink = std::is_same_v<Element, CGuiParmAttributes>;

} // namespace

template <typename Element>
void CDbChain<Element>::setPrevious([[maybe_unused]] Element* element, [[maybe_unused]] Element* previous) const
{
    if constexpr (hasPreviousLink<Element>) {
        if (element)
            element->setPrevious(m_linksBackward ? previous : nullptr);
    }
}

template <typename Element>
Element* CDbChain<Element>::getOne(bool advance)
{
    // Once the cursor has run off the end it is null, and appending to a list that still has
    // elements does not set it again.
    return advance && m_cursor ? std::exchange(m_cursor, m_cursor->getNext()) : m_cursor;
}

template <typename Element>
void CDbChain<Element>::giveAll(Element* chain)
{
    if (m_last)
        m_last->setNext(chain);
    else
        m_first = m_cursor = chain;
    // The given chain may hold several elements. Walking it to its end keeps m_last and the count
    // right, and gives its first element the old last one as predecessor.
    for (Element* element = chain; element; element = element->getNext()) {
        setPrevious(element, std::exchange(m_last, element));
        ++m_count;
    }
}

template <typename Element>
Element* CDbChain<Element>::takeAll()
{
    m_last = m_cursor = nullptr;
    m_count = 0;
    return std::exchange(m_first, nullptr);
}

template <typename Element>
Element* CDbChain<Element>::takeFirst()
{
    Element* first = m_first;
    if (unlink(first))
        first->setNext(nullptr);
    return first;
}

template <typename Element>
bool CDbChain<Element>::unlink(Element* element)
{
    if (!element || isEmpty())
        return false;

    Element* previous = nullptr;
    if constexpr (hasPreviousLink<Element>)
        previous = m_linksBackward ? element->getPrevious() : nullptr;
    // A known predecessor makes the loop end at once, so the element must then belong to this
    // chain. Without one the search starts at the first element, and reaching m_last without a
    // match means that the element is not here.
    for (Element* current = previous ? element : m_first; current != element; current = current->getNext()) {
        if (current == m_last)
            return false;
        previous = current;
    }

    Element* next = element->getNext();
    if (previous)
        previous->setNext(next);
    else
        m_first = next;
    setPrevious(next, previous);
    // With its backward link cleared, a second unlink() of the same element has to search for it
    // and returns false.
    setPrevious(element, nullptr);
    if (m_last == element)
        m_last = previous;
    if (m_cursor == element)
        m_cursor = next;
    --m_count;
    return true;
}

template <typename Msg>
void CDbMsgList<Msg>::deleteAll(bool cutLinks)
{
    const bool leavesChain = !m_autoDelete && !cutLinks;
    Msg* lastLeft = nullptr;
    for (Msg* next = this->takeAll(); next;) {
        // The successor is read first, because dispose() may delete the message or hand it back to
        // a pool.
        Msg* message = std::exchange(next, next->getNext());
        // The chain that is left to its holder must not lead into a pool.
        if (leavesChain && !message->hasOwningPool())
            lastLeft = message;
        else if (lastLeft)
            lastLeft->setNext(next);
        dispose(message, cutLinks);
    }
}

template <typename Msg>
void CDbMsgList<Msg>::deleteOne(Msg* message, bool cutLink)
{
    if (this->unlink(message))
        dispose(message, cutLink);
}

template <typename Msg>
void CDbMsgList<Msg>::dispose(Msg* message, bool cutLink) const
{
    // The pool comes before m_autoDelete, so a pooled message is not deleted here even in a list
    // that deletes.
    if (message->hasOwningPool())
        message->release(false);
    else if (m_autoDelete)
        delete message;
    else if (cutLink)
        message->setNext(nullptr);
}

template class CDbChain<CDbMsg>;
template class CDbChain<CDbMsgEvent>;
template class CDbChain<CGuiParmAttributes>;
template class CDbMsgList<CDbMsg>;
template class CDbMsgList<CDbMsgEvent>;

void CDbMsgBuffer::giveAuxData(IdEAuxData index, CDbAllType* value)
{
    // The value belongs to this call: it is deleted when there is no last message or when that
    // message refuses it.
    if (value && (isEmpty() || !getLast()->giveAuxData(index, value)))
        delete value;
}

CGuiParmAttribBuffer::~CGuiParmAttribBuffer()
{
    deleteAll();
}

void CGuiParmAttribBuffer::deleteAll()
{
    while (!isEmpty())
        delete takeFirst();
}

CGuiParmAttributes* CGuiParmAttribBuffer::takeOne(CGuiParmAttributes* record)
{
    if (!unlink(record))
        return nullptr;
    record->setNext(nullptr);
    return record;
}

// Out of line, so that the virtual tables and the type information are this library's own.
CDbMsgBuffer::~CDbMsgBuffer() = default;
CDbMsgEventBuffer::~CDbMsgEventBuffer() = default;

} // namespace VqTolm
