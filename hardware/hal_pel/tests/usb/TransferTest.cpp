/*
 * Exercises the USB link beneath the connection reports: commands with and without a reply, raw
 * transfers, EEPROM reads and the device object. Tests compare results and buffers with the
 * multiplier's own record of the requests that reached it. Since a DAC command is echoed, a
 * different fill byte for each command shows whether a reply belongs to another one.
 */
#include "LinkFixture.h"

#include "usb/HwEepromUsbOrvAccess.h"
#include "usb/HwORVAccess.h"

#include <future>

using namespace VqTolm;
using namespace VqTolm::Bench;
using testing::ElementsAre;

namespace {

class TransferTest : public Testing::LinkFixture
{
protected:
    void SetUp() override
    {
        multiplier.setProfile(presetProfile(MultiplierPreset::fixedLevel));
        registerCallback();
        plug();
        // Connecting has sent requests of its own; dropping them lets each test count from zero.
        // The connection's report stays in functions() as its first entry, 0.
        multiplier.clearRecords();
    }

    static HwORVAccess& access() { return *repository().getHwOrvAccess(); }

    /// The reply replaces `data`.
    static std::uint32_t exchange(std::uint16_t command, Bytes& data, unsigned device = 0)
    {
        void* reply = data.data();
        // One buffer serves both directions, so the data sent does not survive: a command that
        // stays unanswered leaves zeros in it.
        return link().sendCommand(command, data.data(), &reply, static_cast<int>(data.size()), true, device);
    }

    /// The multiplier echoes a DAC command, so a reply shows which command it answers.
    static bool getsItsOwnReply(std::uint8_t mark)
    {
        Bytes data(12, mark);
        return exchange(OrvCommand::setDac, data) == 0 && data == Bytes(12, mark);
    }

    static Bytes readEeprom(std::uint32_t address, std::uint32_t size)
    {
        Bytes data(size, 0x55);
        HwEepromUsbOrvAccess(&access()).readMemoryArray(address, data.data(), size);
        return data;
    }

    static Bytes pattern(std::size_t size)
    {
        Bytes bytes(size);
        // The values run from 1 to 251, so no byte looks like a cleared one. The period does not
        // fit a 256-byte block, as byte 0 is 1 and byte 256 is 6, so a block in the wrong place is
        // noticed.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(1 + i % 251);
        return bytes;
    }
};

TEST_F(TransferTest, CommandsArriveByteForByte)
{
    Bytes dac = {0x34, 0x12, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(exchange(0xCB06, dac), 0u);
    const std::uint32_t zero = 0;
    EXPECT_EQ(link().sendCommand(0xCB0A, &zero, nullptr, 4, false, 0), 0xEFF00004);
    EXPECT_EQ(link().readSwitchPosition(0), 1u);

    // Command and length go out low byte first, followed by the payload: 0xCB06 with 12 bytes
    // starts with 06 CB 0C 00.
    EXPECT_THAT(multiplier.requests(),
                ElementsAre(Bytes{0x06, 0xCB, 12, 0, 0x34, 0x12, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
                            Bytes{0x0A, 0xCB, 4, 0, 0, 0, 0, 0}, Bytes{0x0D, 0xCB, 4, 0, 0, 0, 0, 0}));
    EXPECT_THAT(multiplier.dacValues(), ElementsAre(DacValues{0x1234, 1}));

    EXPECT_EQ(exchange(0x1234, dac), 1u) << "the multiplier's own result word is passed on";
}

TEST_F(TransferTest, ImpossibleAndFailedTransfersAreToldFromGoodOnes)
{
    Bytes largest = pattern(312);
    EXPECT_EQ(exchange(OrvCommand::firmwareBlock, largest), 0u);
    EXPECT_EQ(largest, pattern(312));

    Bytes tooLarge(313);
    Bytes word(4, 1);
    EXPECT_EQ(exchange(OrvCommand::firmwareBlock, tooLarge), OrvResult::transferFailed);
    EXPECT_EQ(exchange(OrvCommand::setDac, word, 4), OrvResult::transferFailed);
    EXPECT_EQ(link().sendCommand(OrvCommand::setDac, word.data(), nullptr, -1, false, 0), OrvResult::transferFailed);
    // Only the 312-byte command reached the multiplier. The 313 bytes, the device index 4 and the
    // negative size were refused before anything was sent.
    EXPECT_EQ(multiplier.requests().size(), 1u);

    unplug();
    EXPECT_EQ(exchange(OrvCommand::setDac, word), OrvResult::transferFailed);
    EXPECT_EQ(word, Bytes(4, 0));
    EXPECT_EQ(link().sendCommand(OrvCommand::endTransfer, word.data(), nullptr, 4, false, 0),
              OrvResult::transferFailed);
    EXPECT_EQ(access().readUsb(word.data(), word.size(), 0), 1);
    EXPECT_EQ(access().writeUsb(word.data(), word.size(), 0), -1);
}

TEST_F(TransferTest, ALateLostOrUnreadReplyIsNeverTakenForTheNextCommands)
{
    for (const MultiplierFault fault : {MultiplierFault::lateReplies, MultiplierFault::silent}) {
        multiplier.setFault(fault);
        for (const std::uint8_t mark : {1, 2}) {
            Bytes data(12, mark);
            EXPECT_EQ(exchange(OrvCommand::setDac, data), OrvResult::transferFailed);
            EXPECT_EQ(data, Bytes(12, 0));
        }
        multiplier.setFault(MultiplierFault::none);

        // After a long silence the link waits only briefly, so on a busy machine it may need several attempts.
        std::uint8_t mark = 3;
        EXPECT_TRUE(Testing::waitUntil([&] {
            // A new mark for each attempt, so that the late echo of an earlier one would show as a
            // mismatch.
            Bytes data(12, ++mark);
            const bool answered = exchange(OrvCommand::setDac, data) == 0;
            EXPECT_EQ(data, Bytes(12, answered ? mark : 0));
            return answered;
        }));
    }

    for (std::uint8_t mark = 1; mark < 50; ++mark) {
        // Nobody takes this command's reply. If it stayed in the pipe, the next exchange would
        // come back with 0xEE.
        link().sendCommand(OrvCommand::setDac, Bytes(12, 0xEE).data(), nullptr, 12, false, 0);
        ASSERT_TRUE(getsItsOwnReply(mark));
    }

    // Raw transfers: a reply that is read is the one of the raw request, and one that is late or never read is not
    // taken for the next command's.
    const Bytes rawDac = {0x06, 0xCB, 12, 0, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    Bytes reply(320);
    ASSERT_EQ(access().writeUsb(rawDac.data(), rawDac.size(), 0), 1);
    ASSERT_EQ(access().readUsb(reply.data(), reply.size(), 0), 1);
    // The echoed data starts after the first 8 bytes of the raw reply.
    EXPECT_EQ(Bytes(reply.begin() + 8, reply.begin() + 20), Bytes(12, 0xAA));
    multiplier.setFault(MultiplierFault::lateReplies);
    ASSERT_EQ(access().writeUsb(rawDac.data(), rawDac.size(), 0), 1);
    multiplier.setFault(MultiplierFault::none);
    EXPECT_TRUE(getsItsOwnReply(50));
    ASSERT_EQ(access().writeUsb(rawDac.data(), rawDac.size(), 0), 1);
    EXPECT_TRUE(getsItsOwnReply(51));
}

TEST_F(TransferTest, EachThreadGetsItsOwnReplies)
{
    std::vector<std::future<void>> threads;
    for (const std::uint8_t mark : {1, 2, 3}) {
        // The destructor of a future from std::async waits for its thread, so the test does not
        // end before the threads do.
        threads.push_back(std::async(std::launch::async, [mark] {
            for (int i = 0; i < 200; ++i)
                ASSERT_TRUE(getsItsOwnReply(mark));
        }));
    }
}

TEST_F(TransferTest, AnEepromReadIsCutIntoBlocks)
{
    const Bytes image = pattern(1024);
    multiplier.setEeprom(image);
    Bytes data(300);
    EXPECT_EQ(access().readEeprom(0x10, data.data(), 300, 0xCB05), 0xEFF00005);
    EXPECT_EQ(data, Bytes(image.begin() + 0x10, image.begin() + 0x10 + 300));
    // 300 bytes from 0x10 become 256 at 0x10 and 44 at 0x110. After the address and a constant 1,
    // the payload carries the block's number, 0 and then 1, and its byte count.
    EXPECT_THAT(multiplier.requests(),
                ElementsAre(Bytes{0x05, 0xCB, 0x18, 0x01, 0x10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                            Bytes{0x05, 0xCB, 0x18, 0x01, 0x10, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 44, 0, 0, 0}));
}

TEST_F(TransferTest, AnEepromReadTakesNoMoreThanArrived)
{
    const Bytes image = pattern(1024);
    multiplier.setEeprom(image);

    multiplier.setFault(MultiplierFault::overstateCount);
    const Bytes overstated = readEeprom(0, 1000);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 256, overstated.begin()));
    // The second request goes on at 288, just 32 past the 256 bytes asked for, however many the
    // reply claimed to hold.
    EXPECT_EQ(readField<std::uint32_t>(multiplier.requests().at(1), 4), 288u);

    multiplier.setFault(MultiplierFault::unplug, 1);
    Bytes data(1000, 0x55);
    EXPECT_EQ(access().readEeprom(0, data.data(), 1000, 0xCB05), OrvResult::transferFailed);
    // One block was served before the removal. The rest must be zero and not the 0x55 from before,
    // so the read clears what it could not fill.
    Bytes firstBlockOnly(image.begin(), image.begin() + 256);
    firstBlockOnly.resize(1000);
    EXPECT_EQ(data, firstBlockOnly);
}

TEST_F(TransferTest, OnlyLongEepromReadsReportProgress)
{
    readEeprom(0, 21 * 256 - 1);
    EXPECT_THAT(functions(), ElementsAre(0));

    readEeprom(0, 21 * 256 + 1);
    const std::vector<int> reports = functions();
    // One connection, one start, 22 blocks and one end make 25 calls. 21 * 256 + 1 bytes need 22
    // blocks, so the first two blocks report 100 / 22 = 4 and 200 / 22 = 9 percent, rounded down.
    // The shorter read above fits into 21 blocks and reports nothing.
    ASSERT_EQ(reports.size(), 1u + 1 + 22 + 1);
    EXPECT_THAT(std::vector(reports.begin(), reports.begin() + 4), ElementsAre(0, 1, 4, 9));
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), 100);
}

TEST_F(TransferTest, AnIdentityThatTheFirstAreaLacksIsReadFromTheSecond)
{
    const Bytes good = eepromImage(presetProfile(MultiplierPreset::unprogrammed));
    Bytes wrongChecksum = good;
    wrongChecksum[20] ^= 1;
    // Reads of 4, 8 and 44 bytes at address 0 can turn to the second area. With 8 bytes, either
    // the id 2 or the size 44 is enough to stay with the first, so only 5 with 40 moves on. With
    // 44 bytes the checksum decides as well. Other sizes or addresses stay with the first area
    // even when it is empty.
    const struct
    {
        Bytes firstArea;
        std::uint32_t address;
        std::uint32_t size;
        bool fromSecond;
    } cases[] = {
        {{2, 9, 9, 9}, 0, 4, false},  {{0, 0, 44, 0}, 0, 4, true}, {{5, 0, 44, 0}, 0, 8, false},
        {{2, 0, 40, 0}, 0, 8, false}, {{5, 0, 40, 0}, 0, 8, true}, {good, 0, 44, false},
        {wrongChecksum, 0, 44, true}, {{}, 0, 12, false},          {{}, 4, 4, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        multiplier.setEeprom(row.firstArea, good);
        multiplier.clearRecords();
        const Bytes data = readEeprom(row.address, row.size);
        EXPECT_EQ(multiplier.requests(0xCB03).size(), row.fromSecond ? 1u : 0u);
        if (row.fromSecond) {
            EXPECT_EQ(data, Bytes(good.begin(), good.begin() + row.size));
        }
    }
}

TEST_F(TransferTest, ADeviceObjectSaysWhyItCannotOpenAndStaysClosedAfterAnAbort)
{
    VirtualMultiplier other(folder.path("other").toStdString(), MultiplierPreset::unprogrammed);
    other.plug();
    const auto list = Platform::openUsbBus(other.usbSetting());
    CUsbIo device;

    EXPECT_EQ(device.open(0, nullptr), 0xE0001105);
    EXPECT_EQ(device.open(1, list.get()), 0xE0001104);
    EXPECT_EQ(device.setConfiguration({}), 0xE0001102);
    // Binding a pipe succeeds without an open() before it, yet the open() that follows is refused
    // with a code of its own.
    EXPECT_EQ(device.bindInPipe(0, 0x82, list.get()), 0u);
    EXPECT_EQ(device.open(0, list.get()), 0xE0001107);
    EXPECT_EQ(device.bindOutPipe(0, 0x05, list.get()), 0xE0001102);

    EXPECT_TRUE(device.startNotification(list.get(), [](auto) {}));
    EXPECT_FALSE(device.startNotification(list.get(), [](auto) {}));
    // The abort is final for this object: a later open() fails although the device is still
    // plugged in.
    device.abort();
    EXPECT_NE(device.open(0, list.get()), 0u);
}

} // namespace
