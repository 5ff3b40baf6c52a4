/*
 * Checks the folder reader against a made-up device tree: parsing, order, incomplete entries and a
 * missing folder.
 */
#include <platform/PciBus.h>
#include <testing/Files.h>

#include <gtest/gtest.h>

using namespace VqTolm;

TEST(PciBus, ReadsTheIdsOfEveryCompleteDeviceFolder)
{
    const Testing::TemporaryFolder folder;
    Testing::writeFile(folder.path("0000:03:00.0/vendor"), "0x104c\n");
    Testing::writeFile(folder.path("0000:03:00.0/device"), "0xa106\n");
    Testing::writeFile(folder.path("0000:00:1f.2/vendor"), "0x0e11\n");
    Testing::writeFile(folder.path("0000:00:1f.2/device"), "0x0046\n");
    // This device has no `device` file and must be left out, hence two results from three folders.
    Testing::writeFile(folder.path("0000:04:00.0/vendor"), "0x104c\n");

    const auto devices = Platform::readPciDevices(folder.path().toStdString());
    ASSERT_EQ(devices.size(), 2u);
    // Written second but expected first, because "0000:00" sorts before "0000:03".
    EXPECT_EQ(devices[0].location, "0000:00:1f.2");
    EXPECT_EQ(devices[0].vendorId, 0x0E11);
    EXPECT_EQ(devices[0].deviceId, 0x0046);
    EXPECT_EQ(devices[1].deviceId, 0xA106);
    EXPECT_TRUE(Platform::readPciDevices(folder.path("absent").toStdString()).empty());
}
