/*
 * Answers which boards are present or inactive and what is recorded about them, and enters newly
 * identified boards. Questions about a device board and instance are first turned into a slot by
 * slotOf; the slot then selects a bit in two bit fields and a record in the board table.
 * BoardSlot::count serves as "no slot": the bit functions and getBoardInfo reject it, so an
 * unmapped board reads as absent, not inactive and without information.
 */
#include <hal_common/repository/HwRepositoryBase.h>

#include <dresk/HwDatablockIdent.h>

#include <algorithm>
#include <iterator>

namespace VqTolm {

namespace {

constexpr int bitsPerWord = 32;

// These slots have present bits, but their records are not handed out.
constexpr HwEBguDevice firstHiddenRecord = 192;
// Both ends belong to the hidden range.
constexpr HwEBguDevice lastHiddenRecord = 255;

/// How a board's slot follows from its first one.
enum Placing {
    Single,      ///< The instance plays no part.
    PerInstance, ///< The instances follow each other.
    Alternating, ///< Two boards serve the even and the odd instances.
    OddApart,    ///< The odd instances are at `otherSlot`, but share the record of the first.
    EitherSlot   ///< At `otherSlot` when the first slot is empty.
};

/// Device boards `first` to `last`, whose slots follow each other (with room for four instances, if they have any).
struct BoardMapping
{
    int first;
    int last;
    HwEBguDevice slot;
    Placing placing;
    // If false, slotOf finds no slot for Information, so the board's info is empty although its
    // presence can still be queried.
    bool hasInfo = true;
    // Used by OddApart and EitherSlot; the default is the "no slot" value.
    HwEBguDevice otherSlot = BoardSlot::count;
};

constexpr bool noInfo = false;
constexpr int instancesPerBoard = 4;

// clang-format off
constexpr BoardMapping boardMappings[] = {
    {0, 0, 36, Single}, {1, 1, 24, Alternating}, {2, 3, 28, PerInstance}, {4, 4, 27, OddApart, true, 163},
    {5, 5, 26, OddApart, true, 161}, {6, 6, 0, PerInstance}, {8, 12, 4, PerInstance}, {14, 14, 38, Single},
    {15, 15, 37, OddApart, true, 165}, {16, 18, 40, PerInstance}, {19, 19, 8, PerInstance, noInfo},
    {20, 20, 39, Single}, {21, 21, 56, PerInstance}, {22, 22, 60, Single, noInfo}, {23, 25, 136, PerInstance},
    {26, 26, 64, Single}, {27, 27, 67, Single}, {28, 31, 68, PerInstance}, {32, 32, 84, Single, noInfo},
    {33, 33, 85, Single}, {34, 34, 86, Single, noInfo}, {35, 55, 96, Single}, {56, 56, 119, Single},
    {62, 64, 128, Single}, {65, 66, 176, Single}, {67, 67, 178, Single, noInfo}, {68, 68, 179, EitherSlot, true, 182},
    {69, 70, 180, Single, noInfo}, {71, 71, 152, PerInstance}, {72, 72, 184, Single, noInfo}, {73, 73, 185, Single},
    {74, 74, 158, Single}, {75, 75, 159, PerInstance}, {77, 81, 186, Single}, {82, 82, 191, Single, noInfo},
    {83, 91, 272, Single, noInfo}, {92, 92, 281, Single}, {103, 103, 292, PerInstance}, {104, 104, 294, PerInstance},
    {123, 123, 123, Single, noInfo}, {124, 124, 90, Single, noInfo}, {125, 125, 201, Single, noInfo},
    {126, 126, 66, Single, noInfo},
};
// clang-format on

enum class Purpose { Query, Information };

bool isSlot(int slot)
{
    return slot >= 0 && slot < BoardSlot::count;
}

// Board 10, instance 2 falls into the row {8, 12, 4, PerInstance}: position 2, hence slot 4 + 4 *
// 2 + 2 = 14. Boards without a row, such as 7, give BoardSlot::count.
HwEBguDevice slotOf(IHwRepository& repository, HwEDeviceBoard board, int instance, Purpose purpose)
{
    const int number = static_cast<int>(board);
    const auto* mapping = std::find_if(std::begin(boardMappings), std::end(boardMappings),
                                       [&](const BoardMapping& m) { return number >= m.first && number <= m.last; });
    if (mapping == std::end(boardMappings) || (purpose == Purpose::Information && !mapping->hasInfo))
        return BoardSlot::count;

    const int position = number - mapping->first;
    // Compared with 0 rather than 1 because the remainder of a negative odd number is -1.
    const bool odd = instance % 2 != 0;
    switch (mapping->placing) {
    case Single: return mapping->slot + position;
    case PerInstance:
        // The instance is checked before the sum: for board 2, instance -1 would otherwise give
        // slot 27, which belongs to board 4.
        return isSlot(instance) ? mapping->slot + instancesPerBoard * position + instance : BoardSlot::count;
    case Alternating: return mapping->slot + (odd ? 1 : 0);
    // Board 4, instance 1 is looked up at slot 163 for presence but at slot 27 for its
    // information.
    case OddApart: return odd && purpose == Purpose::Query ? mapping->otherSlot : mapping->slot;
    case EitherSlot: return repository.isBoardPresent(mapping->slot) ? mapping->slot : mapping->otherSlot;
    }
    return BoardSlot::count;
}

// Slot 38 is bit 6 of word 1. The remainder binds tighter than the shift, and the shift tighter
// than the mask.
bool testBit(const std::uint32_t* words, int slot)
{
    return isSlot(slot) && (words[slot / bitsPerWord] >> slot % bitsPerWord & 1U) != 0;
}

// Flips the bit when it differs from the wanted value. The separate isSlot check is essential:
// testBit answers false for a bad slot, so setting one to true would otherwise write outside the
// field.
void setBit(std::uint32_t* words, int slot, bool value)
{
    if (isSlot(slot) && testBit(words, slot) != value)
        words[slot / bitsPerWord] ^= 1U << slot % bitsPerWord;
}

} // namespace

// Hands out pointers into this object's own storage, so the caller must not free them and writes
// through them change the repository directly. Both arguments must be non-null.
HwSBoardRecord* HwRepositoryBase::getBoardTables(std::uint32_t** presentBits, HwSBoardRecord** records)
{
    *presentBits = m_presentBits.data();
    *records = m_boardRecords.data();
    return *records;
}

bool HwRepositoryBase::isBoardPresent(int slot)
{
    return testBit(m_presentBits.data(), slot);
}

bool HwRepositoryBase::isBoardInactive(int slot)
{
    return testBit(m_inactiveBits.data(), slot);
}

void HwRepositoryBase::setBoardPresent(HwEBguDevice slot, bool present)
{
    setBit(m_presentBits.data(), slot, present);
}

void HwRepositoryBase::setBoardInactive(HwEBguDevice slot, bool inactive)
{
    setBit(m_inactiveBits.data(), slot, inactive);
}

bool HwRepositoryBase::isDeviceBoardPresent(HwEDeviceBoard board, int instance)
{
    return isBoardPresent(slotOf(*this, board, instance, Purpose::Query));
}

bool HwRepositoryBase::isDeviceBoardInactive(HwEDeviceBoard board, int instance)
{
    return isBoardInactive(slotOf(*this, board, instance, Purpose::Query));
}

HwSBoardInfo HwRepositoryBase::getBoardInfo(int slot)
{
    if (!isSlot(slot) || (slot >= firstHiddenRecord && slot <= lastHiddenRecord))
        return {};
    const HwSBoardRecord& record = m_boardRecords[slot];
    return {{record.identity[0], record.identity[1], record.identity[2]}, record.variant, record.hardwareCode};
}

HwSBoardInfo HwRepositoryBase::getDeviceBoardInfo(HwEDeviceBoard board, int instance)
{
    if (board != HwEDeviceBoard::IQOP3_RFM)
        return getBoardInfo(slotOf(*this, board, instance, Purpose::Information));

    // The RF module sits on another board and has no record of its own.
    const HwHardwareListEntry entry = m_inventory.entry(InventoryKind::rfModule, instance);
    // A product index of -1 turns into 4294967295 here. The hardware code is given as 0 because
    // the inventory entry supplies none.
    return {{entry.version[0], entry.version[1], entry.version[2]}, static_cast<std::uint32_t>(entry.productIndex), 0};
}

// An exact match of kind and instance wins. Failing that, the object at index kind is returned
// whatever its instance, so callers may get a different instance or null.
IHwRegisteredObject* HwRepositoryBase::getRegisteredObject(std::uint32_t kind, int instance)
{
    for (IHwRegisteredObject* object : m_registeredObjects) {
        if (object && object->getKind() == kind && object->getInstance() == instance)
            return object;
    }
    return kind < m_registeredObjects.size() ? m_registeredObjects[kind] : nullptr;
}

// Marks the board present and active and overwrites its record, returning a reference into the
// table. slot must be a valid index, since the record is accessed without a check.
HwSBoardRecord& HwRepositoryBase::enterIdentifiedBoard(HwEBguDevice slot, const HwDatablockIdent& identity)
{
    setBoardPresent(slot, true);
    setBoardInactive(slot, false);
    const std::uint32_t productIndex = identity.getProductIndex();
    HwSBoardRecord& record = m_boardRecords[slot];
    // The bus slot and word1 are carried over from the old record; the braced value is complete
    // before the assignment overwrites them. Product index 215 becomes identity {1, 2, 15}.
    record = {record.busSlot,
              record.word1,
              {1, productIndex / 100, productIndex % 100},
              identity.getVariant(),
              identity.getHardwareCode(),
              identity.getVariant(),
              identity.getHardwareCode(),
              {1, 1, 1, 1},
              identity.getSerialNumber()};
    return record;
}

} // namespace VqTolm
