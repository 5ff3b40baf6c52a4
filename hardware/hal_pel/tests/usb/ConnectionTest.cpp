/*
 * Checks what the application hears when a virtual multiplier is plugged in, pulled out, damaged
 * or silenced, and whether the layer's datablocks and board records agree with it. A test prepares
 * the multiplier through a profile, an EEPROM image or a fault, registers the callback, and takes
 * the reports in order through the fixture. Profile and image are set before plugging, because the
 * description is built from what is read during the connection. Other tests use the layer from
 * inside the callback, from a second thread and across restarts.
 */
#include "LinkFixture.h"

#include <dresk/CommonDatablockAccess.h>

#include <atomic>
#include <cmath>
#include <future>
#include <random>

using namespace VqTolm;
using namespace VqTolm::Bench;
using testing::ElementsAre;

namespace {

constexpr std::uint32_t dacTableId = 20055;

class ConnectionTest : public Testing::LinkFixture
{
protected:
    // The caller owns the object. It is null when the layer has no such block, as after a removal.
    // An object can also come without a usable block, so getBlockCount() is checked before rows
    // are asked for.
    static std::unique_ptr<CommonDatablockAccess> openBlock(std::uint32_t id)
    {
        return std::unique_ptr<CommonDatablockAccess>(
            repository().createCommonDatablockAccess(id, HwEDeviceBoard::ORV, 0));
    }

    /// What the application is told of a multiplier with this configuration.
    Call describe(const std::function<void(MultiplierConfiguration&)>& change, std::uint32_t switchPosition = 1)
    {
        // Without the tuning DAC, the configuration block is what decides the result. The preset
        // has to hold a configuration, as it is dereferenced here. The closing unplug() also takes
        // the removal report, so calls can follow one another without a leftover report between
        // them.
        MultiplierProfile profile = presetProfile(MultiplierPreset::tuningDac);
        profile.tuningDac.reset();
        profile.switchPosition = switchPosition;
        change(*profile.configuration);
        multiplier.setProfile(profile);
        const Call call = plug();
        unplug();
        return call;
    }
};

TEST_F(ConnectionTest, APluggedInMultiplierIsReportedBeforeRegistrationReturns)
{
    // Plugged in directly, since plug() would wait for a report that cannot come before a callback
    // is registered. The check below does not wait either, so it fails if registration returns
    // before the report is made.
    multiplier.plug();
    registerCallback();

    ASSERT_EQ(changes().size(), 1u);
    const auto [info, name, function] = changes().front();
    EXPECT_EQ(function, 0);
    EXPECT_EQ(name, "4100.110/02");
    EXPECT_EQ(info.connected, 1u);
    EXPECT_STREQ(info.model, "ORV-110E");
    EXPECT_EQ(info.levelControlType, 3u);
    EXPECT_STREQ(info.serialNumber, "100110");
    EXPECT_STREQ(info.productIndex, "01.02");
    EXPECT_STREQ(info.firmwareVersion, "FW_3.18");
    EXPECT_STREQ(info.bootloaderVersion, "BL_1.4");
    EXPECT_EQ(info.multiplier, 6);
    // The limits are output frequencies divided by the factor: 110 GHz / 6 is about 18.33 GHz, and
    // 12.5 GHz at the input means 75 GHz at the output.
    EXPECT_EQ(info.minInputFrequency, 12.5e9);
    EXPECT_EQ(info.maxInputFrequency, 110e9 / 6);
    EXPECT_EQ(info.inputPower, 7.0);
    EXPECT_EQ(info.maxInputPower, 10.0);
    EXPECT_EQ(info.minOutputPowerOffset, -32.0);
    EXPECT_EQ(info.maxOutputPowerOffset, 8.0);
    EXPECT_EQ(info.minSweepTime, 0.5);
    EXPECT_EQ(info.dacMaximum, 65535.0);

    EXPECT_TRUE(repository().isBoardPresent(123));
    const HwSBoardRecord& record = repository().getBoardRecordTable()[123];
    EXPECT_THAT(record.identity, ElementsAre(1, 1, 2));
    EXPECT_EQ(record.variant, 2u);
    EXPECT_EQ(record.serialNumber, 100110u);

    std::vector<float> topLevels;
    openBlock(dacTableId)->getColumn(20, topLevels, 0);
    ASSERT_EQ(topLevels.size(), 71u);
    EXPECT_FLOAT_EQ(topLevels.back(), 11.5f);
}

TEST_F(ConnectionTest, RemovalClearsTheDescriptionButKeepsTheNameAndTheDriveLevel)
{
    registerCallback();
    // With nothing plugged in, registration itself makes no call, so the first report is the one
    // from plug().
    EXPECT_TRUE(functions().empty());
    plug();
    const auto [info, name, function] = unplug();

    EXPECT_EQ(name, "4100.110/02");
    EXPECT_EQ(info.connected, 0u);
    EXPECT_EQ(info.levelControlType, 0u);
    EXPECT_STREQ(info.model, "");
    EXPECT_EQ(info.maxInputFrequency, 0.0);
    EXPECT_EQ(info.inputPower, 7.0);
    EXPECT_EQ(info.multiplier, 1);
    EXPECT_FALSE(openBlock(dacTableId));
}

TEST_F(ConnectionTest, ModelOptionAndSwitchDecideTheLevelControl)
{
    // With an accepted option, letter and switch choose the type: E gives 1 at switch 0 and 3 at
    // switch 1, and M gives 2 at switch 0. An option that is a dash, has no letter or names
    // another number than the model, like 90E for ORV12, leaves the plain model, type 1 and a DAC
    // maximum of 0. So does the model XYZ12. The last row shows the text being cut to 19
    // characters.
    const struct
    {
        const char* model;
        const char* option;
        std::uint32_t switchPosition;
        const char* shownModel;
        std::uint32_t type;
        double dacMaximum;
    } cases[] = {
        {"ORV110", "110E", 0, "ORV-110E", 1, 65535.0},
        {"ORV12", "12M", 0, "ORV-12M", 2, 65535.0},
        {"ORV12", "-", 1, "ORV12", 1, 0.0},
        {"ORV12", "12", 1, "ORV12", 1, 0.0},
        {"ORV12", "90E", 1, "ORV12", 1, 0.0},
        {"XYZ12", "12E", 1, "XYZ12", 1, 0.0},
        {"ORV12", "12E-with-a-very-long-tail", 1, "ORV-12E-with-a-very", 3, 65535.0},
    };
    registerCallback();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.model) + " " + row.option);
        const auto change = [&](MultiplierConfiguration& configuration) {
            configuration.model = row.model;
            configuration.option = row.option;
        };
        const SOlOrvInfo info = describe(change, row.switchPosition).info;
        EXPECT_STREQ(info.model, row.shownModel);
        EXPECT_EQ(info.levelControlType, row.type);
        EXPECT_EQ(info.dacMaximum, row.dacMaximum);
    }

    // Texts of 300 characters must not overrun the report: the name is cut to 23 characters and
    // the product index to 9.
    const Call call = describe([](auto& block) { block.partNumber = block.productIndex = std::string(300, '7'); });
    EXPECT_EQ(call.name, std::string(23, '7'));
    EXPECT_STREQ(call.info.productIndex, "777777777");
}

TEST_F(ConnectionTest, WithoutAUsableConfigurationTheDefaultsApply)
{
    registerCallback();
    // A braced list is evaluated from left to right, so the five plug and unplug pairs run one
    // after the other. One bad value is enough to discard the whole configuration, including its
    // good fields.
    std::vector<Call> calls = {describe([](auto& block) { block.factor = 0; }),
                               describe([](auto& block) { block.factor = -6; }),
                               describe([](auto& block) { block.maxOutputFrequency = INFINITY; }),
                               describe([](auto& block) { block.minOutputFrequency = NAN; }),
                               describe([](auto& block) { block.inputPower = NAN; })};
    multiplier.setProfile(presetProfile(MultiplierPreset::unprogrammed));
    calls.push_back(plug());

    for (const auto& [info, name, function] : calls) {
        EXPECT_EQ(name, "000/000");
        EXPECT_EQ(info.connected, 1u);
        EXPECT_STREQ(info.model, "ORV_XXX");
        EXPECT_EQ(info.levelControlType, 1u);
        EXPECT_EQ(info.multiplier, 25);
        EXPECT_THAT((std::vector{info.minInputFrequency, info.maxInputFrequency, info.inputPower, info.maxInputPower,
                                 info.minOutputPowerOffset, info.maxOutputPowerOffset, info.minSweepTime}),
                    ElementsAre(0.0, 22e9, 0.0, 1.0, -25.0, -5.0, 0.8));
    }
}

TEST_F(ConnectionTest, ARefusedIdentityIsReportedAsNotConnected)
{
    MultiplierProfile stranger = presetProfile(MultiplierPreset::fixedLevel);
    stranger.identityName = "orv";
    // The result tells the reasons apart: -1 for a memory that is all 0x00 or all 0xFF, -2 for a
    // well-formed image with another identity name.
    const std::pair<Bytes, int> cases[] = {
        {Bytes(4096, 0x00), -1}, {Bytes(4096, 0xFF), -1}, {eepromImage(stranger), -2}};

    registerCallback();
    for (const auto& [image, result] : cases) {
        multiplier.setEeprom(image);
        // The report still carries the function code of a connection, which plug() checks; the
        // refusal shows in info.connected.
        EXPECT_EQ(plug().info.connected, 0u);
        EXPECT_EQ(repository().connectUsbOrv(), result);
        EXPECT_FALSE(repository().isBoardPresent(123));
        EXPECT_FALSE(openBlock(2));
        unplug();
    }
}

TEST_F(ConnectionTest, ASilentMultiplierIsRefusedAndWorksAfterTheNextPlugging)
{
    multiplier.setFault(MultiplierFault::silent);
    registerCallback();
    EXPECT_EQ(plug().info.connected, 0u);
    unplug();

    // The fault is lifted only after the removal, so the recovery has to come from a new
    // connection and not from a retry of the old one.
    multiplier.setFault(MultiplierFault::none);
    EXPECT_STREQ(plug().info.model, "ORV-110E");
}

TEST_F(ConnectionTest, FallingSilentInsideTheConfigurationBlockEndsInTheDefaults)
{
    // The switch, three reads of the identity, then the block's first word, its header and its first 256 bytes.
    multiplier.setFault(MultiplierFault::silent, 7);
    registerCallback();
    const SOlOrvInfo info = plug().info;
    // The identity had been accepted by then, so the model is the default one and not empty.
    // Nothing is taken from the half-read block.
    EXPECT_STREQ(info.model, "ORV_XXX");
    EXPECT_STREQ(info.firmwareVersion, "FW_0.0");
}

TEST_F(ConnectionTest, ADamagedEepromNeverGivesAWrongDescription)
{
    const Bytes image = eepromImage(presetProfile(MultiplierPreset::fixedLevel));
    // The fixed seed gives the same places and the same damage in each run, so a failure can be
    // repeated.
    std::mt19937 random(4);
    registerCallback();

    // Every byte of the first two headers and of the identity's size word, then bytes anywhere.
    std::vector<std::size_t> places = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 44, 45, 46, 47, 48, 49, 50, 51};
    while (places.size() < 60)
        places.push_back(random() % image.size());
    for (const std::size_t place : places) {
        SCOPED_TRACE(place);
        Bytes damaged = image;
        // The mask lies between 1 and 255 and is never 0, so the byte is certain to change.
        damaged[place] ^= static_cast<std::uint8_t>(1 + random() % 255);
        multiplier.setEeprom(damaged);

        const SOlOrvInfo info = plug().info;
        // Model and frequency are compared as a pair, so a mixture such as ORV75 with the default
        // 22 GHz fails. Allowed are a refusal, the full defaults and the undamaged description.
        EXPECT_THAT(
            std::make_pair(std::string(info.model), info.maxInputFrequency),
            testing::AnyOf(testing::Pair("", 0.0), testing::Pair("ORV_XXX", 22e9), testing::Pair("ORV75", 12.5e9)));
        unplug();
    }
}

TEST_F(ConnectionTest, ATableWhoseDamageEscapesTheWordSumIsNotHandedOut)
{
    // Two words of the last level change places, which only the CRC notices.
    Bytes image = eepromImage(presetProfile(MultiplierPreset::tuningDac));
    // Swaps the 16-bit words at end - 8 and end - 6 and leaves the last four bytes alone: A B C D
    // becomes C D A B. A sum does not depend on the order of its words, so it stays the same.
    std::rotate(image.end() - 8, image.end() - 6, image.end() - 4);
    multiplier.setEeprom(image);
    registerCallback();

    EXPECT_STREQ(plug().info.model, "ORV-110E");
    // The object itself is still given here; the rejected table shows in the block count.
    EXPECT_LT(openBlock(dacTableId)->getBlockCount(), 1);
}

TEST_F(ConnectionTest, AnInterruptOrAReconnectChangesNothingWhileTheMultiplierStays)
{
    registerCallback();
    plug();
    multiplier.clearRecords();

    multiplier.setSwitchPosition(0);
    EXPECT_EQ(link().reconnect(), 0);
    EXPECT_EQ(link().readSwitchPosition(0), 0u);
    unplug();
    // The one request is the switch read, so reconnect() sent nothing. The two changes are those
    // of plug() and unplug().
    EXPECT_EQ(multiplier.requests().size(), 1u);
    EXPECT_EQ(changes().size(), 2u);
}

TEST_F(ConnectionTest, TheCallbackMayCallBackInFromItsOwnThreadAndFromAnother)
{
    std::atomic<int> tablesFound = 0;
    insideCallback = [&](const Call& call) {
        const auto useLayer = [&] {
            EXPECT_EQ(link().readSwitchPosition(0), call.function == OrvFunction::removed ? 0u : 1u);
            link().reconnect();
            tablesFound += openBlock(dacTableId) != nullptr;
        };
        useLayer();
        // get() keeps the callback open until the other thread is done. If the layer held a lock
        // during the callback that this thread needs, the two would wait for each other.
        std::async(std::launch::async, useLayer).get();
    };
    multiplier.plug();
    registerCallback();
    EXPECT_STREQ(nextChange().info.model, "ORV-110E");
    unplug();
    // Both threads find the table on arrival and neither finds it on removal, which makes 2. The
    // count is complete because the fixture logs a call only after insideCallback has returned.
    EXPECT_EQ(tablesFound, 2);
}

TEST_F(ConnectionTest, PluggingManyTimesAlsoDuringTheEepromReadWhileAnotherThreadUsesTheLink)
{
    registerCallback();
    plug();
    // No other thread uses the link yet, so this is what one undisturbed connection needs, and the
    // loop below can break off at each of its requests.
    const std::size_t requestsPerConnection = multiplier.requests().size();
    unplug();

    std::atomic<bool> done = false;
    auto reader = std::async(std::launch::async, [&] {
        while (!done) {
            // Getting no block is a valid answer while the multiplier comes and goes, but a block
            // that is given must be whole.
            if (const auto block = openBlock(dacTableId); block && block->getBlockCount() > 0) {
                EXPECT_EQ(block->getRowCount(0), 71);
            }
            std::this_thread::yield();
        }
    });
    // A shared_ptr calls its deleter even for a null pointer. Being declared after the reader, it
    // is destroyed first and ends the loop before the future's destructor waits for the thread.
    // Without it, a failing ASSERT would leave the test hanging.
    const std::shared_ptr<void> endReader(nullptr, [&](void*) { done = true; });

    for (std::size_t served = 0; served < requestsPerConnection; ++served) {
        SCOPED_TRACE(served);
        multiplier.setFault(MultiplierFault::unplug, served);
        plug();
        // The multiplier pulls itself out here, so the removal is awaited directly; unplug() would
        // act on the socket as well.
        ASSERT_EQ(nextChange().function, OrvFunction::removed);
    }

    // Back so fast that the layer finds a device there whenever it looks.
    plug();
    for (int cycle = 0; cycle < 20; ++cycle) {
        multiplier.unplug();
        multiplier.plug();
        // The device being back must not hide the change: each cycle owes a removal first and then
        // an arrival.
        ASSERT_EQ(nextChange().function, OrvFunction::removed);
        ASSERT_STREQ(nextChange().info.model, "ORV-110E");
    }
}

TEST_F(ConnectionTest, TheLayerStartsAgainAfterAnExitAtAnyMoment)
{
    multiplier.plug();
    for (int round = 0; round < 3; ++round) {
        registerCallback();
        EXPECT_STREQ(nextChange().info.model, "ORV-110E");
        stopLayer();
        ASSERT_TRUE(Testing::waitUntil([this] { return !multiplier.hasHost(); }));
        startLayer();
        // Starting the layer does not connect by itself: the table is missing, although the
        // multiplier is still plugged in, until the callback is registered.
        EXPECT_FALSE(openBlock(dacTableId));
    }

    // While an arrival waits for a reply on the notification thread.
    multiplier.unplug();
    registerCallback();
    multiplier.clearRecords();
    multiplier.setFault(MultiplierFault::silent, 12);
    multiplier.plug();
    // More than 12 requests means that the thirteenth, the first to get no reply, has arrived, so
    // stopLayer() meets a connection that is still waiting.
    ASSERT_TRUE(Testing::waitUntil([this] { return multiplier.requests().size() > 12; }));
    stopLayer();

    multiplier.setFault(MultiplierFault::none);
    startLayer();
    registerCallback();
    // Looks at the newest report, so it does not matter whether the interrupted connection left
    // one of its own.
    EXPECT_STREQ(changes().back().info.model, "ORV-110E");
}

} // namespace
