#pragma once

#include <cstdint>

namespace VqTolm {

/// One hardware write, or a pause, of a list that the generator replays. Unused payload bytes are zero.
struct HwListModeEntry
{
    enum class Kind : std::uint32_t { SerialBus = 1, FifoWord = 2, Register = 3, Wait = 4, EndOfRecording = 6 };

    struct SerialBusWrite
    {
        std::uint32_t device;
        std::uint32_t subAddress;
        std::uint32_t byteCount;
        std::uint32_t reserved;
        std::uint16_t data[16];
    };

    struct FifoWrite
    {
        std::uint32_t size;
        std::uint32_t commandWord;
    };

    struct RegisterWrite
    {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint8_t value[8];
    };

    struct Pause
    {
        std::int32_t microseconds;
    };

    Kind kind;
    std::uint8_t payload[48];
};
static_assert(sizeof(HwListModeEntry) == 52 && sizeof(HwListModeEntry::SerialBusWrite) == 48);

/// The room of one step, or one list, in the memory that the driver plays from.
constexpr std::uint32_t listModeBlockEntries = 100;
constexpr std::uint64_t listModeBlockBytes = listModeBlockEntries * sizeof(HwListModeEntry);

struct HwSListCopyTarget
{
    HwListModeEntry* destination; ///< One block of `listModeBlockEntries` for each list.
    std::uint32_t maxLists;
    std::uint32_t maxEntries;
};

struct HwSListMemoryLayout
{
    std::uint64_t stepEntrySize;
    std::uint64_t stepTableSize;
    std::uint64_t stepCount;
};

/// Records the bus writer's writes into the list memory, a step from each start to its stop, and plays lists back.
/// An operation that does not apply to the current state does nothing.
class IHwListModeRecorder
{
public:
    virtual ~IHwListModeRecorder() = default;

    /// With a negative `list`, the current step goes on.
    virtual void startRecording(int list) = 0;
    virtual void startPlaying(int list) = 0;
    virtual void pause() = 0;
    virtual bool stop() = 0;
    virtual void reset() = 0;
    virtual void addEntry(const HwListModeEntry* entry) = 0;
    virtual bool allocateListMemory() = 0;
    virtual bool freeListMemory() = 0;
    virtual bool setListMemorySteps(std::uint64_t steps) = 0;
    virtual void clearLists() = 0;
    virtual bool isRecording() = 0;
    /// False when there are too many lists. A list with `maxEntries` entries or more is left out.
    virtual bool copyLists(const HwSListCopyTarget& target) = 0;
    virtual bool getListMemoryLayout(HwSListMemoryLayout& target) = 0;
    /// Of the current list.
    virtual std::int64_t entryCount() = 0;
    virtual std::int64_t listCount() = 0;
};

} // namespace VqTolm
