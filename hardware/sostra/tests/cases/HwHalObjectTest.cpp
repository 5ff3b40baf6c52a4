#include <sostra/HwHalDebug.h>
#include <sostra/HwNameTables.h>
#include <testing/Printing.h>

#include <QObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace VqTolm;

namespace {

struct Driver : QObject, HwHalObject
{
    int getDebugLevel() override { return HwProtocolLevelInfo; }
};

TEST(HwHalObject, TracesWithTheClassAndLevelOfTheLatestCheck)
{
    // The pair is process-wide, and a check is the only way to set it.
    const auto putBack = qScopeGuard([before = std::pair(HwHalDebug::getLastClass(), HwHalDebug::getLastLevel())] {
        HwHalDebug::checkOutput(before.first, before.second);
    });
    EXPECT_EQ(HwHalDebug::getLastClass(), -1);
    EXPECT_EQ(HwHalDebug::getLastLevel(), 5);

    Driver driver;
    driver.chkdbg(HwHalObject::HwProtocolTypeRtm);
    EXPECT_EQ(HwHalDebug::getLastLevel(), 3);
    driver.dbgout(HwHalObject::HwProtocolLevelWarning, "text");
    EXPECT_EQ(HwHalDebug::getLastClass(), 13);
    EXPECT_EQ(HwHalDebug::getLastLevel(), 2);

    driver.setObjectName("Driver");
    EXPECT_EQ(driver.getClassName("Hw"), "HwDriver");
    EXPECT_EQ(HwHalObject().getClassName("Hw"), "Hw<no QObject class>");
}

TEST(HwNameTables, NameEveryNumberAndNothingBeyond)
{
    const struct
    {
        const HwNameTable& table;
        std::size_t size;
        std::vector<std::pair<int, const char*>> samples;
    } cases[] = {
        {BguString, 311, {{3, "SSyn 4"}, {36, "DacIf"}, {37, "BBOut"}, {115, "PEL Microwave Interface"}, {310, ""}}},
        {SerialBusDeviceString,
         396,
         {{24, "undefined"},
          {84, "HobIf 1"},
          {372, "Slot12 SAtt 3 DeviceOption 0"},
          {376, "Slot13 DeviceOption 0"},
          {395, "Slot15 SAtt 3 DeviceOption 3"}}},
        {BootDeviceName, 81, {{44, "pel_mod"}, {80, "last"}}},
        {PciPnPDeviceIdString, 13, {{4, "PCI\\VEN_104C&DEV_A106"}, {5, "PCI\\VEN_5651&DEV_1312"}}},
        {SerialBusSlotString, 17, {{15, "Serial Bus Slot 15"}, {16, "Serial Bus Slot None"}}},
        {DeviceTypeString, 10, {{9, "Unknown"}}},
        {DacIfInterruptString, 53, {{51, "DACIF TimeOut"}}},
    };
    for (const auto& [table, size, samples] : cases) {
        EXPECT_EQ(table.size(), size);
        for (const auto& [number, name] : samples)
            EXPECT_STREQ(table[number], name);
        EXPECT_STREQ(table[size], "undefined");
        EXPECT_STREQ(table[-1], "undefined");
    }
}

} // namespace
