#pragma once

#include <dresk/shapes/HwStructDatablockBase.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace VqTolm {

/// Records compare by their bytes, so 0.0 and -0.0 differ and a NaN equals itself.
template <typename T>
bool sameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// A block whose image has the layout of `RecordType`.
///
/// Fields are named by member pointer and reached through the image's bounds checks, never through the record type:
/// an image loaded from an EEPROM can have any length. Outside a field or the image, getters give zero and setters do
/// nothing.
template <typename RecordType>
class HwStructDatablock : public HwStructDatablockBase
{
public:
    using Record = RecordType;

    /// The image itself. Writing through it leaves the checksum stale. Null when it is shorter than a record.
    Record* getBlock() { return getImageLength() < recordSize() ? nullptr : reinterpret_cast<Record*>(getData()); }
    /// 0 when the record was taken; 1, with an error signalled and the block unchanged, when it was refused.
    int setBlock(const Record* record) { return takeRecord(record); }

protected:
    template <typename Member>
    using Element = std::remove_all_extents_t<Member>;

    explicit HwStructDatablock(const Descriptor& descriptor, bool stopConversionOnError = true, int instance = 0,
                               std::size_t size = sizeof(Record))
        : HwStructDatablockBase(descriptor, size, stopConversionOnError, instance)
    {}

    template <typename Member>
    Element<Member> get(Member Record::*member, std::size_t i = 0, std::size_t j = 0, std::size_t k = 0) const
    {
        Element<Member> value{};
        readElement(fieldOf(member), {i, j, k}, &value);
        return value;
    }

    /// Stores a value and leaves the checksum as it is. False when there is no such position.
    template <typename Member>
    bool put(Member Record::*member, Element<Member> value, std::size_t i = 0, std::size_t j = 0, std::size_t k = 0)
    {
        return writeElement(fieldOf(member), {i, j, k}, &value);
    }

    template <typename Member>
    void set(Member Record::*member, Element<Member> value, std::size_t i = 0, std::size_t j = 0, std::size_t k = 0)
    {
        if (put(member, value, i, j, k))
            refreshChecksum();
    }

    /// Every element of a list or matrix of numbers, row by row. A double holds each of them exactly.
    template <typename Member>
    std::vector<double> numbers(Member Record::*member) const
    {
        const std::size_t columns = fieldOf(member).extents[1];
        std::vector<double> values(sizeof(Member) / sizeof(Element<Member>));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = get(member, i / columns, i % columns);
        return values;
    }

    /// Like setBlock(), but the empty record, which holds nothing except the class's id, needs no checksum.
    int takeRecordOrEmpty(const Record* record)
    {
        Record empty{};
        empty.header.id = defaultId();
        return takeRecord(record, *record == empty ? AcceptsAnyChecksum : 0U);
    }

private:
    template <typename Member>
    static Field fieldOf(Member Record::*member)
    {
        constexpr std::size_t one = 1;
        return {memberOffset(member),
                sizeof(Element<Member>),
                {std::max(one, std::extent_v<Member, 0>), std::max(one, std::extent_v<Member, 1>),
                 std::max(one, std::extent_v<Member, 2>)}};
    }
};

} // namespace VqTolm
