#include <dresk/HwDatablockOldStyleInterpreter.h>

#include "registry/BlockClasses.h"

#include <common/StreamFormatGuard.h>

namespace VqTolm {

namespace {

std::unique_ptr<HwDatablock> createPrototype(const BlockClass& blockClass, int id)
{
    std::unique_ptr<HwDatablock> prototype = blockClass.create(id, id - blockClass.firstId);
    // Printing replaces the image anyway, and some classes have 60 kB of it.
    if (prototype->getImageLength() > sizeof(HwSDatablockHeader))
        prototype->resizeData(sizeof(HwSDatablockHeader));
    return prototype;
}

} // namespace

HwDatablockOldStyleInterpreter::HwDatablockOldStyleInterpreter()
{
    for (const BlockClass& blockClass : oldStyleBlockClasses()) {
        for (int id = blockClass.firstId; blockClass.isPrinted && id <= blockClass.lastId; ++id)
            m_prototypes.emplace(id, createPrototype(blockClass, id));
    }
}

HwDatablockOldStyleInterpreter::~HwDatablockOldStyleInterpreter() = default;

bool HwDatablockOldStyleInterpreter::printHwDatablockOldStyleInfo(const HwDatablock* block, std::ostream& os)
{
    if (!block)
        return false;
    const auto entry = m_prototypes.find(static_cast<std::int32_t>(block->getId()));
    if (entry == m_prototypes.end())
        return false;
    entry->second->setDataWithoutChecksumCheck(block);
    // The identity blocks print with the formatting that they find, and change it.
    const StreamFormatGuard guard(os);
    entry->second->printToStream(os);
    return true;
}

bool HwDatablockOldStyleInterpreter::swapHwDatablock(HwEDataFormatTyp format, int id, HwDatablock* block)
{
    const std::vector<BlockClass>& classes = oldStyleBlockClasses();
    const auto blockClass = std::find_if(classes.begin(), classes.end(), [id](const BlockClass& candidate) {
        return id >= candidate.firstId && id <= candidate.lastId;
    });
    if (!block || blockClass == classes.end() || !blockClass->swap)
        return false;

    const std::unique_ptr<HwDatablock> temporary = blockClass->create(id, id - blockClass->firstId);
    temporary->setDataWithoutChecksumCheck(block);
    // In any other order, a setter's checksum would ask for this very conversion.
    temporary->setDataFormatTyp(HwEDataFormatTyp::Intel);
    blockClass->swap(*temporary);
    temporary->setDataFormatTyp(format);
    return block->setDataWithoutChecksumCheck(temporary.get());
}

} // namespace VqTolm
