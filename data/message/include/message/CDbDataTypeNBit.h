#pragma once

#include <message/CDbAllType.h>

#include <memory>

namespace VqTolm {

// The number of 32-bit words that hold n bits.
unsigned long contLenNBit(unsigned long long n);
int intLenNBit(int n);
/// With `completeOnly`, a last word that is not full does not count.
int intLenNBit(int n, bool completeOnly);

/// An array of bits. Bit 0 is the most significant of word 0, and the last word's spare bits are always 0.
class CDbDataTypeNBit : public CDbValue<CDbDataTypeNBit, IdEDataType::NBit>
{
public:
    using Element = unsigned int;

    /// How a user interface shows the bits. Copy construction and assignment keep it; new results have none.
    enum class IdENBitForm : std::int32_t { None = 0 };

    CDbDataTypeNBit() = default;
    /// `count` bits, of which only `bit` is set, if it is not negative. Empty when `bit` lies beyond them.
    CDbDataTypeNBit(int count, int bit);
    CDbDataTypeNBit(int count, const unsigned int* words) { setValNBit(count, words); }
    CDbDataTypeNBit(const CDbDataTypeNBit& source) : CDbValue() { *this = source; }
    CDbDataTypeNBit& operator=(const CDbDataTypeNBit& source);

    IdENBitForm getFormat() const { return m_format; }
    void setFormat(IdENBitForm format) { m_format = format; }

    int getLenNBit() const { return m_count; }
    int capacity() const;
    /// Grows to `count` bits.
    void reserve(int count);
    void truncate(int count);

    int getValNBit(int index) const;
    const unsigned int* getValNBit(int* count) const;
    void setValNBit(int count, const unsigned int* words);
    void giveValNBit(int count, unsigned int* words);
    unsigned int* takeValNBit(int* count);
    void swapContent(CDbDataTypeNBit& other);

    // The names that all array kinds share.
    int element(int index) const { return getValNBit(index); }
    const unsigned int* getVal(int* count) const { return getValNBit(count); }

    void raiseValNBit(int index) { setBit(index, true); }
    void clearValNBit(int index) { setBit(index, false); }
    void raiseValNBit(const CDbDataTypeNBit& mask);
    void clearValNBit(const CDbDataTypeNBit& mask);
    void clearAll();
    bool bitsSet() const;

    bool isEqual(int count, const unsigned int* words) const { return isEqual(count, words, -1); }
    bool isEqual(int count, const unsigned int* words, int start) const;
    static bool isEqual(int count1, const unsigned int* words1, int count2, const unsigned int* words2, int start,
                        int* error);
    bool isGt(int count, const unsigned int* words) const { return order(count, words) > 0; }
    bool isLt(int count, const unsigned int* words) const { return order(count, words) < 0; }
    bool operator>(const CDbDataTypeNBit& other) const { return isGt(other.m_count, other.m_words.get()); }
    bool operator<(const CDbDataTypeNBit& other) const { return isLt(other.m_count, other.m_words.get()); }

    // With arrays of different lengths, the left one stays as it is.
    CDbDataTypeNBit operator&(const CDbDataTypeNBit& other) const;
    CDbDataTypeNBit operator|(const CDbDataTypeNBit& other) const;
    CDbDataTypeNBit& operator&=(const CDbDataTypeNBit& other);
    CDbDataTypeNBit& operator|=(const CDbDataTypeNBit& other);
    CDbDataTypeNBit operator~() const;

    /// Drops the first bits, unless none would be left.
    CDbDataTypeNBit operator<<(int shift) const;
    /// Puts clear bits in front, unless the array is empty.
    CDbDataTypeNBit operator>>(int shift) const;
    CDbDataTypeNBit& operator<<=(int shift);
    CDbDataTypeNBit& operator>>=(int shift);

    using CDbValue::copyData;
    using CDbValue::getDataCopy;

    CDbAllType* getDataCopy(int start, int count) const override;
    CDbDataType* dataCopy() const override { return new CDbDataTypeNBit(m_count, m_words.get()); }
    int copyData(int* length, void* target) const override;
    int getLen() const override { return m_count; }
    bool compare(const CDbAllType& other, int start, int count) const override;
    int replace(int pos, int sub, const CDbAllType& other) override;
    int replace(const CDbAllType& other, int start, int count) override;

private:
    int wordCount() const { return intLenNBit(m_count); }
    void setBit(int index, bool set);
    void copyBits(int target, const CDbDataTypeNBit& source, int start, int count);
    CDbDataTypeNBit slice(int start, int count) const;
    void maskTail();
    int order(int count, const unsigned int* words) const;
    bool combinesWith(const CDbDataTypeNBit& other) const;
    CDbDataTypeNBit& takeBitsOf(CDbDataTypeNBit result);

    std::unique_ptr<unsigned int[]> m_words;
    int m_count = 0;
    IdENBitForm m_format = IdENBitForm::None;
};

} // namespace VqTolm
