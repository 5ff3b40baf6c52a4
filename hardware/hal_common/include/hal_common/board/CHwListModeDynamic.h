#pragma once

#include <cstdint>
#include <mutex>

namespace VqTolm {

/// A row of the list memory's step table.
struct HwSListModeStep
{
    std::uint64_t entryCount;
    std::uint64_t dataOffset; ///< bytes
};
static_assert(sizeof(HwSListModeStep) == 16);

/// The memory from which a recording is replayed: a table of steps, and a data area with their entries back to back.
class CHwListModeMemBase
{
public:
    virtual ~CHwListModeMemBase() = default;

    virtual int clearLmMemoryPointers() = 0;
    virtual bool freeLmMemory() = 0;
    virtual bool resetLmSteps() = 0;
    /// An entry that does not fit is dropped, with a complaint on standard error.
    virtual bool defineLmRegisterDataTableEntry(std::uint32_t key, const void* data, std::uint64_t size) = 0;
    virtual bool beginLmStep() = 0;
    virtual bool endLmStep() = 0;
    /// Overwrites the whole memory. False without any.
    virtual bool testLmMemory() = 0;
    virtual void setLmStepCapacity(std::uint64_t steps) = 0;
    virtual const HwSListModeStep* getLmStepTable() = 0;
    virtual const std::uint8_t* getLmDataArea() = 0;
    virtual std::uint64_t getLmStepCount() = 0;
    virtual std::uint64_t getLmStepEntrySize() = 0;
    virtual std::uint64_t getLmStepTableSize() = 0;
};

/// List memory in a block that somebody else owns. Until it is given one, it only counts the steps.
class CHwListModeDynamic : public CHwListModeMemBase
{
public:
    ~CHwListModeDynamic() override;

    /// The block is the step table followed by the data area. False when it is too small for the step capacity.
    /// Another capacity needs the block to be attached again.
    bool attachLmMemory(void* block, std::uint64_t bytes);

    int clearLmMemoryPointers() override;
    bool freeLmMemory() override;
    bool resetLmSteps() override;
    bool defineLmRegisterDataTableEntry(std::uint32_t key, const void* data, std::uint64_t size) override;
    bool beginLmStep() override;
    bool endLmStep() override;
    bool testLmMemory() override;
    void setLmStepCapacity(std::uint64_t steps) override;
    const HwSListModeStep* getLmStepTable() override { return m_stepTable; }
    const std::uint8_t* getLmDataArea() override { return m_dataArea; }
    std::uint64_t getLmStepCount() override { return m_stepCount; }
    std::uint64_t getLmStepEntrySize() override { return sizeof(HwSListModeStep); }
    std::uint64_t getLmStepTableSize() override { return (m_stepCapacity + spareSteps) * sizeof(HwSListModeStep); }
    std::uint64_t getLmEntryCount() const { return m_totalEntries; }

private:
    static constexpr std::uint64_t spareSteps = 3;

    /// Null without a table, and beyond its end.
    HwSListModeStep* currentStep() const;

    HwSListModeStep* m_stepTable = nullptr;
    std::uint8_t* m_dataArea = nullptr;
    std::uint64_t m_stepCapacity = 0;
    std::uint64_t m_stepCount = 0;
    std::uint64_t m_dataOffset = 0;
    std::uint64_t m_stepEntries = 0;
    std::uint64_t m_totalEntries = 0;
    std::mutex m_mutex;
};

} // namespace VqTolm
