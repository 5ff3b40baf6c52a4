#pragma once

#include <dresk/HwDatablock.h>

namespace VqTolm {

/// What HwRecordDatablock does that does not depend on the record's type.
class HwRecordDatablockBase : public HwDatablock
{
protected:
    using HwDatablock::HwDatablock;

    /// Takes a record whose words add up to 0 and returns 0. Another is reported under the class name and gives 1.
    int loadRecord(const void* record, std::uint16_t size, const char* className);
    /// Overwrites as much of the image as both have. The record may be the image itself.
    void overwrite(const void* record, std::size_t size);
    void clearAlignment();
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
        return field<T>(offsetOf(member));
    }

    template <typename T>
    void set(T Record::*member, const std::common_type_t<T>& value)
    {
        setField<T>(offsetOf(member), value);
    }

private:
    template <typename T>
    static std::size_t offsetOf(T Record::*member)
    {
        static const Record probe{};
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                        reinterpret_cast<const char*>(&probe));
    }
};

} // namespace VqTolm
