#include <dresk/modules/IpcUserBlocks.h>

#include "shapes/BlockDump.h"

namespace VqTolm {

namespace {

/// Each byte is written as the character of that code.
std::ostream& printBytes(std::ostream& os, const HwDatablock& block, int number, std::size_t first, std::size_t end)
{
    const Bytes& image = block.getImage();
    BlockDump dump(os, block);
    dump.number("# Das sind die IPC User ", number, " Daten").number("ID:            IPC_USER_", number);
    for (std::size_t offset = first; offset < end; ++offset)
        dump.line("1:     ", std::string(1, readField<char>(image, offset)));
    return dump.end();
}

} // namespace

HwDatablockIpcUser10000::HwDatablockIpcUser10000() : HwIpcUserDatablock({10000, "   HwDatablockIpcUser10000"}) {}

std::ostream& HwDatablockIpcUser10000::printToStream(std::ostream& os) const
{
    return printBytes(os, *this, defaultId(), offsetof(Record, userData), sizeof(Record));
}

HwDatablockIpcUser10040::HwDatablockIpcUser10040() : HwIpcUserDatablock({10040, "   HwDatablockIpcUser10040"}) {}

std::ostream& HwDatablockIpcUser10040::printToStream(std::ostream& os) const
{
    return printBytes(os, *this, defaultId(), offsetof(HwSDatablockHeader, checksum), sizeof(Record));
}

} // namespace VqTolm
