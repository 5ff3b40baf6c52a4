#include <platform/Usb.h>

#include <bench/UsbSocketDevice.h>
#include <testing/Files.h>
#include <testing/Wait.h>

#include <gmock/gmock.h>

#include <future>

using namespace VqTolm;
using namespace VqTolm::Platform;
using namespace std::chrono_literals;

namespace {

class SocketBusTest : public testing::Test
{
protected:
    std::unique_ptr<UsbDevice> plugAndOpen()
    {
        peer.plug();
        std::unique_ptr<UsbDevice> device = bus->open(0).device;
        EXPECT_TRUE(Testing::waitUntil([this] { return peer.hasHost(); }));
        return device;
    }

    static Bytes read(UsbDevice& device, std::uint8_t endpoint, std::size_t size)
    {
        Bytes buffer(size);
        buffer.resize(device.read(endpoint, buffer.data(), size, 60s).size);
        return buffer;
    }

    static std::future<UsbTransfer::Status> startEndlessRead(UsbDevice& device)
    {
        return std::async(std::launch::async, [&device] {
            char byte = 0;
            return device.read(0x83, &byte, 1, std::nullopt).status;
        });
    }

    Testing::TemporaryFolder folder;
    /// Answers with the endpoint's address followed by what it got.
    Bench::UsbSocketDevice peer{folder.path("usb").toStdString(), [this](std::uint8_t endpoint, Bytes data) {
                                    data.insert(data.begin(), endpoint);
                                    peer.send(0x82, data);
                                }};
    std::unique_ptr<UsbBus> bus = openUsbBus("socket:" + peer.path());
};

TEST(UsbSettingTest, UnsetIsSilentAndMalformedIsReported)
{
    testing::internal::CaptureStderr();
    unsetenv("VANTOR_USB");
    EXPECT_FALSE(openUsbBus());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (const std::string& setting : std::vector<std::string>{"1234", "1234:", ":1234", "12345:1", "12g4:1", "1:2:3",
                                                               "-1:2", "socket:", "socket:" + std::string(108, 'x')}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(openUsbBus(setting)) << setting;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr('"' + setting + '"'));
    }
}

TEST_F(SocketBusTest, SortsTransfersByEndpointAndKeepsTheirBounds)
{
    EXPECT_FALSE(bus->open(0).found);
    const auto device = plugAndOpen();
    ASSERT_TRUE(device);
    EXPECT_FALSE(bus->open(1).found);

    peer.send(0x83, {9, 8, 7});
    EXPECT_EQ(device->write(0x01, "ab", 2, 60s).size, 2u);
    EXPECT_TRUE(device->write(0x01, "c", 1, 60s));
    EXPECT_EQ(read(*device, 0x82, 320), (Bytes{0x01, 'a', 'b'}));
    EXPECT_EQ(read(*device, 0x82, 320), (Bytes{0x01, 'c'}));
    EXPECT_EQ(read(*device, 0x83, 2), (Bytes{9, 8}));

    char byte = 0;
    EXPECT_EQ(device->read(0x83, &byte, 1, 5ms).status, UsbTransfer::timedOut);
}

TEST_F(SocketBusTest, RemovalComesBeforeTheNextArrivalHoweverFast)
{
    std::unique_ptr<UsbDevice> device = plugAndOpen();
    for (int cycle = 0; cycle < 20; ++cycle) {
        ASSERT_EQ(bus->waitForEvent(), UsbEvent::arrival);
        ASSERT_TRUE(device->isPresent());
        peer.unplug();
        peer.plug();
        ASSERT_EQ(bus->waitForEvent(), UsbEvent::removal);
        ASSERT_FALSE(device->isPresent());
        device = bus->open(0).device;
        ASSERT_TRUE(device);
    }
}

TEST_F(SocketBusTest, UnpluggingEndsTransfers)
{
    const auto device = plugAndOpen();
    auto reading = startEndlessRead(*device);
    peer.unplug();
    EXPECT_EQ(reading.get(), UsbTransfer::deviceGone);
    EXPECT_EQ(device->write(0x01, "a", 1, 60s).status, UsbTransfer::deviceGone);
}

TEST_F(SocketBusTest, CancellingEndsWaitsAndRefusesLaterOnes)
{
    const auto device = plugAndOpen();
    ASSERT_EQ(bus->waitForEvent(), UsbEvent::arrival);
    auto reading = startEndlessRead(*device);
    auto waiting = std::async(std::launch::async, [this] { return bus->waitForEvent(); });

    device->cancel();
    bus->stopWaiting();
    EXPECT_EQ(reading.get(), UsbTransfer::cancelled);
    EXPECT_EQ(waiting.get(), std::nullopt);
    EXPECT_EQ(device->write(0x01, "a", 1, 60s).status, UsbTransfer::cancelled);
}

} // namespace
