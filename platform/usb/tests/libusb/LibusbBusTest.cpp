#include "EmulatedUsbDevice.h"

#include <platform/Usb.h>
#include <testing/Wait.h>

#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>

#include <future>

using namespace VqTolm;
using namespace VqTolm::Platform;
using namespace std::chrono_literals;

namespace {

class LibusbBusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        stranger.plug();
        multiplier.plug();
        bus = openUsbBus("1a2B:00c3");
        ASSERT_TRUE(bus);
        device = bus->open(0).device;
        ASSERT_TRUE(device);
        ASSERT_TRUE(device->configure(0, 0, 0));
    }

    std::future<UsbTransfer> startInterruptRead()
    {
        auto reading = std::async(std::launch::async,
                                  [this] { return device->read(0x83, packet.data(), packet.size(), std::nullopt); });
        EXPECT_TRUE(Testing::waitUntil([this] { return multiplier.waitingReads() == 1; }));
        return reading;
    }

    const std::unique_ptr<UMockdevTestbed, void (*)(void*)> testbed{umockdev_testbed_new(), g_object_unref};
    Testing::EmulatedUsbDevice stranger{testbed.get(), 0x1A2B, 0x00C4, 1};
    Testing::EmulatedUsbDevice multiplier{testbed.get(), 0x1A2B, 0x00C3, 2};
    std::unique_ptr<UsbBus> bus;
    std::unique_ptr<UsbDevice> device;
    Bytes packet = Bytes(64);
};

TEST_F(LibusbBusTest, ClaimsTheInterfaceOfTheDeviceWithItsIdsOnly)
{
    EXPECT_FALSE(bus->open(1).found);
    EXPECT_TRUE(multiplier.isClaimed());
    EXPECT_FALSE(stranger.isClaimed());
    EXPECT_TRUE(device->hasEndpoint(0x83));
    EXPECT_FALSE(device->hasEndpoint(0x81));

    EXPECT_FALSE(device->configure(1, 0, 0));
    EXPECT_FALSE(multiplier.isClaimed());
    EXPECT_FALSE(device->write(0x01, "a", 1, 60s));
}

TEST_F(LibusbBusTest, BulkTransfersRunWhileAnInterruptReadWaits)
{
    auto reading = startInterruptRead();

    EXPECT_EQ(device->write(0x01, "abc", 3, 60s).size, 3u);
    ASSERT_EQ(multiplier.written().size(), 1u);
    EXPECT_EQ(multiplier.written()[0].endpoint, 0x01);
    EXPECT_EQ(multiplier.written()[0].data, (Bytes{'a', 'b', 'c'}));

    multiplier.send(0x82, {1, 2, 3, 4});
    Bytes reply(320);
    reply.resize(device->read(0x82, reply.data(), reply.size(), 60s).size);
    EXPECT_EQ(reply, (Bytes{1, 2, 3, 4}));

    multiplier.send(0x83, {7});
    EXPECT_EQ(reading.get().size, 1u);
    EXPECT_EQ(packet[0], 7);
    EXPECT_EQ(multiplier.transferType(0x82), USBDEVFS_URB_TYPE_BULK);
    EXPECT_EQ(multiplier.transferType(0x83), USBDEVFS_URB_TYPE_INTERRUPT);
}

TEST_F(LibusbBusTest, ReadsRunOutOfTimeAndAStalledPipeIsCleared)
{
    for (const auto limit : {0ms, 20ms})
        EXPECT_EQ(device->read(0x82, packet.data(), packet.size(), limit).status, UsbTransfer::timedOut);

    multiplier.send(0x82, {}, -EPIPE);
    EXPECT_EQ(device->read(0x82, packet.data(), packet.size(), 60s).status, UsbTransfer::failed);
    EXPECT_EQ(multiplier.haltsCleared(), 1);
}

TEST_F(LibusbBusTest, CancellingEndsAWaitingReadEvenAfterTheBusHasGone)
{
    auto reading = startInterruptRead();
    bus.reset();
    device->cancel();
    EXPECT_EQ(reading.get().status, UsbTransfer::cancelled);
    EXPECT_EQ(device->write(0x01, "a", 1, 60s).status, UsbTransfer::cancelled);
}

TEST_F(LibusbBusTest, ReportsRemovalAndArrivalOfItsDeviceOnly)
{
    auto reading = startInterruptRead();
    stranger.unplug();
    multiplier.unplug();
    EXPECT_EQ(reading.get().status, UsbTransfer::deviceGone);
    EXPECT_EQ(bus->waitForEvent(), UsbEvent::removal);
    EXPECT_FALSE(bus->open(0).found);

    Testing::EmulatedUsbDevice again(testbed.get(), 0x1A2B, 0x00C3, 3);
    again.plug();
    EXPECT_EQ(bus->waitForEvent(), UsbEvent::arrival);
    EXPECT_FALSE(device->isPresent());
    EXPECT_TRUE(bus->open(0).device->isPresent());

    bus->stopWaiting();
    EXPECT_EQ(bus->waitForEvent(), std::nullopt);
}

} // namespace
