#pragma once

#include <dresk/DatablockTypes.h>

namespace VqTolm {

class HwDatablock;

/// Knows the class of every block that does not describe its own contents.
class HwDatablockOldStyleInterpreter
{
public:
    /// Converts the block as the class of `id` does. False, with the block untouched, when no class converts that id.
    static bool swapHwDatablock(HwEDataFormatTyp format, int id, HwDatablock* block);
};

} // namespace VqTolm
