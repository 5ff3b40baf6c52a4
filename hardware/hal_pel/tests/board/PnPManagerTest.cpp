/*
 * Checks how the plug and play manager maps board types to devices on the PCI bus and what it asks
 * of the system's device setup. The fixture is itself that setup: it is put in place of the
 * platform's, notes each change as text and answers with the status and result that a test has
 * chosen. The manager looks through the listed bus once in the constructor, and later calls go by
 * what it found then.
 */
#include <hal/PciVendor.h>
#include <hal_common/board/HwPnPManager.h>
#include <hal_common/repository/HalErrors.h>
#include <testing/ListedPciBus.h>
#include <testing/ManualClock.h>

#include <gmock/gmock.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Platform::PciDeviceStatus;
using testing::ElementsAre;

class PnPManager : public testing::Test, public Platform::PciSetup
{
protected:
    // The body runs after all members are built, so the listed bus and the replaced setup are
    // already in place for the enumeration.
    PnPManager() { manager.initialize(); }

    std::optional<PciDeviceStatus> status(const std::string&) override { return deviceStatus; }
    bool isInstalling() override { return false; }
    bool rescan() override { return change("rescan"); }

    bool setEnabled(const std::string& location, bool enabled) override
    {
        // The status changes even if changesSucceed is false, so a test can have a call that
        // reports failure and still takes effect.
        deviceStatus = PciDeviceStatus{enabled};
        return change((enabled ? "enable " : "disable ") + location);
    }

    bool installDriver(const std::string& hardwareId, const std::string& driverFile) override
    {
        return change(hardwareId + " " + driverFile);
    }

    bool change(const std::string& what)
    {
        changes.push_back(what);
        return changesSucceed;
    }

    std::optional<PciDeviceStatus> deviceStatus;
    bool changesSucceed = true;
    std::vector<std::string> changes;
    HwPnPManager manager;
    // Device "a" has the device id of "e" but another vendor, and must not be taken for it.
    ListedPciBus bus{{{0x8086, 0x1351, "a"},
                      {instrumentVendorId, 0x1312, "b"},
                      {instrumentVendorId, 0x1312, "c"},
                      {0x104C, 0xA106, "d"},
                      {instrumentVendorId, 0x1351, "e"}}};
    // Declared last so that it is destroyed first, while the members used by the overrides still
    // exist.
    Platform::Replacement<Platform::PciSetup> replacement{Platform::pciSetup(), *this};
};

TEST_F(PnPManager, BoardsKeepTheTypeThatTheyGotWhenFirstSeen)
{
    // Boards "b" and "c" share their ids and get the types 5 and 6 in the order of the bus.
    for (const unsigned type : {12, 6, 5, 1})
        EXPECT_EQ(manager.enableDevice(type), 0);
    for (const unsigned type : {0, 7, 15})
        EXPECT_EQ(manager.enableDevice(type), HalError::pnpCannotEnumerate);
    // With "b" gone, "c" is the first of its kind, but it keeps type 6 and is the one disabled.
    const ListedPciBus fewer({{instrumentVendorId, 0x1312, "c"}});
    EXPECT_EQ(manager.findDevice(6, HwPnPManager::Action::Disable), 0);
    // A manager without initialize() returns 0 and does nothing, so no further change is listed
    // below.
    EXPECT_EQ(HwPnPManager().enableDevice(6), 0) << "not initialised";
    EXPECT_THAT(changes, ElementsAre("enable e", "enable c", "enable b", "enable d", "disable c"));
}

TEST_F(PnPManager, TheStatusIsTheFirstThatApplies)
{
    // From top to bottom the leading flags are dropped one by one. The fifth flag matters next to
    // the third: with it the result is 60030, without it 60028. A device without any status gives
    // 60017.
    const std::pair<std::optional<PciDeviceStatus>, int> cases[] = {
        {PciDeviceStatus{true, true, true, true, true}, 60031},
        {PciDeviceStatus{false, true, true, true, true}, 60033},
        {PciDeviceStatus{false, false, true, true, true}, 60030},
        {PciDeviceStatus{false, false, true, true, false}, 60028},
        {PciDeviceStatus{false, false, false, true, false}, 60029},
        {PciDeviceStatus{}, 0},
        {std::nullopt, 60017}};
    for (const auto& [given, expected] : cases) {
        deviceStatus = given;
        EXPECT_EQ(manager.getDeviceStatus(12), expected);
    }
}

TEST_F(PnPManager, ADriverIsInstalledOnlyForAPresentBoard)
{
    EXPECT_EQ(manager.updateDriver(12), 0);
    for (const unsigned type : {0, 9, 13})
        EXPECT_EQ(manager.updateDriver(type), HalError::deviceNotInstalled);
    changesSucceed = false;
    // Type 2 leads to the ids of board "d", which answers to type 1 elsewhere. The attempt is
    // noted although it fails; the absent types above leave no entry.
    EXPECT_EQ(manager.updateDriver(2), HalError::driverInstallationFailed);
    EXPECT_EQ(manager.rescanPnPDevices(), HalError::plugAndPlay);
    EXPECT_THAT(changes, ElementsAre("PCI\\VEN_5651&DEV_1351 PciDriverWdmPelIfb.inf",
                                     "PCI\\VEN_104C&DEV_A106 PciDriverWdmFader.inf", "rescan"));
}

TEST_F(PnPManager, RecoveryEnablesADisabledBoardAndGivesUpOnAnAbsentOne)
{
    const ManualClock clock;
    changesSucceed = false;
    deviceStatus = PciDeviceStatus{};
    EXPECT_FALSE(manager.recoverDevice(12));
    deviceStatus->disabled = true;
    // setEnabled() returns false here, so the success cannot come from its result. What it did
    // change is the status.
    EXPECT_TRUE(manager.recoverDevice(12));
    EXPECT_EQ(changes.back(), "enable e");
    // Type 0 has no board, so a rescan is the last thing tried before giving up.
    EXPECT_FALSE(manager.recoverDevice(0));
    EXPECT_EQ(changes.back(), "rescan");
}

} // namespace
} // namespace VqTolm
