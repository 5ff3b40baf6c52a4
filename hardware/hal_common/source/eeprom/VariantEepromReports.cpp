/*
 * Reports what the store already holds in memory, as a text dump, a printable table, a list of
 * entries or one run of raw bytes; nothing here reads the chip or changes a block's place. The
 * dump and the raw bytes follow the block order that the last reading or layout left, while the
 * table and the list walk the map and so come out by ascending id. A store that has read no blocks
 * yet gives empty reports.
 */
#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/DatablockCheck.h"

#include <common/OutputBudget.h>
#include <common/StreamFormatGuard.h>
#include <common/Text.h>
#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockOldStyleInterpreter.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>

#include <fstream>

namespace VqTolm {

namespace {

// Pads each form to at least eight characters and cuts neither: 256 becomes "   0X100 ( 256 )".
std::string inBothBases(std::uint32_t number)
{
    return formatText("%8s%8s", formatText("0X%x", number).c_str(), formatText("( %u )", number).c_str());
}

void printInterpretation(std::ostream& file, HwDatablock& block, const HwSDataBlockCfg& record,
                         HwDatablockOldStyleInterpreter& oldStyle)
{
    const StreamFormatGuard guard(file);
    // The end marker goes to the old-style printer whatever its checksums say. Any other block is
    // tried against the 32-bit checksum first, and only one that passes neither check is printed
    // without interpretation.
    const bool isEnd = block.getId() == endBlockId;
    if (!isEnd && block.verifyChecksum32()) {
        HwDatablock2Edition secondEdition;
        secondEdition.setData(&block);
        secondEdition.setEepromSector(block.getEepromSector());
        secondEdition.setEepromAddress(block.getEepromAddress());
        secondEdition.setListFormat(block.getDatablockClassTyp() == HwEDatablockClassTyp::EventCount);
        secondEdition.printToStream2Edition(file, record);
    } else if (isEnd || block.verifyChecksum()) {
        oldStyle.printHwDatablockOldStyleInfo(&block, file);
    } else {
        block.printToStream(file);
    }
}

} // namespace

void HwVariantEepromBase::dumpDatablocksToFile(const std::string& fileName)
{
    std::ofstream target(fileName);
    // Each block's text keeps to the budget of its image, and the whole dump to that of the chip: many small blocks
    // that each claim large counts would otherwise add up.
    OutputBudget budget(target, std::size_t{m_storeSize} + 1);
    std::ostream& file = budget.stream();
    HwDatablockOldStyleInterpreter oldStyle;
    for (const std::uint32_t id : m_blockOrder) {
        // Once the stream has failed, further blocks could add nothing.
        if (!file)
            break;
        HwDatablock& block = *m_blocks.at(id);
        HwSDataBlockCfg record;
        // Without a reader or a matching entry the record stays as constructed, the symbolic name
        // is left blank, and the block is still printed.
        const bool named = m_cfgReader && m_cfgReader->findBlockById(m_name, id, record);
        file << "\n# Following datablock is stored in sector: " << block.getEepromSector()
             << "\n# At absolute address:                     " << inBothBases(block.getEepromAddress())
             << "\n# Size of block in bytes is:               " << inBothBases(block.getBlockSize())
             << "\n# Numeric Block ID is:                     USER_" << id
             << "\n# Symbolic Block Name is:                  "
             << (named ? record.blockString.toLatin1().toStdString() : "") << '\n';
        printInterpretation(file, block, record, oldStyle);
    }
    budget.close();
}

// Writing the dump file is a side effect: the returned table is built from the blocks alone,
// whether or not the file could be written.
QString HwVariantEepromBase::getCatalogText(const std::string& fileName)
{
    dumpDatablocksToFile(fileName);
    QString text = "   Id    Sector     Address    Size \n";
    for (const auto& [id, block] : m_blocks)
        text += QString::asprintf(" %5u    %3u     0x%08x %6u\n", id, block->getEepromSector(),
                                  block->getEepromAddress(), block->getBlockSize());
    return text + "\n--------------------------------------------------\n";
}

void HwVariantEepromBase::getDatablockCatalog(std::vector<HwSDatablockCatalogEntry>& catalog)
{
    catalog.clear();
    for (const auto& [id, block] : m_blocks) {
        // The last value is checked afresh on each call, not taken from the block's corrupt flag.
        catalog.push_back({id, block->getBlockSize(), static_cast<std::uint16_t>(block->getEepromSector()),
                           static_cast<std::uint16_t>(block->getEepromAddress()), block->verifyChecksum()});
    }
}

// The caller owns the array and must free it with delete[], even when the size is 0.
bool HwVariantEepromBase::getAllDatablockData(std::uint8_t** data, std::uint32_t* size)
{
    Bytes all;
    for (const std::uint32_t id : m_blockOrder) {
        const Bytes image = storedImageOf(*m_blocks.at(id));
        all.insert(all.end(), image.begin(), image.end());
    }
    *size = static_cast<std::uint32_t>(all.size());
    *data = new std::uint8_t[all.size()];
    std::copy(all.begin(), all.end(), *data);
    return true;
}

} // namespace VqTolm
