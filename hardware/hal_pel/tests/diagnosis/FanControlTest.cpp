#include "support/BoardFixture.h"

#include "diagnosis/HwFanControl.h"

#include <testing/Wait.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Mux = Bench::VirtualDiagnosis::Multiplexer;
using Write = Bench::RegisterWrite;
using testing::ElementsAre;

constexpr std::uint32_t speedRegister = 0x3000;
constexpr std::uint32_t controlRegister = 0x3008;

class FanControl : public BoardFixture
{
protected:
    void start(const Properties& properties = {})
    {
        fans.emplace(&startOnBoard({BoardSlot::interfaceBoard, BoardSlot::downConverter}, properties), "Fans",
                     std::chrono::milliseconds(0));
        ASSERT_TRUE(fans->start());
    }

    void setDownConverterTemperature(double celsius)
    {
        board.diagnosis().setVoltage(Mux::DownConverter, 9, (celsius + 10) / 100 / 1.216);
    }

    /// The speeds of a round that began after this call.
    std::uint32_t nextSpeeds()
    {
        board.clearLogs();
        EXPECT_TRUE(waitUntil([this] { return board.registers().writesTo(speedRegister).size() >= 2; }));
        return board.registers().value(speedRegister);
    }

    std::optional<HwFanControl> fans;
};

TEST_F(FanControl, TheModulesFanFollowsTheHottestPointWithHysteresis)
{
    board.diagnosis().setVoltage(Mux::InterfaceBoard, 34, 0.9 / 1.225);
    start();
    for (const auto& [celsius, count] :
         {std::pair{60.0, 107U}, {80.0, 127U}, {39.5, 40U}, {38.9, 0U}, {39.5, 0U}, {40.5, 40U}}) {
        setDownConverterTemperature(celsius);
        EXPECT_EQ(nextSpeeds(), 0x7F0028 | count << 8) << celsius;
    }
    EXPECT_NEAR(fans->getDetectorTemp(), 90.0, 0.1);
}

TEST_F(FanControl, ALargeMaximumDoesNotWrapTheSpeed)
{
    setDownConverterTemperature(80.0);
    start({{"KernelMisc", "MaxFanSpeed", "7680"}});
    EXPECT_EQ(nextSpeeds(), 0xFFFF28U);
}

TEST_F(FanControl, AStuckConverterLeavesTheFansRunning)
{
    setDownConverterTemperature(60.0);
    fans.emplace(&startOnBoard({BoardSlot::downConverter}), "Fans", std::chrono::milliseconds(0));
    ASSERT_TRUE(fans->start());
    EXPECT_EQ(nextSpeeds(), 0x7F6B28U);
    board.diagnosis().setStuck(true);
    EXPECT_EQ(nextSpeeds(), 0x7F6B28U);
}

TEST_F(FanControl, ItStartsAtTheLowestSpeedAndEndsWithoutWaitingForItsPause)
{
    fans.emplace(&startOnBoard(), "Fans", std::chrono::hours(24));
    ASSERT_TRUE(fans->start());
    fans.reset();
    EXPECT_THAT(board.registers().writes(), ElementsAre(Write{controlRegister, 0x55}, Write{speedRegister, 0x282828},
                                                        Write{controlRegister, 0x555}, Write{controlRegister, 0x55}));
}

} // namespace
} // namespace VqTolm
