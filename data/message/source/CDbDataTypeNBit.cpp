#include <message/CDbDataTypeNBit.h>

#include <message/ArrayRules.h>

#include <algorithm>
#include <climits>
#include <new>

namespace VqTolm {

namespace {

constexpr int bitsPerWord = 32;

unsigned int maskOf(int index)
{
    return 0x80000000u >> (index % bitsPerWord);
}

bool bitAt(const unsigned int* words, int index)
{
    return words[index / bitsPerWord] & maskOf(index);
}

/// Whether the first bits of `sought` stand in that window of `words`.
bool matches(const unsigned int* sought, const unsigned int* words, ArrayRules::Window window)
{
    for (int index = 0; index < window.count; ++index) {
        if (bitAt(sought, index) != bitAt(words, window.start + index))
            return false;
    }
    return true;
}

} // namespace

unsigned long contLenNBit(unsigned long long n)
{
    return n / bitsPerWord + (n % bitsPerWord != 0);
}

int intLenNBit(int n)
{
    return static_cast<int>((static_cast<long long>(n) + bitsPerWord - 1) >> 5);
}

int intLenNBit(int n, bool completeOnly)
{
    return completeOnly ? n >> 5 : intLenNBit(n);
}

CDbDataTypeNBit::CDbDataTypeNBit(int count, int bit)
{
    if (bit < count) {
        reserve(count);
        raiseValNBit(bit);
    }
}

CDbDataTypeNBit& CDbDataTypeNBit::operator=(const CDbDataTypeNBit& source)
{
    m_format = source.m_format;
    setValNBit(source.m_count, source.m_words.get());
    return *this;
}

int CDbDataTypeNBit::capacity() const
{
    return static_cast<int>(std::min<long long>(static_cast<long long>(wordCount()) * bitsPerWord, INT_MAX));
}

void CDbDataTypeNBit::reserve(int count)
{
    if (count <= m_count)
        return;
    if (intLenNBit(count) > wordCount()) {
        std::unique_ptr<unsigned int[]> words(new (std::nothrow) unsigned int[intLenNBit(count)]());
        if (!words)
            return;
        std::copy_n(m_words.get(), wordCount(), words.get());
        m_words = std::move(words);
    }
    m_count = count;
}

void CDbDataTypeNBit::truncate(int count)
{
    if (count < 0 || count >= m_count)
        return;
    m_count = count;
    if (count == 0)
        m_words.reset();
    maskTail();
}

int CDbDataTypeNBit::getValNBit(int index) const
{
    return index >= 0 && index < m_count && bitAt(m_words.get(), index);
}

const unsigned int* CDbDataTypeNBit::getValNBit(int* count) const
{
    if (count)
        *count = m_count;
    return m_words.get();
}

void CDbDataTypeNBit::setValNBit(int count, const unsigned int* words)
{
    if (words == m_words.get())
        return;
    CDbDataTypeNBit copy(words ? count : 0, -1);
    if (words && copy.m_count < count)
        return;
    std::copy_n(words, copy.wordCount(), copy.m_words.get());
    copy.maskTail();
    swapContent(copy);
}

void CDbDataTypeNBit::giveValNBit(int count, unsigned int* words)
{
    if (!words || words == m_words.get())
        return;
    m_words.reset(words);
    m_count = std::max(count, 0);
    maskTail();
}

unsigned int* CDbDataTypeNBit::takeValNBit(int* count)
{
    getValNBit(count);
    m_count = 0;
    return m_words.release();
}

void CDbDataTypeNBit::swapContent(CDbDataTypeNBit& other)
{
    m_words.swap(other.m_words);
    std::swap(m_count, other.m_count);
}

void CDbDataTypeNBit::setBit(int index, bool set)
{
    if (index < 0 || index >= m_count)
        return;
    unsigned int& word = m_words[index / bitsPerWord];
    word = set ? word | maskOf(index) : word & ~maskOf(index);
}

void CDbDataTypeNBit::copyBits(int target, const CDbDataTypeNBit& source, int start, int count)
{
    for (int index = 0; index < count; ++index)
        setBit(target + index, source.getValNBit(start + index));
}

CDbDataTypeNBit CDbDataTypeNBit::slice(int start, int count) const
{
    CDbDataTypeNBit result(count, -1);
    result.copyBits(0, *this, start, count);
    return result;
}

void CDbDataTypeNBit::maskTail()
{
    if (const int used = m_count % bitsPerWord)
        m_words[wordCount() - 1] &= ~0u << (bitsPerWord - used);
}

void CDbDataTypeNBit::raiseValNBit(const CDbDataTypeNBit& mask)
{
    for (int word = 0; word < std::min(wordCount(), mask.wordCount()); ++word)
        m_words[word] |= mask.m_words[word];
    maskTail();
}

void CDbDataTypeNBit::clearValNBit(const CDbDataTypeNBit& mask)
{
    for (int word = 0; word < std::min(wordCount(), mask.wordCount()); ++word)
        m_words[word] &= ~mask.m_words[word];
}

void CDbDataTypeNBit::clearAll()
{
    std::fill_n(m_words.get(), wordCount(), 0u);
}

bool CDbDataTypeNBit::bitsSet() const
{
    return std::any_of(m_words.get(), m_words.get() + wordCount(), [](unsigned int word) { return word != 0; });
}

bool CDbDataTypeNBit::isEqual(int count, const unsigned int* words, int start) const
{
    const auto window = ArrayRules::compared(m_count, count, words != nullptr, start);
    return window && matches(words, m_words.get(), *window);
}

bool CDbDataTypeNBit::isEqual(int count1, const unsigned int* words1, int count2, const unsigned int* words2, int start,
                              int* error)
{
    const auto window = ArrayRules::compared(count2, count1, words1 && words2, start, error);
    const bool equal = window && matches(words1, words2, *window);
    if (window && !equal && error)
        *error = ArrayRules::differenceError;
    return equal;
}

/// Negative when this array comes first.
int CDbDataTypeNBit::order(int count, const unsigned int* words) const
{
    count = words ? std::max(count, 0) : 0;
    for (int index = 0; index < std::min(count, m_count); ++index) {
        if (const int difference = getValNBit(index) - bitAt(words, index))
            return difference;
    }
    return m_count - count;
}

bool CDbDataTypeNBit::combinesWith(const CDbDataTypeNBit& other) const
{
    return this != &other && m_count == other.m_count && m_count > 0;
}

CDbDataTypeNBit CDbDataTypeNBit::operator&(const CDbDataTypeNBit& other) const
{
    return combinesWith(other) ? CDbDataTypeNBit(m_count, m_words.get()) &= other : *this;
}

CDbDataTypeNBit CDbDataTypeNBit::operator|(const CDbDataTypeNBit& other) const
{
    return combinesWith(other) ? CDbDataTypeNBit(m_count, m_words.get()) |= other : *this;
}

CDbDataTypeNBit& CDbDataTypeNBit::operator&=(const CDbDataTypeNBit& other)
{
    if (combinesWith(other))
        clearValNBit(~other);
    return *this;
}

CDbDataTypeNBit& CDbDataTypeNBit::operator|=(const CDbDataTypeNBit& other)
{
    if (combinesWith(other))
        raiseValNBit(other);
    return *this;
}

CDbDataTypeNBit CDbDataTypeNBit::operator~() const
{
    CDbDataTypeNBit result(m_count, -1);
    for (int word = 0; word < result.wordCount(); ++word)
        result.m_words[word] = ~m_words[word];
    result.maskTail();
    return result;
}

CDbDataTypeNBit CDbDataTypeNBit::operator<<(int shift) const
{
    return shift > 0 && shift < m_count ? slice(shift, m_count - shift) : *this;
}

CDbDataTypeNBit CDbDataTypeNBit::operator>>(int shift) const
{
    if (m_count == 0 || shift <= 0 || shift >= INT_MAX - m_count)
        return *this;
    CDbDataTypeNBit result(m_count + shift, -1);
    result.copyBits(shift, *this, 0, m_count);
    return result;
}

CDbDataTypeNBit& CDbDataTypeNBit::operator<<=(int shift)
{
    return takeBitsOf(*this << shift);
}

CDbDataTypeNBit& CDbDataTypeNBit::operator>>=(int shift)
{
    return takeBitsOf(*this >> shift);
}

/// No shift empties an array, so an empty result means that there was no memory.
CDbDataTypeNBit& CDbDataTypeNBit::takeBitsOf(CDbDataTypeNBit result)
{
    if (result.m_count > 0)
        swapContent(result);
    return *this;
}

CDbAllType* CDbDataTypeNBit::getDataCopy(int start, int count) const
{
    const auto window = ArrayRules::copied(m_count, start, count);
    return window ? new CDbDataTypeNBit(slice(window->start, window->count)) : nullptr;
}

int CDbDataTypeNBit::copyData(int* length, void* target) const
{
    if (!target || !length || m_count == 0 || *length < m_count)
        return refused;
    std::copy_n(m_words.get(), wordCount(), static_cast<unsigned int*>(target));
    *length = m_count;
    return done;
}

bool CDbDataTypeNBit::compare(const CDbAllType& other, int start, int count) const
{
    const CDbDataTypeNBit* bits = from(&other);
    return bits && count <= bits->m_count && isEqual(count < 0 ? bits->m_count : count, bits->m_words.get(), start);
}

int CDbDataTypeNBit::replace(int pos, int, const CDbAllType& other)
{
    const CDbDataTypeNBit* bits = from(&other);
    if (!bits || pos < 0 || pos >= m_count)
        return refused;
    setBit(pos, bits->getValNBit(ArrayRules::sourceIndex(pos, bits->m_count)));
    return done;
}

int CDbDataTypeNBit::replace(const CDbAllType& other, int start, int count)
{
    const CDbDataTypeNBit* bits = from(&other);
    const auto window = bits && bits != this ? ArrayRules::spliced(m_count, bits->m_count, start, count) : std::nullopt;
    if (!window)
        return refused;
    reserve(window->start + window->count);
    if (m_count < window->start + window->count)
        return refused;
    copyBits(window->start, *bits, 0, window->count);
    return done;
}

} // namespace VqTolm
