/*
 * Gives access to service codes stored as an array right behind the block header. The 100 and 110
 * blocks share one class with a fixed number of 16-bit codes, each packing an action and a
 * circular number. The 120 block stands apart: its codes have 32 bits, and their number follows
 * from the image length.
 */
#include <dresk/HwDatablockModification.h>

#include "PackedFields.h"

#include <ostream>

namespace VqTolm {

namespace {

// The two fields together fill the 16-bit code. 0xC005, for example, is action 3 with circular
// number 5.
constexpr BitField circularNumber{0, 14};
constexpr BitField action{14, 2};

template <typename Entry>
std::size_t entryOffset(std::size_t index)
{
    // The entry type sets the step: entry 3 is 6 bytes behind the header for 16-bit codes and 12
    // bytes for 32-bit codes.
    return sizeof(HwSDatablockHeader) + index * sizeof(Entry);
}

} // namespace

HwDatablockModification::HwDatablockModification()
    : HwDatablockModification(HwEVariantEDresk::Modification100, "HwDatablockModification")
{}

HwDatablockModification::HwDatablockModification(HwEVariantEDresk id, const char* className)
    : HwRecordDatablock(id), m_kind(id), m_className(className)
{}

// An index past the end reads as 0, which is also what an empty entry gives.
std::uint16_t HwDatablockModification::getServiceCode(unsigned index) const
{
    return index < Record::entryCount ? field<std::uint16_t>(entryOffset<std::uint16_t>(index)) : 0;
}

std::uint16_t HwDatablockModification::getAction(unsigned index) const
{
    return static_cast<std::uint16_t>(action.of(getServiceCode(index)));
}

std::uint16_t HwDatablockModification::getCircularNr(unsigned index) const
{
    return static_cast<std::uint16_t>(circularNumber.of(getServiceCode(index)));
}

void HwDatablockModification::setServiceCode(std::uint16_t value, unsigned index)
{
    if (index < Record::entryCount)
        setField(entryOffset<std::uint16_t>(index), value);
}

// Reads the code, replaces the two action bits and writes it back, so the circular number
// survives. Higher bits of the value are dropped: 5 is stored as 1. With an index past the end
// nothing is written.
void HwDatablockModification::setAction(std::uint16_t value, unsigned index)
{
    setServiceCode(action.replacedIn(getServiceCode(index), value), index);
}

void HwDatablockModification::setCircularNr(std::uint16_t value, unsigned index)
{
    setServiceCode(circularNumber.replacedIn(getServiceCode(index), value), index);
}

int HwDatablockModification::setBlock(const Record* record)
{
    return loadRecord(record, sizeof(Record), m_className);
}

void HwDatablockModification::swapBlock(const Record* record)
{
    overwrite(record, sizeof(Record));
    clearAlignment();
}

std::ostream& HwDatablockModification::printToStream(std::ostream& os) const
{
    // The ID comes from the kind given at construction, not from the header, so it stays the same
    // when swapBlock() brings in a header with another ID.
    os << std::dec << "# Das sind die Servicedaten Modification\n"
       << "ID:              MODIFICATION_" << blockIdOf(m_kind) << '\n';
    for (unsigned index = 0; index < Record::entryCount; ++index)
        os << "SERVICECODE:     " << getServiceCode(index) << '\n';
    return os << std::endl;
}

HwDatablockModification110::HwDatablockModification110()
    : HwDatablockModification(HwEVariantEDresk::Modification110, "HwDatablockModification110")
{}

HwDatablockModification120::HwDatablockModification120()
    : HwDatablock(true, blockIdOf(HwEVariantEDresk::Modification120), sizeof(HwSDatablockHeader))
{}

// Bytes that do not fill a whole code are not counted, so 10 bytes behind the header make 2 codes.
// An image shorter than the header gives 0 instead of a wrapped difference.
std::uint32_t HwDatablockModification120::getNumberOfServiceCode() const
{
    constexpr std::uint32_t headerSize = sizeof(HwSDatablockHeader);
    return (std::max(getImageLength(), headerSize) - headerSize) / sizeof(std::uint32_t);
}

std::uint32_t HwDatablockModification120::getServiceCode(std::uint32_t index) const
{
    return field<std::uint32_t>(entryOffset<std::uint32_t>(index));
}

std::ostream& HwDatablockModification120::printToStream(std::ostream& os) const
{
    os << std::dec << "# Das sind die Servicedaten Modification120\n"
       << "ID:              MODIFICATION_120\n";
    for (std::uint32_t index = 0; index < getNumberOfServiceCode(); ++index)
        os << "SERVICECODE:     " << getServiceCode(index) << '\n';
    return os << std::endl;
}

} // namespace VqTolm
