#pragma once

#include <common/Numbers.h>
#include <dresk/shapes/HwDatablockTemplate.h>
#include <hal/HwEnumerations.h>
#include <hal/IHwVariantEeprom.h>

#include <memory>

// What the typed accessors of the boards' datablocks share.

namespace VqTolm {

constexpr std::uint32_t pelFamily = 4;

/// Of the repository of layer 0; without one there is no family and no board.
std::uint32_t currentDeviceFamily();
bool isBoardFitted(HwEDeviceBoard board, HwEDeviceInstance instance);

/// The board's store from the cache. Null, with a trace in the name of the operation, when there is none.
IHwVariantEeprom* findStoreFor(const char* className, const char* operation, HwEDeviceBoard board,
                               HwEDeviceInstance instance);

/// False unless the chip holds the block afterwards. The store signals why it does not.
[[nodiscard]] bool writeBoardBlock(IHwVariantEeprom& store, std::unique_ptr<HwDatablock> block);
/// False when the chip did not take the change. A block that is not there counts as removed.
[[nodiscard]] bool removeBoardBlock(IHwVariantEeprom& store, std::uint32_t id);

/// Returns 1, the result of an operation that refuses the id.
int signalInvalidDatablock(HwEVariantEDresk id);

/// An accessor's own copy of one block of a board.
template <typename Block>
class HwBoardBlock
{
public:
    template <typename... Arguments>
    explicit HwBoardBlock(Arguments... arguments) : m_block(arguments...)
    {}

    /// A block that the store lacks stays as it was made. One with a wrong checksum is taken, but not found.
    void load(IHwVariantEeprom& store)
    {
        if (const HwDatablock* stored = store.getDatablock(m_block.getId(), &m_found)) {
            m_block.setData(stored);
            m_loaded = true;
        }
    }

    bool isLoaded() const { return m_loaded; }
    bool isFound() const { return m_found; }

    const Block& read(bool& found) const
    {
        found = m_found;
        return m_block;
    }

    Block& block() { return m_block; }

private:
    Block m_block;
    bool m_loaded = false;
    bool m_found = false;
};

/// A table of 32-bit integers that are delivered multiplied by a factor.
template <unsigned Rows, unsigned Columns>
class HwBoardTable : public HwBoardBlock<HwDatablockTemplate<MiscData<std::int32_t, Rows, Columns>>>
{
public:
    HwBoardTable(const char* name, std::uint32_t id, double factor)
        : HwBoardTable::HwBoardBlock(name, id, 0u, factor, Rows, Columns, true)
    {}

    static bool holds(int row, int column)
    {
        return static_cast<unsigned>(row) < Rows && static_cast<unsigned>(column) < Columns;
    }

    /// 0 outside the table.
    double value(int row, int column, bool& found) const
    {
        return this->read(found).getCalValue(static_cast<unsigned>(row), static_cast<unsigned>(column));
    }

    int truncatedValue(int row, int column, bool& found) const { return toInteger<int>(value(row, column, found)); }
    unsigned usedRows(bool& found) const { return this->read(found).getRowCount(); }

    /// Writes the whole table with one value changed, which is given without the factor. A position outside the table
    /// changes none. False, with this copy as it was, when the chip does not hold the value afterwards.
    bool write(IHwVariantEeprom& store, std::int32_t value, int row, int column)
    {
        auto changed = this->block();
        if (holds(row, column)) {
            // The table may have been stored with fewer cells than it can have.
            const std::size_t cell = static_cast<unsigned>(row) * Columns + static_cast<unsigned>(column);
            if (!fitsIn(changed.getImageLength(), firstCellOffset + cell * sizeof(value), sizeof(value)))
                return false;
            changed.setCalValue(value, static_cast<unsigned>(row), static_cast<unsigned>(column));
        }
        if (!writeBoardBlock(store, std::make_unique<HwDatablock>(changed)))
            return false;
        this->block().setData(&changed);
        return true;
    }

private:
    /// Behind the header and the two counts.
    static constexpr std::size_t firstCellOffset = sizeof(HwSDatablockHeader) + 2 * sizeof(std::uint32_t);
};

/// For an accessor's constructor. False when the board has no store.
template <typename... Blocks>
bool loadBoardBlocks(const char* className, HwEDeviceBoard board, HwEDeviceInstance instance, Blocks&... blocks)
{
    IHwVariantEeprom* store = findStoreFor(className, className, board, instance);
    if (store)
        (blocks.load(*store), ...);
    return store != nullptr;
}

} // namespace VqTolm
