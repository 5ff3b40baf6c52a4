#pragma once

#include <dresk/HwDatablock.h>

#include <memory>
#include <vector>

namespace VqTolm {

/// The class of a run of block ids.
struct BlockClass
{
    int firstId;
    int lastId;
    /// `index` counts from 0 at the first id of the run.
    std::unique_ptr<HwDatablock> (*create)(int id, int index);
    /// Converts the byte order of a block made by `create`. Null for a class that is not converted.
    void (*swap)(HwDatablock& block) = nullptr;
    bool isPrinted = true;
};

/// In ascending order of their ids.
const std::vector<BlockClass>& oldStyleBlockClasses();

} // namespace VqTolm
