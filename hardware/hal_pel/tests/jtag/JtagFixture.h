/*
 * Starts a board, hands tests its first JTAG controller and builds a chain for the interface
 * board. startController turns on full protocol logging and then empties the board's logs, so what
 * writesTo later returns for an offset was caused by the test itself.
 */
#pragma once

#include "support/BoardFixture.h"

#include <dresk/HwDebug.h>
#include <hal_common/jtag/HwJtagChain.h>
#include <hal_common/jtag/HwJtagInterface.h>
#include <testing/TraceRecorder.h>

namespace VqTolm::Testing {

class JtagFixture : public BoardFixture
{
protected:
    using Chain = Bench::VirtualJtagChain;
    using Values = std::vector<std::uint32_t>;

    static constexpr HwEJtagDevice ownChain{21};

    HwJtagInterface& startController(const Properties& properties = {})
    {
        HwJtagInterface& controller = *startOnBoard({}, properties).getJtagController(0);
        HwDebug::setDebugLevel(HwObject::HwProtocolLevelInfo);
        HwDebug::setDebugMask(HwObject::HwProtocolTypeAllTypes);
        board.clearLogs();
        return controller;
    }

    static std::unique_ptr<HwJtagChain> interfaceBoardChain()
    {
        std::unique_ptr<HwJtagChain> chain(repository().createHwJtagChain());
        // EXPECT_EQ does not abort, so a failed createChain marks the test failed and the chain is
        // still handed back.
        EXPECT_EQ(chain->createChain(BoardSlot::interfaceBoard, ownChain), 0);
        return chain;
    }

    Values writesTo(std::uint32_t offset) { return board.registers().writesTo(offset); }
};

} // namespace VqTolm::Testing
