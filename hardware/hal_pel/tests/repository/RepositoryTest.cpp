/*
 * Exercises the hardware repository from start to exit: which boards a simulated device has, how
 * states change, and how boards, labels, error texts and variant stores are looked up. Most tests
 * start a layer through the fixture, in full or just to the initial state, and then question it
 * through IHwRepository. A test that starts several layers stops each before the next, because the
 * error manager, the state machine and the repository are shared by the whole process.
 */
#include "support/HalFixture.h"

#include <common/Bytes.h>
#include <dresk/DatablockTypes.h>
#include <hal_common/repository/CHwHalStateMachine.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/PirrelTestSaver.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Repository = HalFixture;
using testing::ElementsAre;

/// A pointer to a virtual function holds the function's offset in the table, plus one.
template <typename Operation>
std::size_t positionOf(Operation operation)
{
    // With 8-byte pointers, the seventh function is stored as 49, and (49 - 1) / 8 gives position
    // 6.
    return (readField<std::size_t>(&operation, sizeof(operation), 0) - 1) / sizeof(void*);
}

HwEHalState layerState()
{
    return CHwHalStateMachine::createHalStateMachineAccess()->getHalState();
}

std::vector<int> presentBoards(IHwRepository& repository)
{
    std::vector<int> slotNumbers;
    for (int slot = 0; slot < BoardSlot::count; ++slot) {
        if (repository.isBoardPresent(slot))
            slotNumbers.push_back(slot);
        // In these simulated set-ups both queries give the same answer for each slot, so every
        // caller of this helper checks that as well.
        EXPECT_EQ(repository.isBoardInactive(slot), repository.isBoardPresent(slot)) << slot;
    }
    return slotNumbers;
}

// Callers reach a virtual function by its position in the table. Inserting, removing or reordering
// one shifts those behind it and breaks binaries built against the earlier layout, so the sampled
// positions are spread over the interface.
TEST(RepositoryInterface, OperationsKeepTheirPositions)
{
    EXPECT_EQ(positionOf(&IHwRepository::getDeviceFamily), 6u);
    EXPECT_EQ(positionOf(&IHwRepository::initServiceExt), 71u);
    EXPECT_EQ(positionOf(&IHwRepository::getHwVariantEeprom), 194u);
    EXPECT_EQ(positionOf(&IHwRepository::createCommonDatablockAccess), 322u);
    EXPECT_EQ(positionOf(&IHwRepository::getDatablockProvider), 351u);
    EXPECT_EQ(positionOf(&IHwRepository::getAfterLoadObject), 357u);
    EXPECT_EQ(positionOf(&IHwRepository::getOrvIfc), 364u);
    EXPECT_EQ(positionOf(&IHwRepository::xchgHwCommonInfo), 371u);
}

TEST_F(Repository, ShippedConfigurationSimulatesTheNeededBoardsWithoutABox)
{
    IHwRepository& layer = startLayer();

    EXPECT_TRUE(desktop.boxes().empty());
    EXPECT_TRUE(layer.isSimulation());
    EXPECT_EQ(layerState(), HwHalStateFullHardware);
    EXPECT_EQ(layer.getDeviceFamily(), 4u);
    EXPECT_EQ(layer.getModelName(), "PEL100A");
    EXPECT_THAT(presentBoards(layer), ElementsAre(96, 97, 98, 103, 104, 105, 107, 115));
    EXPECT_EQ(layer.getBoardRecordTable()[96].busSlot, 0u);
    EXPECT_EQ(layer.getBoardRecordTable()[104].busSlot, 8u);
    // Bus slots are not simply the board slot minus 96: that holds for 96 and 104, but 115 has 16
    // and not 19.
    EXPECT_EQ(layer.getBoardRecordTable()[115].busSlot, 16u);
    std::uint32_t paths = 0;
    // Counts that are not wanted may be passed as null.
    layer.getHwPathCounts(&paths, nullptr, nullptr, nullptr);
    EXPECT_EQ(paths, 1u);
    EXPECT_EQ(Pirrel().getErrorText(HalError::timeout), "Timeout");
    EXPECT_EQ(Pirrel().getErrorText(60140), "Invalid SSYNW configuration detected");
}

TEST_F(Repository, SimulatedDeviceSwitchesBoardsOn)
{
    const QString section = "Simulation\\Bench";
    IHwRepository& layer = startLayer({{"Simulation", "Device", "Bench"},
                                       {"Simulation", "Model", "pel100m"},
                                       {section, "PELDoub", "1"},
                                       {section, "PELHpa", "2"},
                                       {section, "PEL-X1(Enhanced Phase Noise)", "3"}});

    // The model is configured in lower case and reported in upper case.
    EXPECT_EQ(layer.getModelName(), "PEL100M");
    // The doubler brings the switch with it.
    EXPECT_THAT(presentBoards(layer), ElementsAre(96, 97, 98, 103, 104, 105, 106, 107, 110, 115, 122));
}

TEST_F(Repository, DoublerIsDescribedByItsLabel)
{
    // The label consists of part number, revision and serial number, separated by commas. In the
    // first row 2402 gives the 2, 03.14 gives 3 and 14, and the suffix .07 becomes variant 7. In
    // the second, the suffix x and the missing minor revision both become 0. The third lacks a
    // serial number, so nothing of it is used and the record shows 1, 1, 0, variant 2 and serial
    // 100000.
    const std::pair<const char*, std::vector<std::uint32_t>> cases[] = {
        {"5100.2402.07,03.14,123456", {2, 3, 14, 7, 123456}},
        {"5100.2401.x,4,9", {1, 4, 0, 0, 9}},
        {"5100.2402.07,03.14", {1, 1, 0, 2, 100000}},
    };
    for (const auto& [label, expected] : cases) {
        IHwRepository& layer =
            startLayer({{"Simulation\\Pel22Base", "PELDoub", "1"}, {"Simulation\\Pel22Base", "PELDoubDesc", label}});
        const HwSBoardRecord& record = layer.getBoardRecordTable()[BoardSlot::doubler];
        EXPECT_THAT(expected, ElementsAre(record.identity[0], record.identity[1], record.identity[2], record.variant,
                                          record.serialNumber))
            << label;
        // Needed in each round, since the next one starts a layer with other properties.
        stopLayer();
    }
}

TEST_F(Repository, EveryStartFindsItsErrorTextsInARenewedErrorManager)
{
    const PirrelTestSaver errors;
    // A service client's layer starts without the bring-up.
    for (const bool serviceClient : {false, true, false}) {
        SCOPED_TRACE(serviceClient ? "a service client's start" : "a start");
        // Drops the texts registered so far, so the ones found below must come from this round's
        // start.
        CPirrel::deleteInstance();
        if (serviceClient)
            startLayer({}, HwHalStateInitial).initServiceExt(nullptr);
        else
            startLayer();
        EXPECT_EQ(Pirrel().getErrorText(HalError::timeout), "Timeout");
        EXPECT_EQ(Pirrel().getErrorText(DatablockError::writeToEepromFailed), "WriteToEepromFailed");
        // Ends the service access before the layer itself is stopped.
        if (serviceClient)
            repository().exitServiceExt();
        stopLayer();
    }
}

TEST_F(Repository, StateCommandsRunTheBringUpOnlyOnTheWayUp)
{
    IHwRepository& layer = startLayer({}, HwHalStateInitial);
    // An unknown state is refused and changes nothing.
    EXPECT_EQ(layer.initIfc(HwEHalState{5}), -1);
    EXPECT_EQ(layerState(), HwHalStateInitial);
    EXPECT_FALSE(layer.isBoardPresent(BoardSlot::interfaceBoard));

    EXPECT_EQ(layer.initIfc(HwHalStateMinimumHardware), 0);
    EXPECT_TRUE(layer.isBoardPresent(BoardSlot::interfaceBoard));

    // Set after the bring-up at minimum hardware. A second bring-up would read it and make the
    // oscillator appear, so the later check for its absence proves that no state command ran
    // another.
    setProperties({{"Simulation\\Pel22Base", "PELOcxo", "1"}});
    // Asking for the current state again is accepted, and so are the steps down.
    for (const HwEHalState state :
         {HwHalStateFullHardware, HwHalStateFullHardware, HwHalStateInitial, HwHalStateNone}) {
        EXPECT_EQ(layer.initIfc(state), 0);
        EXPECT_EQ(layerState(), state);
    }
    EXPECT_FALSE(layer.isBoardPresent(BoardSlot::referenceOscillator));
    // Once the layer has gone down to HwHalStateNone, no command brings it back.
    EXPECT_EQ(layer.initIfc(HwHalStateInitial), -1);
}

TEST_F(Repository, ServiceExtensionStartsAFreshLayerAndJoinsARunningOne)
{
    IHwRepository& layer = startLayer({{"Simulation\\Pel22Base", "PELOcxo", "1"}}, HwHalStateInitial);
    IHwRepository* handedOut = nullptr;

    // The first call on a layer that was not brought up returns a non-zero code, although it does
    // hand out the layer. The state stays initial, and just the configured oscillator is present.
    EXPECT_EQ(layer.initServiceExt(&handedOut), 60036u);
    EXPECT_EQ(handedOut, &layer);
    EXPECT_EQ(layerState(), HwHalStateInitial);
    EXPECT_THAT(presentBoards(layer), ElementsAre(BoardSlot::referenceOscillator));

    // The second call succeeds and raises the state to minimum hardware.
    EXPECT_EQ(layer.initServiceExt(&handedOut), 0u);
    EXPECT_EQ(layerState(), HwHalStateMinimumHardware);
    EXPECT_EQ(layer.exitServiceExt(), 0);
    EXPECT_EQ(layer.exitIfc(), 2u);
}

TEST_F(Repository, SecondRepositoryInheritsNothingFromTheFirst)
{
    IHwRepository* handedOut = nullptr;
    // The service extension is deliberately left open, so that stopLayer has something to clean
    // up.
    startLayer().initServiceExt(&handedOut);
    stopLayer();

    // Only exactly "On" switches simulation on.
    IHwRepository& layer = startLayer({{"Simulation", "SimulationMode", "on"}}, HwHalStateInitial);
    EXPECT_FALSE(layer.isSimulation());
    EXPECT_EQ(layerState(), HwHalStateInitial);
    EXPECT_EQ(layer.exitIfc(), 0u);
}

TEST_F(Repository, DeviceBoardsMapOntoBoardSlots)
{
    IHwRepository& layer = startLayer({}, HwHalStateInitial);
    std::uint32_t* present = nullptr;
    HwSBoardRecord* records = nullptr;
    // These point into the layer's own tables, so writes through them change what later queries
    // see.
    layer.getBoardTables(&present, &records);
    for (int slot = 0; slot < BoardSlot::count; ++slot)
        records[slot].variant = 1000 + slot;

    constexpr int none = -1;
    const struct
    {
        // The slot asked for presence and the slot that supplies the record can differ: board 4,
        // instance 1 is looked up at 163 but described by 27. Board 91 has a presence slot but no
        // record.
        int board, instance, querySlot, infoSlot;
    } cases[] = {{0, 3, 36, 36},      {1, 3, 25, 25},      {3, 2, 34, 34},       {4, 1, 163, 27},
                 {4, 2, 27, 27},      {12, 3, 23, 23},     {13, 0, none, none},  {18, 1, 49, 49},
                 {25, 0, 144, 144},   {31, 1, 81, 81},     {54, 2, 115, 115},    {56, 0, 119, 119},
                 {57, 0, none, none}, {68, 0, 182, 182},   {91, 0, 280, none},   {104, 1, 295, 295},
                 {123, 0, 123, none}, {125, 0, 201, none}, {127, 0, none, none}, {6, -1, none, none},
                 {-1, 0, none, none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        // When no slot is expected, every bit is set, so a false answer cannot come from an empty
        // table. Otherwise just the expected bit is set, and a look at another slot fails.
        std::fill_n(present, 10, c.querySlot == none ? ~0U : 0U);
        // Each word holds 32 slots: slot 163 is bit 3 of word 5, as 163 = 5 * 32 + 3.
        if (c.querySlot != none)
            present[c.querySlot / 32] = 1U << c.querySlot % 32;
        EXPECT_EQ(layer.isDeviceBoardPresent(HwEDeviceBoard{c.board}, c.instance), c.querySlot != none);
        EXPECT_EQ(layer.getDeviceBoardInfo(HwEDeviceBoard{c.board}, c.instance).variant,
                  c.infoSlot == none ? 0U : 1000U + c.infoSlot);
    }

    // Relies on the last case having left every bit set. Slot 312 would find its bit set as well,
    // so the false answers below come from the range check.
    EXPECT_TRUE(layer.isBoardPresent(311));
    for (const int slot : {-1, 312}) {
        EXPECT_FALSE(layer.isBoardPresent(slot));
        EXPECT_FALSE(layer.isBoardInactive(slot));
    }
    // Slots 192 and 255 lie inside the table and were given variants 1192 and 1255 above, yet
    // getBoardInfo returns an empty record for them.
    for (const int slot : {-1, 192, 255, 312})
        EXPECT_EQ(layer.getBoardInfo(slot).variant, 0u);
}

TEST(DeviceBoardNames, LookupTakesTheFirstExactMatch)
{
    // The comparison respects case: "orv" gives the same 193 as "NERU_CODER" and not the board
    // listed as ORV.
    const std::pair<const char*, int> cases[] = {
        {"FILTER13", 84}, {"DACB", 1}, {"FPNL_2", 192}, {"orv", 193}, {"NERU_CODER", 193}};
    for (const auto& [name, board] : cases)
        EXPECT_EQ(lookupDeviceBoard(name), HwEDeviceBoard{board}) << name;

    EXPECT_EQ(deviceBoardName(HwEDeviceBoard::IFBO).fileWord, "ifbo");
    EXPECT_EQ(deviceBoardName(HwEDeviceBoard::FD_SWITCH).fileWord, "fdswitch");
    // The padding blanks belong to the display name.
    EXPECT_EQ(deviceBoardName(HwEDeviceBoard{20}).displayName, "FRONTMODUL   ");
    // A number outside the table falls back to the entry LAST.
    EXPECT_EQ(deviceBoardName(HwEDeviceBoard{-5}).name, "LAST");
}

TEST_F(Repository, RegisteredBoardsAreListed)
{
    IHwRepository& layer = startLayer({}, HwHalStateInitial);
    const std::uint32_t identity[] = {2, 3, 4};
    layer.registerDeviceBoard(150, 0, identity, 7, 4711, "Serial Bus USB", {}, true);
    // ~0U stands for no variant and no serial number. Part number, suffix and serial then stay
    // blank, and the revision shows all three identity numbers.
    layer.registerDeviceBoard(82, 0, identity, ~0U, ~0U, {}, {}, true);
    layer.registerDeviceBoard(150, 1, identity, 7, 1, {}, {}, true);
    layer.registerDeviceBoard(106, 0, identity, 7, 1, {}, {}, true);

    std::vector<HwBoardDescriptor> list;
    layer.getBoardList(0, list);
    // Adds nothing here and keeps the entries from path 0, so both calls can fill one list.
    layer.getBoardList(1, list);
    QStringList lines;
    for (const HwBoardDescriptor& d : list)
        lines += QStringList{d.displayName, d.partNumber,   d.indexSuffix, d.revision,
                             d.status,      d.serialNumber, d.pathLetter,  d.name}
                     .join('|');
    // The order differs from that of registration. Variant 7 is shown as .07, and serial 4711 is
    // padded to six digits. The second instance of board 150 and board 106 do not appear.
    EXPECT_THAT(lines, ElementsAre("SIO-FPGA|||02.03.04|||A|SIO-FPGA",
                                   "ORV|5200.1002.07|.07|03.04|Serial Bus USB|004711|A|ORV"));
}

TEST_F(Repository, OutdatedPciFpgaIsReportedOnRealHardware)
{
    IHwRepository& layer = startLayerOnBoard(HwHalStateInitial);
    // The layer is started only to its initial state, so the test registers the texts that the
    // message check needs.
    registerHalErrors();
    const std::uint32_t current[] = {2, 5, 0};
    const std::uint32_t outdated[] = {2, 4, 0};

    layer.registerDeviceBoard(78, 0, current, ~0U, ~0U, {}, {}, true);
    // Revision 2.5 passes silently, whereas 2.4 triggers the recommendation.
    EXPECT_EQ(takeErrors(), "");
    layer.registerDeviceBoard(78, 0, outdated, ~0U, ~0U, {}, {}, true);
    EXPECT_THAT(Pirrel().getErrorListForScpi(true).toStdString(),
                testing::HasSubstr("A PCI FPGA update is recommended"));
}

TEST_F(Repository, CacheKeepsTheFirstStoreOfEachBoard)
{
    IHwRepository& layer = startLayer();
    IHwVariantEeprom* first = layer.createHwVariantEeprom(HwEDeviceBoard::DET);
    IHwVariantEeprom* second = layer.createHwVariantEeprom(HwEDeviceBoard::DET);
    CHwVariantPromCache& cache = *CHwVariantPromCache::createVariantPromAccess();

    EXPECT_TRUE(cache.putVariantPromAccess(HwEDeviceBoard::SATT6, first, 1));
    // Also returns true, but SATT6 and SATT3 share one entry and the store put there first stays,
    // as the next lookup shows.
    EXPECT_TRUE(cache.putVariantPromAccess(HwEDeviceBoard::SATT3, second, 1));
    EXPECT_EQ(layer.getHwVariantEeprom(HwEDeviceBoard::SATT6C, 0, 3), first);
    // The last argument takes part in the match: the store put with 1 is found with 3 but not with
    // 0.
    EXPECT_EQ(layer.getHwVariantEeprom(HwEDeviceBoard::SATT6C, 0, 0), nullptr);
    EXPECT_FALSE(cache.releaseVariantPromAccess(HwEDeviceBoard::SATT6, 0));
    EXPECT_TRUE(cache.releaseVariantPromAccess(HwEDeviceBoard::DET, 0));

    EXPECT_TRUE(cache.killVariantPromContents());
    EXPECT_EQ(layer.getHwVariantEeprom(HwEDeviceBoard::SATT6, 0, 1), nullptr);
    // Emptying the cache does not destroy the stores, so whoever created them must still hand them
    // back.
    layer.destroyHwVariantEeprom(second);
    layer.destroyHwVariantEeprom(first);
}

} // namespace
} // namespace VqTolm
