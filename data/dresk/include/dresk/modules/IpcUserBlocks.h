/*
 * Stores user data as raw bytes behind the common header, without interpreting them. One template
 * serves both record lengths, and the concrete classes add their constructor and their dump.
 */
#pragma once

#include <dresk/shapes/HwStructDatablock.h>

// Opaque data of the interprocess-user area.

namespace VqTolm {

// Made of bytes behind the 8-byte header, so the size is 8 + Length: 48 gives 56, and 86 gives 94.
template <std::size_t Length>
struct HwSIpcUser
{
    HwSDatablockHeader header;
    std::uint8_t userData[Length];
};

template <typename Record>
class HwIpcUserDatablock : public HwStructDatablock<Record>
{
public:
    /// Copies as many bytes as the record's size word says, header included. The class's id and size excuse a wrong
    /// checksum.
    int setBlock(const Record* record)
    {
        // Reads through the pointer before acceptRecord is called, so the record must not be null.
        const HwSDatablockHeader header = record->header;
        const bool isOwn = header.id == this->defaultId() && header.size == sizeof(Record);
        if (!this->acceptRecord(record, isOwn ? HwStructDatablockBase::AcceptsAnyChecksum : 0U))
            return this->recordRefused;
        // Room for the full record has to exist before up to that many bytes are written.
        this->growTo(sizeof(Record));
        // The size word is capped by the record type: with 56 bytes, a size of 200 copies 56, and
        // a size of 20 copies the header and 12 user bytes.
        this->overwrite(record, std::min<std::size_t>(header.size, sizeof(Record)));
        // Passes on the checksum as delivered, even one that was excused above.
        this->setChecksum(header.checksum);
        return this->recordTaken;
    }

protected:
    using HwStructDatablock<Record>::HwStructDatablock;
};

using HwSDatablockIpcUser10000 = HwSIpcUser<48>;
static_assert(sizeof(HwSDatablockIpcUser10000) == 56);

class HwDatablockIpcUser10000 : public HwIpcUserDatablock<HwSDatablockIpcUser10000>
{
public:
    HwDatablockIpcUser10000();

    std::ostream& printToStream(std::ostream& os) const override;
};

using HwSDatablockIpcUser10040 = HwSIpcUser<86>;
static_assert(sizeof(HwSDatablockIpcUser10040) == 94);

class HwDatablockIpcUser10040 : public HwIpcUserDatablock<HwSDatablockIpcUser10040>
{
public:
    HwDatablockIpcUser10040();

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
