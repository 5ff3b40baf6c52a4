#pragma once

#include "support/HalFixture.h"

#include <bench/VirtualBoard.h>
#include <hal_common/board/IHwHardwareAccess.h>

namespace VqTolm::Testing {

/// The hardware layer on the virtual interface board, with simulation off.
///
/// A derived fixture that attaches members of its own to the board calls stopLayer() in its destructor.
class BoardFixture : public HalFixture
{
protected:
    ~BoardFixture() override { stopLayer(); }

    /// Runs the minimum bring-up, enters the boards as if they had been identified, and clears the board's logs.
    IHwRepository& startOnBoard(std::initializer_list<HwEBguDevice> boardSlots = {}, const Properties& properties = {})
    {
        startLayerOnBoard(HwHalStateMinimumHardware, properties);
        std::uint32_t* presentBits = nullptr;
        HwSBoardRecord* records = nullptr;
        repository().getBoardTables(&presentBits, &records);
        for (const HwEBguDevice slot : boardSlots)
            presentBits[slot / 32] |= 1u << slot % 32;
        board.clearLogs();
        return repository();
    }

    static IHwHardwareAccess& window() { return *repository().getHwHardwareAccess(0); }

    Bench::VirtualBoard board;
};

} // namespace VqTolm::Testing
