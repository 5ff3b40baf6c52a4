/*
 * Checks list mode recording and playback on a virtual board. While a recording runs, bus writer
 * calls whose last argument is false end up as 52-byte entries in the list memory, and the tests
 * read these back and compare them with what the same calls put on the board when the argument is
 * true. startRecording() opens a step, pause() leaves it open for more entries and stop() closes
 * it. The last test goes the other way and plays a list that was put together by hand.
 */
#include "support/BoardFixture.h"

#include <hal_common/board/HwListModeRecorder.h>
#include <hal_common/board/IHwBlankPEL.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = HwListModeEntry::Kind;
using State = HwListModeRecorderState;
using Words = std::vector<std::uint32_t>;

class ListMode : public BoardFixture
{
protected:
    // Members are initialised in the order of their declaration, so the block exists and the board
    // runs before the repository is asked for a recorder.
    ListMode()
        : writer(*startOnBoard().getHwWrite2BusAndTrace()),
          recorder(dynamic_cast<HwClassicListModeRecorder&>(*repository().createHwListModeRecorder()))
    {
        recorder.setListMemorySteps(1);
        // One byte less than needed is refused, which pins the exact size that the next line
        // attaches.
        EXPECT_FALSE(memory().attachLmMemory(block.data(), 8 * block.size() - 1));
        EXPECT_TRUE(memory().attachLmMemory(block.data(), 8 * block.size()));
    }

    CHwListModeDynamic& memory() { return recorder.listMemory(); }

    /// The entries of a step, each as its words without the zeros at the end.
    std::vector<Words> step(std::size_t index)
    {
        const HwSListModeStep& row = memory().getLmStepTable()[index];
        std::vector<Words> entries(row.entryCount, Words(13));
        const std::uint8_t* data = memory().getLmDataArea() + row.dataOffset;
        for (Words& words : entries) {
            // std::exchange gives memcpy the old position and moves data on by one entry, 13 words
            // of 4 bytes.
            std::memcpy(words.data(), std::exchange(data, data + 52), 52);
            // Zeros that belong to the payload go as well: a register write of the value 0 comes
            // back as {3, address, 4}.
            while (!words.empty() && words.back() == 0)
                words.pop_back();
        }
        return entries;
    }

    template <typename Payload>
    static HwListModeEntry entry(Kind kind, const Payload& payload)
    {
        HwListModeEntry made{kind, {}};
        writeField(made.payload, 0, payload);
        return made;
    }

    // Room for 4 step rows of 16 bytes and 100 entries of 52 bytes: 64 + 5200 = 5264 = 5216 + 48.
    std::vector<std::uint64_t> block = std::vector<std::uint64_t>((5216 + 48) / 8);
    IHwPelWrite2BusAndTrace& writer;
    HwClassicListModeRecorder& recorder;
};

TEST_F(ListMode, ARecordingCapturesTheBusWritersWrites)
{
    const std::uint16_t data[] = {0x1111, 0x2222};
    const auto writeAll = [&](bool write) {
        writer.write2Bus32(2, 0x2860, 0x1'0000'0004, write);
        writer.write2Bus(2, 0x100, 0x1122'3344'5566'7788, 6, write);
        writer.write2Fifo(2, 6, 0x12, 1, write);
        writer.write2SerialBus(340, 6, data, 3, write);
        EXPECT_TRUE(writer.writeScaledWord(0, 200000.0, write));
        // This call and the next are refused in both modes, for slot 5 and for a length of 9
        // bytes, so no expectation below lists them.
        writer.write2Fifo(5, 6, 0x12, 1, write);
        writer.write2Bus(2, 0x100, 1, 9, write);
    };

    writeAll(true);
    EXPECT_THAT(board.registers().writesTo(0x2860), ElementsAre(4));
    EXPECT_THAT(board.registers().writesTo(0x100), ElementsAre(0x55667788));
    // The bus takes whole 32-bit words, so a length of 6 bytes still writes all of 0x11223344
    // here. The recorded entry keeps just the two bytes asked for, 0x3344.
    EXPECT_THAT(board.registers().writesTo(0x104), ElementsAre(0x11223344));
    EXPECT_THAT(board.fifo().words(), ElementsAre(0xC2030012, 0x08000000 + 1047855));
    EXPECT_THAT(board.serialBus().transfers().at(0).words, ElementsAre(0x2222, 0x1111));
    EXPECT_EQ(memory().getLmEntryCount(), 0u);

    board.clearLogs();
    recorder.startRecording(0);
    writeAll(false);
    recorder.stop();
    EXPECT_THAT(board.registers().writes(), IsEmpty());
    // The first word of an entry is its kind. The FIFO word loses its top bit, 0xC2030012 becoming
    // 0x42030012, and the serial words are packed in pairs with the first in the low half. stop()
    // adds the closing {6}.
    EXPECT_THAT(step(0),
                ElementsAre(Words{3, 0x2860, 4, 4}, Words{3, 0x100, 6, 0x55667788, 0x3344}, Words{2, 4, 0x42030012},
                            Words{1, 340, 6, 3, 0, 0x22221111}, Words{2, 4, 0x08000000 + 1047855}, Words{6}));
}

TEST_F(ListMode, TheBlankTimeIsOnlyRecordedAndOnlyForATimedBlank)
{
    const std::unique_ptr<IHwBlankPEL> blank(repository().createHwBlank());
    recorder.startRecording(0);
    blank->setBlankTime(0.001);
    blank->setTimedBlank();
    blank->setBlankTime(0.003);
    recorder.stop();
    // Two blank times are set, yet the list holds a single entry for 0x2874.
    EXPECT_THAT(step(0),
                ElementsAre(Words{3, 0x2860, 4, 8}, Words{3, 0x2870, 4, 3}, Words{3, 0x2874, 4, 9464}, Words{6}));
    EXPECT_THAT(board.registers().writesTo(0x2874), IsEmpty());
}

TEST_F(ListMode, APauseRecordsNothingAndNeedsNoEndEntry)
{
    recorder.startRecording(0);
    // This empty recording uses up step 0, so the writes below land in step 1.
    recorder.stop();
    recorder.startRecording(0);
    writer.write2Bus16(2, 0x10, 1, false);
    recorder.pause();
    writer.write2Bus16(2, 0x10, 2, false);
    recorder.startPlaying(-1);
    // Recording resumes in the same step: value 3 follows value 1 there, and value 2, written
    // during the pause, is missing. The startPlaying() before it did not turn the paused recording
    // into playback.
    recorder.startRecording(-1);
    writer.write2Bus16(2, 0x10, 3, false);
    recorder.pause();
    // A reset during a pause leaves the step's entries in place, and the stop after it adds no
    // {6}. Once stopped, the reset further down does clear everything.
    recorder.reset();
    recorder.stop();
    EXPECT_THAT(step(1), ElementsAre(Words{3, 0x10, 2, 1}, Words{3, 0x10, 2, 3}));

    HwSListMemoryLayout layout{};
    recorder.getListMemoryLayout(layout);
    // The table is 64 bytes for rows of 16, so it has 4 rows, of which 2 are in use.
    EXPECT_THAT((Words{unsigned(layout.stepEntrySize), unsigned(layout.stepTableSize), unsigned(layout.stepCount)}),
                ElementsAre(16, 64, 2));
    recorder.reset();
    EXPECT_EQ(memory().getLmStepCount(), 0u);
    EXPECT_EQ(recorder.listCount() + recorder.entryCount(), 0);
}

TEST_F(ListMode, AFullMemoryIsNotOverrun)
{
    recorder.startRecording(0);
    // The block holds 100 entries, so neither the 101st write nor an end entry can add another.
    for (unsigned count = 0; count < 101; ++count)
        writer.write2Bus32(2, 0x10, count, false);
    // Repeated stops may use up the 4 step rows but must not run past them.
    for (int stop = 0; stop < 400; ++stop)
        recorder.stop();
    EXPECT_EQ(step(0).size(), 100u);
    EXPECT_THAT(step(0).front(), ElementsAre(3, 0x10, 4));
    EXPECT_EQ(memory().getLmStepCount(), 4u);
    EXPECT_TRUE(memory().testLmMemory());

    recorder.setListMemorySteps(2);
    EXPECT_FALSE(memory().testLmMemory()) << "the block is too small now";
}

TEST_F(ListMode, PlayingExecutesSerialBusWritesAndSkipsTheRest)
{
    using Serial = HwListModeEntry::SerialBusWrite;
    // Of these four entries just the first reaches the board. The last claims 34 bytes, but an
    // entry has 13 words, 5 of them for the kind and the header, which leaves 32 bytes of data.
    const std::vector list{entry(Kind::SerialBus, Serial{340, 6, 2, 0, {7}}),
                           entry(Kind::Wait, HwListModeEntry::Pause{5}),
                           entry(Kind::Register, HwListModeEntry::RegisterWrite{0x10, 4, {1}}),
                           entry(Kind::SerialBus, Serial{340, 6, 34, 0, {}})};
    HwClassicListModeRecorder player({{}, list});
    // The player has the lists 0 and 1. Asking for list 2 still changes the state to playing but
    // writes nothing.
    player.startPlaying(2);
    EXPECT_EQ(player.state(), State::ListModePlaying);
    EXPECT_THAT(board.registers().writes(), IsEmpty());
    player.pause();
    player.startRecording(0);
    EXPECT_EQ(player.state(), State::ListModePausePlaying);
    player.startPlaying(1);
    // Two header words and the single data word 7 make three register writes.
    EXPECT_EQ(board.registers().writes().size(), 3u);
    EXPECT_THAT(board.serialBus().transfers().at(0).words, ElementsAre(7));

    std::vector<HwListModeEntry> copy(200);
    EXPECT_FALSE(player.copyLists({copy.data(), 1, 100}));
    // The lists lie 100 entries apart in the copy, so copy[101] is the second entry of list 1.
    // That list has 4 entries, and a limit of 4 is not enough to copy it, though the call
    // succeeds; a limit of 5 is.
    EXPECT_TRUE(player.copyLists({copy.data(), 2, 4}));
    EXPECT_EQ(copy[101].kind, Kind{});
    EXPECT_TRUE(player.copyLists({copy.data(), 2, 5}));
    EXPECT_EQ(copy[101].kind, Kind::Wait);
}

} // namespace
} // namespace VqTolm
