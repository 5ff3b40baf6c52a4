#pragma once

#include <message/ArrayRules.h>
#include <message/CDbAllType.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace VqTolm {

/// An array of numbers, records, texts or arrays. `Value` is the class that derives from it; it supplies
/// `replaceElement(T& target, int sub, const T* source)`, whose source is null when the other array is empty.
///
/// An index outside the array reads as 0 or null and writes nothing. Without memory, the array stays as it is.
template <typename Value, IdEDataType kind, typename T>
class CDbArray : public CDbValue<Value, kind>
{
    using Base = CDbValue<Value, kind>;

public:
    using Element = T;
    using Base::copyData;
    using Base::done;
    using Base::from;
    using Base::getDataCopy;
    using Base::refused;

    CDbArray() = default;
    CDbArray(int count, const T* data) { setVal(count, data); }
    CDbArray(const CDbArray& source) : Base() { *this = source; }

    CDbArray& operator=(const CDbArray& source)
    {
        setVal(source.m_count, source.begin());
        return *this;
    }

    const T* begin() const { return m_elements.get(); }
    const T* end() const { return begin() + m_count; }
    const T* at(int index) const { return index >= 0 && index < m_count ? begin() + index : nullptr; }
    T* at(int index) { return const_cast<T*>(std::as_const(*this).at(index)); }

    const T* getVal(int* count) const
    {
        if (count)
            *count = m_count;
        return begin();
    }

    void setVal(int count, const T* data)
    {
        if (data && data == begin())
            return;
        if (!data || count <= 0)
            replaceBuffer(nullptr, 0);
        else if (count <= m_count)
            std::copy_n(data, m_count = count, m_elements.get());
        else
            rebuild(count, [&](T* elements) { std::copy_n(data, count, elements); });
    }

    void giveVal(int count, T* data)
    {
        if (data && data != begin())
            replaceBuffer(std::unique_ptr<T[]>(data), std::max(count, 0));
    }

    T* takeVal(int* count)
    {
        getVal(count);
        m_count = 0;
        return m_elements.release();
    }

    void swapContent(CDbArray& other)
    {
        m_elements.swap(other.m_elements);
        std::swap(m_count, other.m_count);
    }

    /// Whether `data` stands here at `start`; a negative start asks whether it is the whole array.
    bool isEqual(int count, const T* data, int start) const
    {
        const auto window = ArrayRules::compared(m_count, count, data != nullptr, start);
        return window && std::equal(data, data + window->count, begin() + window->start);
    }

    /// Whether `data1` stands in `data2` at `start`.
    static bool isEqual(int count1, const T* data1, int count2, const T* data2, int start, int* error)
    {
        const auto window = ArrayRules::compared(count2, count1, data1 && data2, start, error);
        const bool equal = window && std::equal(data1, data1 + window->count, data2 + window->start);
        if (window && !equal && error && kind == IdEDataType::NByte)
            *error = ArrayRules::differenceError;
        return equal;
    }

    CDbAllType* getDataCopy(int start, int count) const override
    {
        const auto window = ArrayRules::copied(m_count, start, count);
        return window ? new Value(window->count, begin() + window->start) : nullptr;
    }

    int copyData(int* length, void* target) const override
    {
        if (!target || !length || m_count == 0 || *length < m_count)
            return refused;
        std::copy(begin(), end(), static_cast<T*>(target));
        *length = m_count;
        return done;
    }

    int getLen() const final { return m_count; }

    bool compare(const CDbAllType& other, int start, int count) const override
    {
        const CDbArray* array = from(&other);
        return array && count <= array->m_count && isEqual(count < 0 ? array->m_count : count, array->begin(), start);
    }

    int replace(int pos, int sub, const CDbAllType& other) override
    {
        const CDbArray* array = from(&other);
        if (!array || !at(pos))
            return refused;
        return Value::replaceElement(*at(pos), sub, array->at(ArrayRules::sourceIndex(pos, array->m_count)));
    }

    int replace(const CDbAllType& other, int start, int count) override
    {
        const CDbArray* array = from(&other);
        if (!array || array == this)
            return refused;
        const auto window = ArrayRules::spliced(m_count, array->m_count, start, count);
        if (!window || !growTo(window->start + window->count, T{}))
            return refused;
        std::copy_n(array->begin(), window->count, at(window->start));
        return done;
    }

protected:
    /// False when there is no memory. An array that is long enough stays as it is.
    bool growTo(int count, const T& fill)
    {
        return count <= m_count || rebuild(count, [&](T* elements) {
                   for (int index = 0; index < count; ++index)
                       elements[index] = index < m_count ? m_elements[index] : fill;
               });
    }

    void shrinkTo(int count) { m_count = count; }

    /// The new buffer is filled while the old one still exists, so it may be filled from that.
    template <typename Fill>
    bool rebuild(int count, Fill fill)
    {
        std::unique_ptr<T[]> elements(new (std::nothrow) T[static_cast<std::size_t>(count)]());
        if (!elements)
            return false;
        fill(elements.get());
        replaceBuffer(std::move(elements), count);
        return true;
    }

private:
    void replaceBuffer(std::unique_ptr<T[]> elements, int count)
    {
        m_elements = std::move(elements);
        m_count = count;
    }

    std::unique_ptr<T[]> m_elements;
    int m_count = 0; ///< the buffer may be longer
};

/// Gives the operations on a whole array the names that end in its kind, such as getLenNByte() and takeValNByte().
#define VANTOR_ARRAY_NAMES(Kind)                                                                                       \
    int getLen##Kind() const                                                                                           \
    {                                                                                                                  \
        return getLen();                                                                                               \
    }                                                                                                                  \
    const Element* getVal##Kind(int* count) const                                                                      \
    {                                                                                                                  \
        return getVal(count);                                                                                          \
    }                                                                                                                  \
    void setVal##Kind(int count, const Element* data)                                                                  \
    {                                                                                                                  \
        setVal(count, data);                                                                                           \
    }                                                                                                                  \
    void giveVal##Kind(int count, Element* data)                                                                       \
    {                                                                                                                  \
        giveVal(count, data);                                                                                          \
    }                                                                                                                  \
    Element* takeVal##Kind(int* count)                                                                                 \
    {                                                                                                                  \
        return takeVal(count);                                                                                         \
    }

} // namespace VqTolm
