/*
 * Tests messages, their pools and lists, the byte buffer, the value descriptors and the symbols
 * that the library exports. The helper message() builds a plain message whose value depends on the
 * arguments passed, and most message and list tests start from it. Ownership is checked by letting
 * messages leave a list or pool and asking where they ended up. The byte buffer is tested with
 * literal bytes in both byte orders, including cut and malformed items.
 */
#include <message/CDbDscrTypeGuiKinds.h>
#include <message/CDbMsgBuffer.h>
#include <message/CDbMsgByteBuffer.h>
#include <message/CDbMsgPool.h>

#include <testing/Printing.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <thread>

namespace VqTolm {
namespace {

constexpr IdEModule gui = IdEModule::Gui;
constexpr IdEMsgType noType = IdEMsgType::None;
constexpr IdEUnit noUnit = IdEUnit::None;
// A slot that messages accept; the next one, 40, is expected to be refused.
constexpr IdEAuxData slot{39};
constexpr char frequencyId[] = "abc";

// The values stand between identifier and type, so their number and types select the constructor.
// The numbers 1 to 6 are the instance, and 7 is the priority that the tests read back.
template <typename... Value>
std::unique_ptr<CDbMsg> message(Value... value)
{
    return std::make_unique<CDbMsg>(gui, IdEModule::Remote, frequencyId, value..., noType, 2u, noUnit, 1, 2, 3, 4, 5, 6,
                                    7);
}

TEST(ParmInst, IdentityAndHashes)
{
    // A separate array, so that the text is equal but the address differs.
    const char sameText[] = "abc";
    const SDbParmInst instance(frequencyId, 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(instance != SDbParmInst(sameText, instance));
    // With a null identifier the seed is 0, which makes the expected number independent of where
    // the program is loaded.
    EXPECT_EQ(SDbParmInst::calculateHashKey(SDbParmInst(nullptr, instance)), 0x29B554D92E80CB7Au);
    EXPECT_EQ(SDbParmInst::calculateHashKey("", instance), 0u);
    // This variant hashes the text, so fixed numbers can be expected even with a real identifier.
    EXPECT_EQ(SDbParmInst::calculateHashKeyGnss(instance), 0x282481C7B4B17138u);
    EXPECT_EQ(SDbParmInst::calculateHashKeyGnss(SDbParmInst(sameText, {})), 0x282481C7BBEA6F98u);
}

TEST(Message, TheArgumentsChooseTheKindOfValue)
{
    const unsigned int words[] = {0};
    const CDbDataTypeNDbl rows[2];
    // Passing by value turns the arrays into pointers, which is the form the constructors are
    // called with.
    const auto kindOf = [](auto... value) { return int(message(value...)->getData()->getDataDataType()); };
    // The codes are those checked in the descriptor test below: an int gives 9
    // (CDbDataTypeSelect), a double 8 (CDbDataTypeNumber), a double with an int 41
    // (CDbDataTypeNumbInt), and a row count with arrays 37 (CDbDataTypeNNDbl).
    EXPECT_EQ((std::vector{kindOf(), kindOf(1), kindOf(1.0), kindOf(0.0, 1), kindOf(1LL), kindOf("a"), kindOf(3, words),
                           kindOf(2, rows)}),
              (std::vector{1, 9, 8, 41, 47, 10, 2, 37}));

    const auto request = message(5);
    // The instance is 1 to 6, so the two zeros at the end are expected to match 5 and 6.
    EXPECT_TRUE(request->getParmInst().compareInstance(1, 2, 3, 4, 0, 0) && request->isQuery());
    const CDbAllType* held = request->getData();
    request->setData(6);
    // A new value of the same kind goes into the existing object, so pointers to it stay valid.
    EXPECT_EQ(request->getData(), held);
    double number = -1;
    // The result is 1 while the message holds an integer selection, and 0 once it holds a double
    // that can be read.
    EXPECT_EQ(request->getValNumber(number), 1);
    request->setData(2.5);
    // The argument is the value that the message itself holds, and it must survive being set
    // again.
    request->setData(*request->getData());
    EXPECT_EQ(request->getValNumber(number), 0);
    EXPECT_EQ(number, 2.5);

    request->setMsgNumberTas(9);
    const std::unique_ptr<CDbMsg> reply(request->takeMsgParmIdNone());
    EXPECT_EQ(
        (std::vector{int(reply->getSource()), int(reply->getType()), reply->getMsgNumberTas(), reply->getPriority()}),
        (std::vector{4, 60, 9, 7}));
    EXPECT_EQ(reply->getParmInst().storedHashKey(), std::uint64_t(std::int64_t{request->getHashKey()}));
    EXPECT_FALSE(reply->takeMsgValNone());
}

TEST(Message, AuxiliaryValuesAreCopiedDeeply)
{
    const auto first = message();
    const auto second = message();
    first->append(second.get());
    EXPECT_FALSE(second->setAuxData(IdEAuxData{40}, 1));
    EXPECT_TRUE(second->setAuxData(slot, CDbDataTypeNInt(3, 8)));
    // The slot is given the very object it already holds. It must neither be deleted nor be lost,
    // or the copy below would have nothing to read.
    second->giveAuxData(slot, second->getAuxData(slot));

    CDbMsgBuffer copies;
    copies.giveAll(first->takeAllCopy());
    // Clearing the original after the copy reveals a copy that merely shares the value.
    second->auxDataClear();
    int buffer[3];
    // The count goes in as the room in the buffer. Two places are too few for three numbers, and
    // the refused call must leave the count at 2, so that the increment makes it 3.
    int count = 2;
    EXPECT_FALSE(copies.getLast()->getAuxDataNInt(slot, buffer, count));
    EXPECT_TRUE(copies.getLast()->getAuxDataNInt(slot, buffer, ++count));
    EXPECT_EQ(buffer[2], 8);
    EXPECT_EQ(copies.getLast()->auxDataCount(), 1u);
}

TEST(Pool, LendsTheFirstFreeMessageAndTakesChainsBack)
{
    CDbMsgPool pool(3, false, gui, gui, noType, noUnit);
    CDbMsgPool other(1, false, gui, gui, noType, noUnit);
    CDbMsg* lent[] = {pool.requestMsg(), pool.requestMsg(), pool.requestMsg()};
    // With all three on loan a further request returns null. A fresh pool message holds no value.
    EXPECT_TRUE(pool.allUsed() && !pool.requestMsg() && !lent[0]->getData());

    lent[1]->setData(4);
    // The chain now mixes messages of two pools, and one release has to bring each back to its
    // own.
    lent[1]->append(other.requestMsg());
    lent[1]->append(lent[2]);
    lent[1]->release(true);
    // The second release must have no effect, as the messages are already back.
    lent[1]->release(true);
    EXPECT_FALSE(other.allUsed());
    // The first free message is index 1, since index 0 is still on loan. Its value from before the
    // release is still there, but its link is gone.
    EXPECT_TRUE(pool.requestMsg() == lent[1] && lent[1]->getData() && !lent[1]->getNext());
    EXPECT_EQ(pool.requestMsg(), lent[2]);

    // A pool asked for 33 messages is expected to hold none, so it lends nothing and does not
    // count as fully used either.
    CDbMsgPool tooLarge(33, false, gui, gui, noType, noUnit);
    CDbMsgP homeless(gui, gui, noType, noUnit);
    // This message belongs to no pool and the pool is empty, which is the case where releaseMsg()
    // returns early.
    tooLarge.releaseMsg(&homeless, true);
    EXPECT_FALSE(tooLarge.requestMsg() || tooLarge.allUsed());
}

TEST(Pool, NeverLendsOneMessageToTwoThreads)
{
    // Two messages for two threads that each hold one at a time: a request can always be met, so a
    // null result would be an error in the pool.
    CDbMsgEventPool pool(2, true, gui, gui, 0, IdEMsgEventType::None, 0);
    const auto work = [&](int id) {
        for (int round = 0; round < 20000; ++round) {
            CDbMsgEvent* event = pool.requestMsg();
            ASSERT_TRUE(event && event->getPriority() == 213);
            event->setEngineId(id);
            // If both threads held the same message, the other one could overwrite the number
            // between these two calls.
            ASSERT_EQ(event->getEngineId(), id);
            event->release(false);
        }
    };
    std::thread second(work, 2);
    // A failed ASSERT leaves just the lambda, so the join below is still reached while the pool
    // exists.
    work(1);
    second.join();
}

TEST(List, ReturnsEachMessageToItsPlace)
{
    for (const bool autoDelete : {true, false}) {
        CDbMsgPool pool(2, false, gui, gui, noType, noUnit);
        CDbMsg* pooled = pool.requestMsg();
        // Plain and pooled messages alternate. The third is a copy of a pooled message but does
        // not belong to the pool, which is why it is deleted by hand at the end.
        CDbMsg* chain[] = {message().release(), pooled, pooled->takeAllCopy(), pool.requestMsg()};
        EXPECT_EQ(chain[2]->getClassCode(), 17);

        CDbMsgBuffer list;
        list.setAutoDelete(autoDelete);
        for (CDbMsg* element : chain)
            list.giveAll(element);
        // The cursor is put on the element that is deleted next, so it has to move on to the end,
        // and getOne() then returns null.
        list.toLast();
        list.deleteOne(chain[3], true);
        // The message is no longer in the list, so the second call must change neither the count
        // nor the pool.
        list.deleteOne(chain[3], true);
        EXPECT_TRUE(list.count() == 3 && list.getLast() == chain[2] && !list.getOne(true));
        list.deleteAll(true);
        // The list is empty by now, so it has no message to take the value and deletes it itself.
        list.giveAuxData(slot, new CDbDataTypeEvent);
        // Pooled messages return in both modes; the pool lends them again in the order of their
        // indexes.
        EXPECT_TRUE(pool.requestMsg() == chain[1] && pool.requestMsg() == chain[3]);
        // Without automatic deletion the plain messages still belong to the test, and
        // deleteAll(true) has cut their links.
        if (!autoDelete) {
            EXPECT_FALSE(chain[0]->getNext());
            delete chain[0];
            delete chain[2];
        }
    }
}

TEST(List, LeavesAChainOfPlainMessagesOnly)
{
    CDbMsgPool pool(3, false, gui, gui, noType, noUnit);
    const auto first = message();
    const auto second = message();
    CDbMsgBuffer list;
    // The unique pointers own the two plain messages, so the list must not delete them.
    list.setAutoDelete(false);
    for (CDbMsg* element : {first.get(), pool.requestMsg(), pool.requestMsg(), second.get(), pool.requestMsg()})
        list.giveAll(element);

    // The list is plain, pooled, pooled, plain, pooled. The first message is relinked past each
    // pooled one until it leads to the second, whose link becomes null when the last pooled one
    // goes.
    list.deleteAll(false);
    EXPECT_EQ(first->getNext(), second.get());
    EXPECT_EQ(second->getNext(), nullptr);
    // All three being available again shows that none was left behind in the remaining chain.
    EXPECT_TRUE(pool.requestMsg() && pool.requestMsg() && pool.requestMsg());
}

TEST(List, AttributeRecordsLeaveWithoutLinks)
{
    // The list finds a predecessor by its backward link in one mode and by searching in the other;
    // the results must be the same.
    for (const bool linksBackward : {false, true}) {
        CGuiParmAttribBuffer list(linksBackward);
        for (int user = 0; user < 4; ++user)
            list.giveAll(new CGuiParmAttributes(frequencyId, 0, 0, 0, 0, 0, user));
        // The cursor moves from user 0 to user 1, and the following calls work on that record.
        list.getOne(true);
        list.getOne(false)->giveAuxData(slot, new CDbDataTypeEvent);
        // A copy takes the auxiliary data along but not the place in the list.
        const CGuiParmAttributes copy(*list.getOne(false));
        EXPECT_TRUE(!copy.getNext() && copy.getAuxData(slot) && copy.getFlags() == 3);

        const std::unique_ptr<CGuiParmAttributes> taken(list.takeOne(list.getOne(false)));
        // The record has already left, so taking it again must return null.
        EXPECT_FALSE(taken->getNext() || taken->getPrevious() || list.takeOne(taken.get()));
        // Taking user 1 moved the cursor to user 2, which is deleted here. Users 0 and 3 remain
        // and must be linked to each other.
        list.deleteOne(list.getOne(false));
        EXPECT_TRUE(list.count() == 2 && list.getFirst()->getNext()->getUsr() == 3);
    }
}

CDbMsgByteBuffer bufferOf(const QByteArray& bytes)
{
    // The constructor copies the bytes, so the array may be a temporary.
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()};
}

TEST(ByteBuffer, ReadsEitherByteOrderAndRefusesEveryTruncation)
{
    // 33 bits need two words, so the second word takes part in the swapping.
    const unsigned int words[] = {0x01020304, 0x80000000};
    const CDbDataTypeNBit someBits(33, words);
    const CDbDataTypeNInt someNumbers(2, 7);
    CDbMsgByteBuffer written;
    written.append(1);
    written.append(1.5);
    written.append(QString("ab"));
    written.append(&someBits);
    written.append(&someNumbers);
    // The blanks are skipped by fromHex(). Each group is type, length and payload; the bit array
    // starts with its count, 0x21 = 33. The text 6162 is the same in both orders, and with its two
    // bytes it puts the items after it at unaligned positions.
    const QByteArray little = QByteArray::fromHex("01000000 04000000 01000000  02000000 08000000 000000000000F83F"
                                                  "03000000 02000000 6162  05000000 0C000000 21000000 04030201 00000080"
                                                  "07000000 08000000 07000000 07000000");
    const QByteArray big = QByteArray::fromHex("00000001 00000004 00000001  00000002 00000008 3FF8000000000000"
                                               "00000003 00000002 6162  00000005 0000000C 00000021 01020304 80000000"
                                               "00000007 00000008 00000007 00000007");
    // The buffer writes in the host's order, so this comparison presumes a little-endian host.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(written.getBuf()), int(written.size())), little);

    for (const QByteArray& bytes : {little, big}) {
        // The whole block has 74 bytes. Each shorter prefix cuts some item, so one of the five
        // reads must fail; the full length must succeed.
        for (int size = 0; size <= bytes.size(); ++size) {
            CDbMsgByteBuffer buffer = bufferOf(bytes.left(size));
            int integer = 0;
            double number = 0;
            QString text;
            CDbDataTypeNBit bits;
            CDbDataTypeNInt numbers;
            // The first item is an integer, so asking for a double is refused. The integer read
            // that follows depends on the position not having moved.
            EXPECT_FALSE(buffer.get(number)) << "another type stays where it is";
            const bool read = buffer.get(integer) && buffer.get(number) && buffer.get(text) && buffer.get(bits) &&
                              buffer.get(numbers);
            ASSERT_EQ(read, size == bytes.size());
            EXPECT_TRUE(!read ||
                        (integer == 1 && number == 1.5 && text == "ab" && bits == someBits && numbers == someNumbers));
        }
    }

    CDbDataTypeNBit bits = someBits;
    // The count 0x7FFFFFFF would need 67108864 words, but the payload has room for one. The read
    // must fail and leave the array as it was.
    EXPECT_FALSE(bufferOf(QByteArray::fromHex("05000000 08000000 FFFFFF7F 00000000")).get(bits));
    EXPECT_TRUE(bits == someBits);
}

TEST(ByteBuffer, ARefusedReadStaysAtItsItem)
{
    using Reader = bool (*)(CDbMsgByteBuffer&);
    // The lambdas capture nothing, so they convert to plain function pointers and fit into the
    // table below.
    const Reader asInteger = [](CDbMsgByteBuffer& buffer) {
        int value = 0;
        return buffer.get(value);
    };
    const Reader asDouble = [](CDbMsgByteBuffer& buffer) {
        double value = 0;
        return buffer.get(value);
    };
    const Reader asText = [](CDbMsgByteBuffer& buffer) {
        QString value;
        return buffer.get(value);
    };
    const Reader asString = [](CDbMsgByteBuffer& buffer) {
        CDbDataTypeString value;
        return buffer.get(value);
    };
    const Reader asIntegers = [](CDbMsgByteBuffer& buffer) {
        CDbDataTypeNInt value;
        return buffer.get(value);
    };
    const Reader asBits = [](CDbMsgByteBuffer& buffer) {
        CDbDataTypeNBit value;
        return buffer.get(value);
    };
    const Reader asBuffer = [](CDbMsgByteBuffer& buffer) {
        CDbMsgByteBuffer value;
        return buffer.get(value);
    };
    const Reader asRawText = [](CDbMsgByteBuffer& buffer) {
        const void* data = nullptr;
        int length = 0;
        return buffer.get(&data, length, EMsgByteBuffDataType::Text);
    };

    // Each item is followed by the integer 7, which the next read gets only if the item was passed.
    const struct
    {
        // A length written as 00010000 is 256 in little-endian order, longer than any block here
        // even with the integer that is added.
        const char* item;
        Reader read;
        bool passed;
    } cases[] = {
        {"03000000 02000000 6162", asInteger, false},     // another type
        {"01000000 00010000 01000000", asInteger, false}, // longer than the block
        {"02000000 FFFFFFFF 00000000", asDouble, false},  // a negative length
        {"03000000 00010000 6162", asText, false},
        {"03000000 FFFFFFFF", asString, false},
        {"03000000 00010000", asRawText, false},
        {"07000000 00010000 01000000", asIntegers, false},
        {"04000000 00010000", asBuffer, false},
        {"05000000 08000000 21000000 04030201", asBits, false}, // 33 bits in one word
        {"05000000 04000000 FFFFFFFF", asBits, false},          // a negative count
        {"05000000 02000000 2100", asBits, false},              // no room for the count
        {"05000000 00000000", asBits, false},
        {"05000000 00010000 00000000", asBits, false},
        {"01000000 05000000 0100000000", asInteger, true}, // a number of the wrong length is passed
        {"02000000 04000000 0000C03F", asDouble, true},
    };
    const QByteArray good = QByteArray::fromHex("01000000 04000000 07000000");
    for (const auto& [item, read, passed] : cases) {
        // After the number with 5 bytes the added integer starts at offset 8 + 5 = 13, so reading
        // it must not depend on alignment.
        CDbMsgByteBuffer buffer = bufferOf(QByteArray::fromHex(item) + good);
        EXPECT_FALSE(read(buffer)) << item;
        int next = 0;
        // When the item was not passed, this read meets the refused item again and must fail as
        // well.
        EXPECT_EQ(buffer.get(next) && next == 7, passed) << item;
    }
}

TEST(ByteBuffer, CanHoldAndUnpackItself)
{
    const QString text(2000, 'x');
    CDbMsgByteBuffer buffer;
    buffer.append(text);
    // The source of the payload is the block that is being enlarged. The sizes grow from 2008 to
    // 4024 and then to 8056 bytes, as each step adds a header and a copy of all that came before.
    buffer.append(buffer);
    buffer.append(buffer);
    // The size is kept beforehand, because takeBuf() clears the buffer.
    const unsigned int size = buffer.size();
    buffer.giveBuf(buffer.takeBuf(), size);
    QString read;
    // The second read replaces the buffer by its own first nested item, the 2008 bytes with just
    // the text. Reading then starts at the front, so the third read finds the text again.
    EXPECT_TRUE(buffer.get(read) && buffer.get(buffer) && buffer.get(read));
    EXPECT_EQ(read, text);
}

// A descriptor with fixed answers around a given value, as the source that the descriptor classes
// copy from. The two lengths, the resolution and the flags differ from each other, so mixed-up
// fields would show.
template <typename Value>
struct Description : CDbParmDscrOf<Value>
{
    explicit Description(const Value& value) : value(value) {}

    IdEDataType getDataType() const override { return Value::dataDataType; }
    IdEListType getListType() const override { return {}; }
    int getProtLev() const override { return 1; }
    IdEUnit getUnit() const override { return {}; }
    int getLenMin() const override { return 2; }
    int getLenMax() const override { return 3; }
    // No element resolution is offered, which lets the tests check the answer for a missing array.
    CDbDataTypeNDbl* takeElemResCopy() const override { return nullptr; }
    unsigned int getCheckFlags() const override { return 4; }
    bool isReadOnly() const override { return true; }
    CDbDataType* takeValMinCopy() const override { return value.dataCopy(); }
    CDbDataType* takeValMaxCopy() const override { return new CDbDataTypeEvent; } // of the wrong class
    CDbDataType* takeValPresetCopy() const override { return value.dataCopy(); }
    double getResolution() const override { return 2.9; }

    Value value;
};

/// The codes of a value and of its descriptor, as the copies in a message report them.
template <typename Value, typename Gui, typename... Extra>
std::pair<int, int> codesOf(Extra... extra)
{
    const auto codeOf = [](const CDbAllType& value) {
        // The value is copied into a message first, so the code read is that of the copy and not
        // of the original.
        return int(message(CDbMsgValue(value).release())->getData()->getDataDataType());
    };
    const Description description{Value()};
    // Select is the one kind whose descriptor needs a further argument, passed through extra.
    return {codeOf(description.value), codeOf(Gui(&description, extra...))};
}

TEST(GuiDescriptor, EveryKindHasTheCodesThatPeersKnow)
{
    // Each pair is the code of the value and that of its descriptor. The distance is 10 in the
    // early kinds and 1 or 2 in later ones, so no rule replaces the list.
    EXPECT_EQ((codesOf<CDbDataTypeNBit, CDbDscrTypeGuiNBit>()), std::pair(2, 12));
    EXPECT_EQ((codesOf<CDbDataTypeNByte, CDbDscrTypeGuiNByte>()), std::pair(3, 13));
    EXPECT_EQ((codesOf<CDbDataTypeNDbl, CDbDscrTypeGuiNDbl>()), std::pair(4, 14));
    EXPECT_EQ((codesOf<CDbDataTypeNInt, CDbDscrTypeGuiNInt>()), std::pair(5, 15));
    EXPECT_EQ((codesOf<CDbDataTypeNIntDblDbl, CDbDscrTypeGuiNIntDblDbl>()), std::pair(6, 16));
    EXPECT_EQ((codesOf<CDbDataTypeNString, CDbDscrTypeGuiNString>()), std::pair(7, 17));
    EXPECT_EQ((codesOf<CDbDataTypeNumber, CDbDscrTypeGuiNumber>()), std::pair(8, 18));
    EXPECT_EQ((codesOf<CDbDataTypeString, CDbDscrTypeGuiString>()), std::pair(10, 20));
    EXPECT_EQ((codesOf<CDbDataTypeNNInt, CDbDscrTypeGuiNNInt>()), std::pair(21, 22));
    EXPECT_EQ((codesOf<CDbDataTypeNIntDbl, CDbDscrTypeGuiNIntDbl>()), std::pair(23, 25));
    EXPECT_EQ((codesOf<CDbDataTypeNDblDbl, CDbDscrTypeGuiNDblDbl>()), std::pair(24, 26));
    EXPECT_EQ((codesOf<CDbDataTypeNShort, CDbDscrTypeGuiNShort>()), std::pair(29, 30));
    EXPECT_EQ((codesOf<CDbDataTypeNDblDblDbl, CDbDscrTypeGuiNDblDblDbl>()), std::pair(35, 36));
    EXPECT_EQ((codesOf<CDbDataTypeNNDbl, CDbDscrTypeGuiNNDbl>()), std::pair(37, 38));
    EXPECT_EQ((codesOf<CDbDataTypeNIntDblDblDbl, CDbDscrTypeGuiNIntDblDblDbl>()), std::pair(39, 40));
    EXPECT_EQ((codesOf<CDbDataTypeNumbInt, CDbDscrTypeGuiNumbInt>()), std::pair(41, 42));
    EXPECT_EQ((codesOf<CDbDataTypeNNByte, CDbDscrTypeGuiNNByte>()), std::pair(43, 44));
    EXPECT_EQ((codesOf<CDbDataTypeNLong, CDbDscrTypeGuiNLong>()), std::pair(45, 46));
    EXPECT_EQ((codesOf<CDbDataTypeNumbIntLong, CDbDscrTypeGuiNumbIntLong>()), std::pair(47, 48));
    EXPECT_EQ((codesOf<CDbDataTypeSelect, CDbDscrTypeGuiSelect>(new CDbDataTypeNInt)), std::pair(9, 19));
    EXPECT_EQ(int(CDbDscrTypeGuiEvent::dataDataType), 11);
}

TEST(GuiDescriptor, IsASnapshotThatTravelsInAMessage)
{
    // An integer value is described by a descriptor for doubles, which must convert the minimum to
    // -5.0.
    const Description integer(CDbDataTypeNumbInt(-5));
    const CDbDscrTypeGuiNumber number(&integer);
    // The maximum that the description offers is of the wrong class, so it is dropped and reads as
    // 0.
    EXPECT_TRUE(number.getValMin() == -5.0 && number.getValMax() == 0 && number.getResolution() == 2.9);
    EXPECT_EQ(number.getDataType(), IdEDataType::Number);
    // The integer descriptor cuts the resolution 2.9 down to 2, while the one for doubles keeps
    // it.
    EXPECT_EQ(CDbDscrTypeGuiNumbInt(&integer).getResolution(), 2.0);
    EXPECT_THROW(number.copyData(CDbDataTypeEvent()), std::bad_cast);

    const Description list(CDbDataTypeNInt(3, 7));
    // The original message is a temporary that is gone after this statement, so the copy must hold
    // a descriptor of its own.
    const CDbMsg copy(*message(CDbDscrTypeGuiNInt(&list)), true, 0);
    const auto& array = dynamic_cast<const CDbDscrTypeGuiNInt&>(*copy.getData());
    int count = -1;
    // The preset is an array of three sevens, hence element 7 and length 3. A descriptor is
    // expected to differ even from itself.
    EXPECT_TRUE(array.getElemPreset() == 7 && array.getLenPreset() == 3 && array.getLenMax() == 3 && array != array);
    // Both arrays are missing, yet the calls differ: getValMax() leaves the count untouched, while
    // getElemRes() sets it to 0.
    EXPECT_TRUE(!array.getValMax(&count) && count == -1);
    EXPECT_TRUE(!array.getElemRes(&count) && count == 0);
    EXPECT_FALSE(copy.copyDataDt());

    const Description text(CDbDataTypeString("low"));
    std::string minimum;
    CDbDscrTypeGuiString(&text).getValMin(minimum);
    EXPECT_EQ(minimum, "low");
    const Description bits(CDbDataTypeNBit(9, 0));
    EXPECT_EQ(CDbDscrTypeGuiNBit(&bits).getElemPreset(), 1u);
}

/// Whether the library itself holds the type information and virtual table of each class, so that an object keeps
/// working after the module that made it is unloaded, and casts between modules agree.
template <typename... Classes>
std::vector<std::string> typesNotExported()
{
    // The address of one function of the library tells which file it was loaded from.
    Dl_info library{};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&contLenNBit), &library), 0);
    // RTLD_NOLOAD gives a handle to the library that is already loaded and does not load another.
    // The handle still counts as a reference, so it is closed below.
    void* handle = dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    std::vector<std::string> missing;
    for (const char* name : {typeid(Classes).name()...}) {
        // These prefixes of the Itanium C++ ABI stand for type information and virtual table. For
        // CDbMsg the first symbol is _ZTIN6VqTolm6CDbMsgE.
        for (const char* prefix : {"_ZTI", "_ZTV"}) {
            // Without a handle each symbol is reported as missing, so the test cannot pass by
            // accident.
            if (!handle || !dlsym(handle, (prefix + std::string(name)).c_str()))
                missing.push_back(prefix + std::string(name));
        }
    }
    if (handle)
        dlclose(handle);
    return missing;
}

TEST(Library, HoldsTheTypesOfAllItsClasses)
{
    const auto values =
        typesNotExported<CDbDataTypeEvent, CDbDataTypeNBit, CDbDataTypeNByte, CDbDataTypeNDbl, CDbDataTypeNInt,
                         CDbDataTypeNIntDblDbl, CDbDataTypeNString, CDbDataTypeNumber, CDbDataTypeSelect,
                         CDbDataTypeString, CDbDataTypeNNInt, CDbDataTypeNIntDbl, CDbDataTypeNDblDbl, CDbDataTypeNShort,
                         CDbDataTypeNDblDblDbl, CDbDataTypeNNDbl, CDbDataTypeNIntDblDblDbl, CDbDataTypeNumbInt,
                         CDbDataTypeNNByte, CDbDataTypeNLong, CDbDataTypeNumbIntLong>();
    const auto descriptors =
        typesNotExported<CDbDscrTypeGuiEvent, CDbDscrTypeGuiNBit, CDbDscrTypeGuiNByte, CDbDscrTypeGuiNDbl,
                         CDbDscrTypeGuiNInt, CDbDscrTypeGuiNIntDblDbl, CDbDscrTypeGuiNString, CDbDscrTypeGuiNumber,
                         CDbDscrTypeGuiSelect, CDbDscrTypeGuiString, CDbDscrTypeGuiNNInt, CDbDscrTypeGuiNIntDbl,
                         CDbDscrTypeGuiNDblDbl, CDbDscrTypeGuiNShort, CDbDscrTypeGuiNDblDblDbl, CDbDscrTypeGuiNNDbl,
                         CDbDscrTypeGuiNIntDblDblDbl, CDbDscrTypeGuiNumbInt, CDbDscrTypeGuiNNByte, CDbDscrTypeGuiNLong,
                         CDbDscrTypeGuiNumbIntLong>();
    const auto messages =
        typesNotExported<CDbMsg, CDbMsgEvent, CDbMsgP, CDbMsgEventP, CDbMsgPool, CDbMsgEventPool, CDbMsgBuffer,
                         CDbMsgEventBuffer, CGuiParmAttribBuffer, CGuiParmAttributes, CDbAuxData, CDbMsgByteBuffer>();
    // Comparing with an empty list makes a failure print the names of the missing symbols.
    EXPECT_EQ(values, std::vector<std::string>());
    EXPECT_EQ(descriptors, std::vector<std::string>());
    EXPECT_EQ(messages, std::vector<std::string>());
}

} // namespace
} // namespace VqTolm
