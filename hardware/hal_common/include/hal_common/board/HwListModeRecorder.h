#pragma once

#include <hal_common/board/CHwListModeDynamic.h>
#include <hal_common/board/IHwListModeRecorder.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace VqTolm {

/// Plays serial-bus writes, on the bus of hardware layer 0, and waits.
class HwListModeClassicExecuter
{
public:
    /// False for an entry that it cannot play.
    static bool execute(const HwListModeEntry& entry);
};

enum class HwListModeRecorderState {
    ListModeIdle,
    ListModeRecording,
    ListModePlaying,
    ListModePausePlaying,
    ListModePauseRecording
};

/// Entries may be added from any thread; everything else belongs to the one that controls list mode.
template <typename Entry, typename Executer>
class HwListModeRecorder : public IHwListModeRecorder
{
public:
    using List = std::vector<Entry>;

    /// The lists are for playing only. What is recorded goes to the list memory.
    explicit HwListModeRecorder(std::vector<List> lists = {List()}) : m_lists(std::move(lists)) {}
    ~HwListModeRecorder() override { m_memory.freeLmMemory(); }

    CHwListModeDynamic& listMemory() { return m_memory; }
    HwListModeRecorderState state() const { return m_state; }

    void startRecording(int list) override
    {
        if (list >= 0)
            m_currentList = 0;
        if (m_state != State::ListModeIdle && m_state != State::ListModePauseRecording)
            return;
        if (list >= 0)
            m_memory.beginLmStep();
        m_state = State::ListModeRecording;
    }

    void startPlaying(int list) override
    {
        if (list >= 0 && list < listCount()) {
            m_currentList = static_cast<std::size_t>(list);
            for (const Entry& entry : m_lists[m_currentList])
                Executer::execute(entry);
        }
        if (m_state == State::ListModeIdle || m_state == State::ListModePausePlaying)
            m_state = State::ListModePlaying;
    }

    void pause() override
    {
        if (m_state == State::ListModeRecording)
            m_state = State::ListModePauseRecording;
        else if (m_state == State::ListModePlaying)
            m_state = State::ListModePausePlaying;
    }

    bool stop() override
    {
        const Entry end{Entry::Kind::EndOfRecording, {}};
        addEntry(&end);
        m_state = State::ListModeIdle;
        m_memory.endLmStep();
        return true;
    }

    void reset() override
    {
        if (m_state != State::ListModeIdle)
            return;
        m_memory.resetLmSteps();
        freeListMemory();
        clearLists();
    }

    void addEntry(const HwListModeEntry* entry) override
    {
        if (isRecording())
            m_memory.defineLmRegisterDataTableEntry(static_cast<std::uint32_t>(entry->kind), entry->payload,
                                                    sizeof entry->payload);
    }

    bool allocateListMemory() override { return m_memory.clearLmMemoryPointers() == 1; }
    bool freeListMemory() override { return m_memory.freeLmMemory(); }

    bool setListMemorySteps(std::uint64_t steps) override
    {
        m_memory.setLmStepCapacity(steps);
        return true;
    }

    void clearLists() override { m_lists.clear(); }
    bool isRecording() override { return m_state == State::ListModeRecording; }

    bool copyLists(const HwSListCopyTarget& target) override
    {
        if (m_lists.size() > target.maxLists)
            return false;
        HwListModeEntry* block = target.destination;
        for (const List& list : m_lists) {
            if (list.size() < target.maxEntries && list.size() <= listModeBlockEntries)
                std::copy(list.begin(), list.end(), block);
            block += listModeBlockEntries;
        }
        return true;
    }

    bool getListMemoryLayout(HwSListMemoryLayout& target) override
    {
        target = {m_memory.getLmStepEntrySize(), m_memory.getLmStepTableSize(), m_memory.getLmStepCount()};
        return true;
    }

    std::int64_t entryCount() override
    {
        return m_currentList < m_lists.size() ? static_cast<std::int64_t>(m_lists[m_currentList].size()) : 0;
    }

    std::int64_t listCount() override { return static_cast<std::int64_t>(m_lists.size()); }

private:
    using State = HwListModeRecorderState;

    std::vector<List> m_lists;
    std::size_t m_currentList = 0;
    std::atomic<State> m_state{State::ListModeIdle};
    CHwListModeDynamic m_memory;
};

using HwClassicListModeRecorder = HwListModeRecorder<HwListModeEntry, HwListModeClassicExecuter>;

} // namespace VqTolm
