#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

namespace VqTolm {

class CDbDataTypeNBit;
class CDbDataTypeNInt;
class CDbDataTypeString;

enum class EMsgByteBuffDataType : std::int32_t { Int = 1, Double = 2, Text = 3, Buffer = 4, NBit = 5, NInt = 7 };

/// Typed items in one block of bytes. Each is an int32 type, an int32 payload length and the payload, without padding.
///
/// Numbers are written in this machine's byte order. The first read tells the writer's order from the first type
/// word, once for the life of the object. A read that fails stays at its item, so another type can be tried.
class CDbMsgByteBuffer
{
public:
    CDbMsgByteBuffer() = default;
    CDbMsgByteBuffer(const unsigned char* bytes, int count);
    /// A copy is read from its start.
    CDbMsgByteBuffer(const CDbMsgByteBuffer& source) { *this = source; }
    CDbMsgByteBuffer& operator=(const CDbMsgByteBuffer& source);
    virtual ~CDbMsgByteBuffer() = default;

    void clear() { adoptBlock(nullptr, 0); }
    void rewind() { m_readPosition = 0; }
    unsigned int size() const { return m_used; }
    /// Sets the capacity in bytes, and cuts what lies beyond it. 0 changes nothing.
    void resize(unsigned int capacity);

    const unsigned char* getBuf() const { return m_data.get(); }
    unsigned char* takeBuf();
    void giveBuf(unsigned char* data, unsigned int count);

    // A null value is written as an empty one. Texts are Latin-1.
    void append(int value);
    void append(double value);
    void append(const QString& text);
    void append(const CDbDataTypeString* text);
    void append(const CDbDataTypeNInt* array);
    void append(const CDbDataTypeNBit* bits);
    void append(const CDbMsgByteBuffer& nested);
    /// Any type but NBit.
    void append(const void* data, int length, EMsgByteBuffDataType type);
    /// `data` is a `new unsigned char[]`, and is freed even when the type is refused.
    void give(void* data, int length, EMsgByteBuffDataType type);
    void give(CDbDataTypeString* text);

    // On failure numbers become 0, texts and buffers empty, and arrays stay as they are.
    bool get(int& value);
    bool get(double& value);
    bool get(QString& text);
    bool get(CDbDataTypeString& text);
    bool get(CDbDataTypeNInt& array);
    bool get(CDbDataTypeNBit& bits);
    bool get(CDbMsgByteBuffer& nested);
    /// Any type but NBit. The payload is not converted, and is valid until the buffer changes.
    bool get(const void** data, int& length, EMsgByteBuffDataType type);

private:
    enum class ByteOrder { Unknown, Host, Reversed };

    struct Span
    {
        const void* data;
        std::size_t size;
    };

    static constexpr std::size_t firstIncrement = 1024;

    void adoptBlock(std::unique_ptr<unsigned char[]> data, unsigned int count);
    void assign(Span bytes);
    std::unique_ptr<unsigned char[]> reallocate(std::size_t capacity);
    void appendItem(EMsgByteBuffDataType type, std::initializer_list<Span> payload);
    std::optional<Span> itemAt(EMsgByteBuffDataType type);
    void pass(Span payload);
    std::optional<Span> nextItem(EMsgByteBuffDataType type);
    template <typename T>
    T decode(Span bytes, std::size_t offset) const;
    template <typename T>
    bool getNumber(T& value, EMsgByteBuffDataType type);

    std::unique_ptr<unsigned char[]> m_data;
    unsigned int m_used = 0;
    std::size_t m_capacity = 0;
    std::size_t m_readPosition = 0;
    std::size_t m_increment = firstIncrement;
    ByteOrder m_byteOrder = ByteOrder::Unknown;
};

} // namespace VqTolm
