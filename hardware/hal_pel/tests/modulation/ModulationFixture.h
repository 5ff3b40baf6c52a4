/*
 * Lends each test one modulation object on a started board and turns the board's write log into
 * address and value pairs. Tests call preset to fill registers without logging a write, and
 * takeWrites to consume the log.
 */
#pragma once

#include "support/BoardFixture.h"

#include <hal_common/modulation/IHwPelMod.h>

namespace VqTolm::Testing {

class ModulationFixture : public BoardFixture
{
protected:
    /// Addresses and values on the modulation board.
    using Words = std::vector<std::pair<unsigned, unsigned>>;

    ModulationFixture() : mod(*startOnBoard().createHwPelMod()) {}
    // The object goes back here, while the base fixture and its repository still exist.
    ~ModulationFixture() override { repository().destroyHwPelMod(&mod); }

    /// What was written since the last call.
    Words takeWrites()
    {
        Words words;
        for (const Bench::SlotWrite& write : board.fifo().writes()) {
            EXPECT_EQ(write.slot, 3U);
            words.emplace_back(write.address, write.value);
        }
        board.clearLogs();
        return words;
    }

    void preset(const Words& words)
    {
        for (const auto& [address, value] : words)
            board.fifo().setValue(3, address, static_cast<std::uint16_t>(value));
    }

    IHwPelMod& mod;
};

} // namespace VqTolm::Testing
