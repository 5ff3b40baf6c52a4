#include <dresk/shapes/HwStructDatablockBase.h>

#include <common/Bytes.h>
#include <pirrel/Pirrel.h>

#include <limits>

namespace VqTolm {

namespace {

constexpr std::size_t countOffset = 8;
constexpr std::size_t secondWordOffset = 12;

/// Clears the bits outside `mask`.
void narrowWord(Bytes& image, std::size_t offset, std::uint32_t mask)
{
    writeField<std::uint32_t>(image, offset, readField<std::uint32_t>(image, offset) & mask);
}

} // namespace

HwStructDatablockBase::HwStructDatablockBase(const Descriptor& descriptor, std::size_t size, bool stopConversionOnError,
                                             int instance)
    : HwRecordDatablockBase(stopConversionOnError,
                            static_cast<std::uint16_t>(descriptor.id + static_cast<unsigned>(instance)),
                            static_cast<std::uint16_t>(size)),
      m_descriptor(descriptor), m_recordSize(size), m_instance(instance)
{}

std::size_t HwStructDatablockBase::offsetOf(const Field& field, const Position& position) const
{
    constexpr std::size_t nowhere = std::numeric_limits<std::size_t>::max();
    std::size_t index = 0;
    for (std::size_t dimension = 0; dimension < position.size(); ++dimension) {
        if (position[dimension] >= field.extents[dimension])
            return nowhere;
        index = index * field.extents[dimension] + position[dimension];
    }
    const std::size_t offset = field.offset + index * field.elementSize;
    return fitsIn(m_recordSize, offset, field.elementSize) ? offset : nowhere;
}

void HwStructDatablockBase::readElement(const Field& field, const Position& position, void* value) const
{
    readBytes(offsetOf(field, position), value, field.elementSize);
}

bool HwStructDatablockBase::writeElement(const Field& field, const Position& position, const void* value)
{
    return writeBytes(offsetOf(field, position), value, field.elementSize);
}

bool HwStructDatablockBase::acceptRecord(const void* record, unsigned furtherRules)
{
    const unsigned rules = m_descriptor.rules | furtherRules;
    const auto size = static_cast<std::uint16_t>(m_recordSize);
    if (verifyChecksum(static_cast<const std::uint16_t*>(record), size, true) || (rules & AcceptsAnyChecksum))
        return true;
    const auto header = readField<HwSDatablockHeader>(record, size, 0);
    if ((rules & AcceptsByHeader) && header.id == m_descriptor.id && header.size == size && header.alignment == 0)
        return true;
    Pirrel().signal((rules & RefusesAsWarning) ? DatablockError::invalidOptionChecksum : DatablockError::downloadDenied,
                    m_descriptor.refusalText);
    return false;
}

int HwStructDatablockBase::takeRecord(const void* record, unsigned furtherRules)
{
    Bytes taken = copyOfRecord(record, m_recordSize);
    if (!acceptRecord(taken.data(), furtherRules))
        return recordRefused;
    growTo(m_recordSize);

    const unsigned rules = m_descriptor.rules | furtherRules;
    const auto offered = readField<HwSDatablockHeader>(taken, 0);
    HwSDatablockHeader header{offered.id, static_cast<std::uint16_t>(m_recordSize), 0, 0};
    if (rules & KeepsHeader)
        header = field<HwSDatablockHeader>(0);
    if (rules & TakesAlignment)
        header.alignment = offered.alignment;
    header.checksum = offered.checksum;
    writeField(taken, 0, header);

    if (rules & ByteCount)
        narrowWord(taken, countOffset, 0xFF);
    if (rules & ShortCount)
        narrowWord(taken, countOffset, 0xFFFF);
    if (rules & KeepsCount)
        writeField(taken, countOffset, field<std::uint32_t>(countOffset));
    if (rules & ShortSecondCount)
        narrowWord(taken, secondWordOffset, 0xFFFF);
    if (rules & KeepsReservedWord)
        writeField(taken, secondWordOffset, field<std::uint32_t>(secondWordOffset));

    writeBytes(0, taken.data(), taken.size());
    if (rules & ComputesChecksum)
        refreshChecksum();
    return recordTaken;
}

} // namespace VqTolm
