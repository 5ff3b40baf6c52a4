#include <dresk/modules/IpcUserBlocks.h>

#include "shapes/BlockDump.h"

namespace VqTolm {

namespace {

/// Each byte is written as the character of that code.
std::ostream& printBytes(std::ostream& os, int number, const Bytes& image, std::size_t first, std::size_t end)
{
    BlockDump dump(os);
    dump.number("# Das sind die IPC User ", number, " Daten").number("ID:            IPC_USER_", number);
    for (std::size_t offset = first; offset < end; ++offset)
        dump.line("1:     ", std::string(1, readField<char>(image, offset)));
    return dump.end();
}

} // namespace

HwDatablockIpcUser10000::HwDatablockIpcUser10000() : HwIpcUserDatablock({10000, "   HwDatablockIpcUser10000"}) {}

std::ostream& HwDatablockIpcUser10000::printToStream(std::ostream& os) const
{
    return printBytes(os, defaultId(), getImage(), offsetof(Record, userData), sizeof(Record));
}

HwDatablockIpcUser10040::HwDatablockIpcUser10040() : HwIpcUserDatablock({10040, "   HwDatablockIpcUser10040"}) {}

std::ostream& HwDatablockIpcUser10040::printToStream(std::ostream& os) const
{
    return printBytes(os, defaultId(), getImage(), offsetof(HwSDatablockHeader, checksum), sizeof(Record));
}

} // namespace VqTolm
