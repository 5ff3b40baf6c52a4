#pragma once

#include <dresk/HwDatablock.h>

namespace VqTolm {

template <typename Record, typename Member>
std::size_t memberOffset(Member Record::*member)
{
    // Never touched. It is not const so that it takes no room in the library file.
    static Record probe;
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                    reinterpret_cast<const char*>(&probe));
}

/// What HwRecordDatablock does that does not depend on the record's type.
class HwRecordDatablockBase : public HwDatablock
{
protected:
    using HwDatablock::HwDatablock;

    /// Takes a record whose words add up to 0 and returns 0. Another is reported under the class name and gives 1.
    int loadRecord(const void* record, std::uint16_t size, const char* className);
    /// Reports a record that the block does not take under the class name, and gives 1.
    static int refuseRecord(const char* className);
    /// Overwrites as much of the image as both have. The record may be the image itself.
    void overwrite(const void* record, std::size_t size);
    void clearAlignment();

    /// Bytes that do not lie wholly inside the image read as zeros.
    void readBytes(std::size_t offset, void* bytes, std::size_t count) const;
    /// They are dropped, and the result is false. The checksum stays as it is.
    bool writeBytes(std::size_t offset, const void* bytes, std::size_t count);
    /// The record may be the image itself, and then ends where the image does.
    Bytes copyOfRecord(const void* record, std::size_t size) const;
    /// An image that came from elsewhere may be shorter than the record that is about to replace it.
    void growTo(std::size_t size);
};

/// A block whose image has the layout of `Record`, which begins with the header.
template <typename Record>
class HwRecordDatablock : public HwRecordDatablockBase
{
public:
    /// Points into the image. Null when the image is shorter than a record.
    Record* getBlock() { return getImageLength() < sizeof(Record) ? nullptr : reinterpret_cast<Record*>(getData()); }

    /// A copy of the image, filled up with zeros where that is shorter.
    Record getRecord() const
    {
        Record record{};
        std::copy_n(getImage().begin(), std::min(getImage().size(), sizeof(Record)),
                    reinterpret_cast<std::uint8_t*>(&record));
        return record;
    }

protected:
    explicit HwRecordDatablock(HwEVariantEDresk id) : HwRecordDatablockBase(true, blockIdOf(id), sizeof(Record)) {}

    template <typename T>
    T get(T Record::*member) const
    {
        return field<T>(memberOffset(member));
    }

    template <typename T>
    void set(T Record::*member, const std::common_type_t<T>& value)
    {
        setField<T>(memberOffset(member), value);
    }
};

} // namespace VqTolm
