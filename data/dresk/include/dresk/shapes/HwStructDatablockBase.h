#pragma once

#include <dresk/HwRecordDatablock.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace VqTolm {

/// An old-style block whose image is one record of fixed size. This is the part that needs no record type; blocks
/// derive from HwStructDatablock.
class HwStructDatablockBase : public HwRecordDatablockBase
{
public:
    /// How a class departs from the usual setBlock(), which refuses a record with a wrong checksum and otherwise takes
    /// its id, its whole payload and its checksum word, with the class's own size and alignment 0.
    enum Rule : unsigned {
        ByteCount = 1 << 0,          ///< Only the low byte of the count at offset 8 is taken.
        ShortCount = 1 << 1,         ///< Only its low 16 bits are taken.
        KeepsCount = 1 << 2,         ///< It is not taken.
        ShortSecondCount = 1 << 3,   ///< Only the low 16 bits of the count at offset 12 are taken.
        KeepsReservedWord = 1 << 4,  ///< The four bytes at offset 12 are not taken.
        KeepsHeader = 1 << 5,        ///< Id, size and alignment stay as they are.
        TakesAlignment = 1 << 6,     ///< The alignment word is the record's.
        ComputesChecksum = 1 << 7,   ///< The checksum is computed from the new image.
        AcceptsByHeader = 1 << 8,    ///< A wrong checksum passes with the class's id and size and alignment 0.
        AcceptsAnyChecksum = 1 << 9, ///< A wrong checksum passes.
        RefusesAsWarning = 1 << 10,  ///< A refusal is signalled as the option-block warning.
    };

    struct Descriptor
    {
        std::uint16_t id; ///< Of instance 0.
        const char* refusalText;
        unsigned rules = 0;
    };

    /// What the constructor added to the class's id: the RF path (0 is A) for blocks that exist once per path.
    int getInstance() const { return m_instance; }

protected:
    static constexpr int recordTaken = 0;
    static constexpr int recordRefused = 1;

    /// A scalar or an array of up to three dimensions in the record.
    struct Field
    {
        std::size_t offset;
        std::size_t elementSize;
        std::array<std::size_t, 3> extents;
    };
    /// A negative index converts to one that no array has.
    using Position = std::array<std::size_t, 3>;

    HwStructDatablockBase(const Descriptor& descriptor, std::size_t size, bool stopConversionOnError, int instance);

    std::size_t recordSize() const { return m_recordSize; }
    std::uint16_t defaultId() const { return m_descriptor.id; }

    /// Gives zeros when the position lies outside the field or the image.
    void readElement(const Field& field, const Position& position, void* value) const;
    /// False, with nothing written, when the position lies outside the field or the image.
    bool writeElement(const Field& field, const Position& position, const void* value);

    /// Signals the refusal when the record does not pass.
    bool acceptRecord(const void* record, unsigned furtherRules);
    int takeRecord(const void* record, unsigned furtherRules = 0);

private:
    std::size_t offsetOf(const Field& field, const Position& position) const;

    Descriptor m_descriptor;
    std::size_t m_recordSize;
    int m_instance;
};

} // namespace VqTolm
