/*
 * Packs recorded register data into one attached memory block, a step table in front and the
 * entries behind it. The capacity has to be set before the block is attached, as changing it later
 * detaches the block. A step then runs from beginLmStep through its entries to endLmStep, and its
 * table row keeps where the data starts and how many entries it has. With no block attached,
 * entries are dropped while steps are still counted.
 */
#include <hal_common/board/CHwListModeDynamic.h>

#include <common/Bytes.h>
#include <hal_common/board/IHwListModeRecorder.h>
#include <hal_common/repository/HalTrace.h>

namespace VqTolm {

CHwListModeDynamic::~CHwListModeDynamic()
{
    CHwListModeDynamic::freeLmMemory();
}

bool CHwListModeDynamic::attachLmMemory(void* block, std::uint64_t bytes)
{
    // Dividing first keeps capacity times block size from wrapping; only then are table and data
    // checked together against the block.
    if (!block || m_stepCapacity > bytes / listModeBlockBytes ||
        !fitsIn(bytes, getLmStepTableSize(), m_stepCapacity * listModeBlockBytes))
        return false;
    m_stepTable = static_cast<HwSListModeStep*>(block);
    m_dataArea = static_cast<std::uint8_t*>(block) + getLmStepTableSize();
    return resetLmSteps();
}

int CHwListModeDynamic::clearLmMemoryPointers()
{
    m_stepTable = nullptr;
    m_dataArea = nullptr;
    return 0;
}

bool CHwListModeDynamic::freeLmMemory()
{
    standardErrorPrintf("CHwListModeDynamic::freeLmMemory() called. \n");
    m_totalEntries = 0;
    return true;
}

bool CHwListModeDynamic::resetLmSteps()
{
    m_stepCount = 0;
    if (m_stepTable) {
        m_dataOffset = 0;
        m_stepEntries = 0;
        *m_stepTable = {};
    }
    return true;
}

bool CHwListModeDynamic::defineLmRegisterDataTableEntry(std::uint32_t key, const void* data, std::uint64_t size)
{
    const std::lock_guard lock(m_mutex);
    if (!m_dataArea)
        return true;
    // An entry is a 4-byte key and its data, so 8 data bytes at offset 0 move the offset to 12.
    // One that does not fit is dropped whole and not counted, yet the call still returns true.
    if (!fitsIn(m_stepCapacity * listModeBlockBytes, m_dataOffset + sizeof key, size)) {
        standardErrorPrintf("CHwListModeDynamic::defineLmRegisterDataTableEntry(): Memory dump fault! \n");
        return true;
    }
    std::memcpy(m_dataArea + m_dataOffset, &key, sizeof key);
    std::memcpy(m_dataArea + m_dataOffset + sizeof key, data, size);
    m_dataOffset += sizeof key + size;
    ++m_stepEntries;
    ++m_totalEntries;
    return true;
}

bool CHwListModeDynamic::beginLmStep()
{
    if (HwSListModeStep* step = currentStep())
        step->dataOffset = m_dataOffset;
    m_stepEntries = 0;
    return true;
}

bool CHwListModeDynamic::endLmStep()
{
    HwSListModeStep* step = currentStep();
    if (step)
        step->entryCount = m_stepEntries;
    // A step beyond the table is not counted, or a reader would follow the count out of it.
    if (step || !m_stepTable)
        ++m_stepCount;
    return true;
}

bool CHwListModeDynamic::testLmMemory()
{
    if (!m_stepTable)
        return false;
    // volatile keeps the compiler from dropping the writes and read-backs. The test overwrites
    // table and data alike, so it must not run while recorded steps are still needed.
    volatile std::uint32_t* words = reinterpret_cast<std::uint32_t*>(m_stepTable);
    const std::uint64_t count = (getLmStepTableSize() + m_stepCapacity * listModeBlockBytes) / sizeof *words;
    bool passed = true;
    for (const std::uint32_t pattern : {~0u, 0u}) {
        for (std::uint64_t index = 0; index < count; ++index)
            words[index] = pattern;
        for (std::uint64_t index = 0; index < count; ++index)
            passed = passed && words[index] == pattern;
    }
    return passed;
}

void CHwListModeDynamic::setLmStepCapacity(std::uint64_t steps)
{
    if (steps != m_stepCapacity)
        clearLmMemoryPointers();
    m_stepCapacity = steps;
}

// Null without a table or once the count reaches capacity plus spareSteps, so the spare rows can
// be used past the nominal capacity.
HwSListModeStep* CHwListModeDynamic::currentStep() const
{
    return m_stepTable && m_stepCount < m_stepCapacity + spareSteps ? m_stepTable + m_stepCount : nullptr;
}

} // namespace VqTolm
