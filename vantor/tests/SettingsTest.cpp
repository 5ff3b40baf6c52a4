/*
 * Checks that settings survive the trip between XML files and the program's global state. A
 * device's arrival fills the shared record from its stored entry, and writing puts the record back
 * while other devices' entries stay. The module list is read in the same spirit, with its names
 * ending up in TAVProperties. Because record, port and properties are globals, the order of
 * reading, changing and writing decides what each check sees.
 */
#include "multiplier/CDbDataBaseIfc.h"
#include "multiplier/DeviceTable.h"
#include "multiplier/ScpiPort.h"
#include "multiplier/SettingsFile.h"
#include "startup/ModuleLoadList.h"

#include <taliq/TAVProperties.h>
#include <testing/Files.h>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

using Testing::readFile;
using Testing::writeFile;

class Settings : public testing::Test
{
protected:
    void arrive(const char* model, const char* serialNumber, int levelControlType)
    {
        // qstrcpy does not check sizes, so both texts must fit their fields in info. They have to
        // be set before readSettings(), which looks up the entry by them.
        qstrcpy(record.info.model, model);
        qstrcpy(record.info.serialNumber, serialNumber);
        record.info.levelControlType = levelControlType;
        database.readSettings(record.info);
    }

    CDbDataBaseIfc database;
    // Refers to the global table entry itself, so a value set here is what writeSettings() stores.
    DeviceRecord& record = deviceTable[0];
    const QString path = applicationDataFile("ORVsettings.xml");
};

TEST_F(Settings, UpdateTheirOwnEntryAndKeepTheOthers)
{
    writeFile(path,
              R"(<OrvData><OrvInfo deviceType="A123456789012345678901234" serialNumber="1" generatorAddress="a&amp;b"
        lev="1" freq="2" powOffset="3"/><OrvInfo deviceType="ORV75" serialNumber="2" generatorAddress="7" freq="6e10"
        lev="5" powOffset="nan"/><PortNumber PortNumber="6000"/></OrvData>)");

    arrive("ORV75", "2", LevelControlType::maximumLevel);
    // The unusable offset "nan" is read as 0, and 6e10 arrives as 60e9.
    EXPECT_EQ(std::tie(record.generatorAddress, record.outputFrequency, record.level, record.cableLoss, scpiPort),
              std::tuple("7", 60e9, 5.0, 0.0, 6000));
    record.level = 12;
    record.cableLoss = 1.5;
    database.writeSettings();
    // No entry exists for this model, although the serial number is the same. The record therefore
    // keeps the previous device's values, and they go into a new entry.
    arrive("ORV-90M", "2", LevelControlType::tuningScrew);
    database.writeSettings();

    // The level of 12 is missing from the ORV75 entry, which keeps 5.00 under maximumLevel, but
    // its offset of 1.50 is stored. Under tuningScrew the 12.00 is written. The foreign entry is
    // normalized too: its model is cut to 19 characters.
    EXPECT_EQ(readFile(path), QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<OrvData>
    <OrvInfo deviceType="A123456789012345678" serialNumber="1" generatorAddress="a&amp;b" freq="0.000000000" lev="0.00" powOffset="3.00"/>
    <OrvInfo deviceType="ORV75" serialNumber="2" generatorAddress="7" freq="60000000000.000000000" lev="5.00" powOffset="1.50"/>
    <OrvInfo deviceType="ORV-90M" serialNumber="2" generatorAddress="7" freq="60000000000.000000000" lev="12.00" powOffset="1.50"/>
    <PortNumber PortNumber="6000"/>
</OrvData>
)"));
}

TEST_F(Settings, KeepTheStoredPortWithoutAnArrivalAndIgnoreABadOne)
{
    writeFile(path, R"(<OrvData><PortNumber PortNumber="6000"/></OrvData>)");
    // Nothing has been read through arrive() in this test, yet writing must not replace the port
    // in the file.
    database.writeSettings();
    EXPECT_TRUE(readFile(path).contains(R"(PortNumber="6000")"));

    for (const QByteArray port : {"many", "1023", "65536"}) {
        writeFile(path, "<OrvData><PortNumber PortNumber=\"" + port + "\"/></OrvData>");
        arrive("ORV75", "2", LevelControlType::maximumLevel);
        EXPECT_EQ(scpiPort, 5025) << port.data();
    }
}

TEST(ModuleLoadList, TakesTheFirstNameFromItsOwnStartupSection)
{
    const Testing::TemporaryFolder folder;
    const QByteArray path = folder.path("list.xml").toLocal8Bit();
    // The file does not exist yet, so this must come before the first writeFile().
    EXPECT_FALSE(readModuleLoadList(path));
    writeFile(path, "<Root>");
    EXPECT_FALSE(readModuleLoadList(path));

    // Names outside the MainStartup module are passed over, as is the key without a value. Of the
    // two left, "first" wins over "second".
    writeFile(path, R"(<Root><RegKey type="instrumentName" value="outside"/><Instrument type="all">
        <Module type="Other"><Startup><RegKey type="instrumentName" value="foreign"/></Startup></Module>
        <Module type="MainStartup"><Startup>
            <RegKey type="instrumentName"/><RegKey type="instrumentName" value="first"/>
            <RegKey type="instrumentName" value="second"/><RegKey type="subsystemName" value="part"/>
            <Path pathType="userRw" LinuxPath="" WindowsPath="/user"/>
        </Startup></Module></Instrument></Root>)");
    EXPECT_TRUE(readModuleLoadList(path));
    EXPECT_EQ(TAVProperties::getInstrumentName(), "first");
    EXPECT_EQ(TAVProperties::getSubsystemName(), "part");
    EXPECT_EQ(TAVProperties::getUserRwPath(), "/user");
}

} // namespace
} // namespace VqTolm
