/*
 * Stores typed items one after another in a byte block and reads them back in the order they were
 * written. An item is a type word, a length word and the payload; appendItem() writes it in the
 * host's byte order and enlarges the block when needed. On reading, itemAt() checks the item at
 * the read position and pass() moves beyond it, so most refused reads leave the position where it
 * was. The first header read decides whether the block is in the other byte order, and decode()
 * swaps the values accordingly.
 */
#include <message/CDbMsgByteBuffer.h>

#include <common/Bytes.h>
#include <message/CDbDataTypeNBit.h>
#include <message/CDbDataTypeString.h>
#include <message/CDbNumberArrays.h>
#include <message/Ownership.h>

namespace VqTolm {

namespace {

using Type = EMsgByteBuffDataType;

constexpr std::size_t wordSize = 4;
constexpr std::size_t headerSize = 2 * wordSize;
/// A first type word above this must be in the other byte order.
constexpr std::uint32_t highestTypeCode = 99;

} // namespace

CDbMsgByteBuffer::CDbMsgByteBuffer(const unsigned char* bytes, int count)
{
    // A null pointer or a count of zero or less leaves the buffer empty.
    if (bytes && count > 0)
        assign({bytes, static_cast<std::size_t>(count)});
}

CDbMsgByteBuffer& CDbMsgByteBuffer::operator=(const CDbMsgByteBuffer& source)
{
    if (this != &source) {
        // assign() does not touch the byte order, so what the source already knows about its block
        // is copied separately. Reading starts again at the front.
        assign({source.getBuf(), source.size()});
        m_byteOrder = source.m_byteOrder;
    }
    return *this;
}

void CDbMsgByteBuffer::adoptBlock(std::unique_ptr<unsigned char[]> data, unsigned int count)
{
    m_data = std::move(data);
    // No spare room is recorded, so the next append reallocates.
    m_capacity = m_used = count;
    m_readPosition = 0;
    m_increment = firstIncrement;
}

/// The bytes may be this buffer's own.
void CDbMsgByteBuffer::assign(Span bytes)
{
    // The copy is complete before adoptBlock() drops the old block, which is what allows the bytes
    // to lie in it.
    auto copy = bytes.size > 0 ? std::make_unique<unsigned char[]>(bytes.size) : nullptr;
    std::copy_n(static_cast<const unsigned char*>(bytes.data), bytes.size, copy.get());
    adoptBlock(std::move(copy), static_cast<unsigned int>(bytes.size));
}

/// Returns the old block, for a caller that still reads from it.
std::unique_ptr<unsigned char[]> CDbMsgByteBuffer::reallocate(std::size_t capacity)
{
    // Allocating before any member changes means that a failed allocation leaves the buffer as it
    // was.
    auto block = std::make_unique<unsigned char[]>(capacity);
    m_used = static_cast<unsigned int>(std::min<std::size_t>(m_used, capacity));
    m_capacity = capacity;
    std::copy_n(m_data.get(), m_used, block.get());
    return std::exchange(m_data, std::move(block));
}

void CDbMsgByteBuffer::resize(unsigned int capacity)
{
    // A capacity below the used size cuts off the bytes at the end; zero is ignored. The old block
    // is freed at once, as nothing here reads from it.
    if (capacity != 0 && capacity != m_capacity)
        reallocate(capacity);
}

unsigned char* CDbMsgByteBuffer::takeBuf()
{
    // The caller now owns the block and must free it with delete[]. It has to leave m_data before
    // clear() resets the rest.
    unsigned char* data = m_data.release();
    clear();
    return data;
}

void CDbMsgByteBuffer::giveBuf(unsigned char* data, unsigned int count)
{
    if (!data || count == 0)
        return;
    adopt(m_data, data);
    adoptBlock(std::move(m_data), count);
}

void CDbMsgByteBuffer::appendItem(Type type, std::initializer_list<Span> payload)
{
    std::size_t length = 0;
    for (const Span& part : payload)
        length += part.size;
    const std::size_t itemSize = headerSize + length;
    // Lengths are stored as signed 32-bit numbers, so the whole buffer is kept within that range.
    // The check precedes all changes, and a throw leaves the contents intact.
    if (m_used + itemSize > INT32_MAX)
        throw std::bad_alloc();

    // The payload may lie in the old block.
    std::unique_ptr<unsigned char[]> oldBlock;
    if (m_used + itemSize > m_capacity) {
        // The step doubles with each reallocation, so many small appends copy the block less and
        // less often.
        oldBlock = reallocate(m_capacity + m_increment + itemSize);
        m_increment *= 2;
    }

    const auto write = [this](Span bytes) {
        std::copy_n(static_cast<const unsigned char*>(bytes.data), bytes.size, m_data.get() + m_used);
        m_used += static_cast<unsigned int>(bytes.size);
    };
    // An integer item takes 12 bytes: type 1, length 4 and the value.
    const std::int32_t header[] = {static_cast<std::int32_t>(type), static_cast<std::int32_t>(length)};
    write({header, sizeof header});
    std::for_each(payload.begin(), payload.end(), write);
}

void CDbMsgByteBuffer::append(int value)
{
    appendItem(Type::Int, {{&value, sizeof value}});
}

void CDbMsgByteBuffer::append(double value)
{
    appendItem(Type::Double, {{&value, sizeof value}});
}

void CDbMsgByteBuffer::append(const QString& text)
{
    // Latin-1 has one byte per character, so the stored length is the number of characters.
    // Characters outside that set are not preserved.
    const QByteArray bytes = text.toLatin1();
    append(bytes.constData(), bytes.size(), Type::Text);
}

void CDbMsgByteBuffer::append(const CDbDataTypeString* text)
{
    append(text ? text->getValStringQ() : QString());
}

void CDbMsgByteBuffer::append(const CDbDataTypeNInt* array)
{
    int count = 0;
    // A null array is written as an item with an empty payload, not left out.
    const int* elements = array ? array->getVal(&count) : nullptr;
    appendItem(Type::NInt, {{elements, static_cast<std::size_t>(count) * wordSize}});
}

void CDbMsgByteBuffer::append(const CDbDataTypeNBit* bits)
{
    int count = 0;
    const unsigned int* words = bits ? bits->getVal(&count) : nullptr;
    // The payload starts with the number of bits, since the words alone do not tell it. 33 bits
    // need two words, so the payload is 4 + 8 = 12 bytes.
    appendItem(Type::NBit, {{&count, sizeof count}, {words, static_cast<std::size_t>(intLenNBit(count)) * wordSize}});
}

void CDbMsgByteBuffer::append(const CDbMsgByteBuffer& nested)
{
    appendItem(Type::Buffer, {{nested.getBuf(), nested.size()}});
}

void CDbMsgByteBuffer::append(const void* data, int length, Type type)
{
    // Raw bytes are not accepted as a bit array, whose payload has a structure of its own. A
    // negative length, or a null pointer with a positive length, adds nothing.
    if (type != Type::NBit && (length == 0 || (data && length > 0)))
        appendItem(type, {{data, static_cast<std::size_t>(length)}});
}

void CDbMsgByteBuffer::give(void* data, int length, Type type)
{
    // The block is freed even when append() refuses it, and must come from new unsigned char[].
    if (const std::unique_ptr<unsigned char[]> given{static_cast<unsigned char*>(data)})
        append(given.get(), length, type);
}

void CDbMsgByteBuffer::give(CDbDataTypeString* text)
{
    // A null pointer adds no item here, whereas append() writes an empty text for it.
    if (const std::unique_ptr<CDbDataTypeString> given{text})
        append(given.get());
}

template <typename T>
T CDbMsgByteBuffer::decode(Span bytes, std::size_t offset) const
{
    const T value = readField<T>(bytes.data, bytes.size, offset);
    return m_byteOrder == ByteOrder::Reversed ? byteSwapped(value) : value;
}

/// The payload of the item at the read position, when it has that type and is complete. The position stays.
std::optional<CDbMsgByteBuffer::Span> CDbMsgByteBuffer::itemAt(Type type)
{
    if (!fitsIn(m_used, m_readPosition, headerSize))
        return std::nullopt;
    const Span header{m_data.get() + m_readPosition, headerSize};
    // A first type word of 1 in the other byte order reads as 0x01000000, far above 99. The
    // decision is made once and holds for the items that follow, even if this read is then
    // refused.
    if (m_byteOrder == ByteOrder::Unknown)
        m_byteOrder = decode<std::uint32_t>(header, 0) <= highestTypeCode ? ByteOrder::Host : ByteOrder::Reversed;

    const std::size_t start = m_readPosition + headerSize;
    const auto length = decode<std::int32_t>(header, wordSize);
    // The sign is tested before the conversion, because -1 would become a huge unsigned length.
    if (decode<Type>(header, 0) != type || length < 0 || !fitsIn(m_used, start, static_cast<std::size_t>(length)))
        return std::nullopt;
    return Span{m_data.get() + start, static_cast<std::size_t>(length)};
}

/// Moves the read position past the item that has this payload.
void CDbMsgByteBuffer::pass(Span payload)
{
    // The next header starts where the payload ends: for an integer item at position 0 that is 8 +
    // 4 = 12.
    m_readPosition =
        static_cast<std::size_t>(static_cast<const unsigned char*>(payload.data) - m_data.get()) + payload.size;
}

/// For the kinds of item that take any payload.
std::optional<CDbMsgByteBuffer::Span> CDbMsgByteBuffer::nextItem(Type type)
{
    const std::optional<Span> item = itemAt(type);
    if (item)
        pass(*item);
    return item;
}

template <typename T>
bool CDbMsgByteBuffer::getNumber(T& value, Type type)
{
    // Unlike any other refusal, a number of the wrong length is passed, and the next read goes on after it.
    const std::optional<Span> item = nextItem(type);
    const bool valid = item && item->size == sizeof(T);
    value = valid ? decode<T>(*item, 0) : 0;
    return valid;
}

bool CDbMsgByteBuffer::get(int& value)
{
    return getNumber(value, Type::Int);
}

bool CDbMsgByteBuffer::get(double& value)
{
    return getNumber(value, Type::Double);
}

bool CDbMsgByteBuffer::get(QString& text)
{
    const void* data = nullptr;
    int length = 0;
    // A refused read yields a null pointer and length 0, so the text becomes empty.
    const bool found = get(&data, length, Type::Text);
    text = QString::fromLatin1(static_cast<const char*>(data), length);
    return found;
}

bool CDbMsgByteBuffer::get(CDbDataTypeString& text)
{
    QString content;
    const bool found = get(content);
    text.setValStringQ(content);
    return found;
}

bool CDbMsgByteBuffer::get(CDbDataTypeNInt& array)
{
    const std::optional<Span> item = nextItem(Type::NInt);
    if (!item)
        return false;
    // Bytes after the last whole word are dropped: a payload of 10 bytes gives two numbers. A
    // refused read, in contrast, leaves the array unchanged.
    std::vector<int> elements(item->size / wordSize);
    for (std::size_t index = 0; index < elements.size(); ++index)
        elements[index] = decode<int>(*item, index * wordSize);
    array.setVal(static_cast<int>(elements.size()), elements.data());
    return true;
}

bool CDbMsgByteBuffer::get(CDbDataTypeNBit& bits)
{
    // A bit array must hold its count and as many words as that count needs, or it stays unread.
    const std::optional<Span> item = itemAt(Type::NBit);
    const int count = item ? decode<int>(*item, 0) : -1;
    // The words follow the count, so 33 bits need a payload of at least 12 bytes. A missing item
    // arrives here as -1.
    if (count < 0 || !fitsIn(item->size, wordSize, static_cast<std::size_t>(intLenNBit(count)) * wordSize))
        return false;
    pass(*item);
    std::vector<unsigned int> words(static_cast<std::size_t>(intLenNBit(count)));
    // Index 0 of the payload is the count, hence the shift by one word.
    for (std::size_t index = 0; index < words.size(); ++index)
        words[index] = decode<unsigned int>(*item, (index + 1) * wordSize);
    bits.setValNBit(count, words.data());
    return true;
}

bool CDbMsgByteBuffer::get(CDbMsgByteBuffer& nested)
{
    const std::optional<Span> item = nextItem(Type::Buffer);
    // The nested buffer may be this one, as assign() copies the payload before the old block goes.
    // Without an item it is emptied.
    nested.assign(item.value_or(Span{nullptr, 0}));
    return item.has_value();
}

bool CDbMsgByteBuffer::get(const void** data, int& length, Type type)
{
    // Bit arrays have to go through their own get(), which checks the count. The outputs are not
    // touched in this case.
    if (!data || type == Type::NBit)
        return false;
    // The pointer handed out leads into this buffer's block and is valid until that block is
    // replaced or freed.
    const std::optional<Span> item = nextItem(type);
    *data = item ? item->data : nullptr;
    length = item ? static_cast<int>(item->size) : 0;
    return item.has_value();
}

} // namespace VqTolm
