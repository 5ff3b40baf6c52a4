/*
 * Checks the tracing that datablocks inherit from their base object, by redirecting the kernel
 * module's output into a local list. Both tracing cases initialise the debug system, install the
 * receiver and then choose level and mask. They detach the receiver at the end because it refers
 * to a list on their own stack.
 */
#include <dresk/HwDebug.h>

#include <dresk/HwDatablockStatistic.h>
#include <fennox/Debug.h>
#include <testing/Printing.h>

#include <QObject>
#include <gtest/gtest.h>

using namespace VqTolm;

TEST(HwObject, TracesWithTheClassAndLevelOfItsCheck)
{
    struct Talker : HwObject
    {
        int getDebugLevel() const override { return HwProtocolLevelInfo; }
    } const talker;

    QStringList lines;
    HwDebug::init();
    Debug::setOutputReceiver(Debug::kernelModule, [&lines](const QString& line) { lines << line; });
    Debug::setupOutputEnabled(true);
    // Clears the classes first, so that the mask set below decides alone which class is heard.
    Debug::disableMessageClassType(Debug::kernelModule, Debug::allClasses);
    HwDebug::setDebugLevel(HwObject::HwProtocolLevelInfo);
    HwDebug::setDebugMask(HwObject::HwProtocolTypeDiagnose);

    EXPECT_FALSE(HwObject().chkdbg(HwObject::HwProtocolTypeDiagnose));
    EXPECT_FALSE(talker.chkdbg(HwObject::HwProtocolTypeSpi));
    // A dbgout call without a level relies on the preceding chkdbg: after the failed Spi check
    // this text is dropped, after the passed Diagnose check the next one is heard.
    talker.dbgout("wrong class");
    EXPECT_TRUE(talker.chkdbg(HwObject::HwProtocolTypeDiagnose));
    talker.dbgout("heard");
    talker.dbgout(HwObject::HwProtocolLevelTrace, "too fine");

    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("heard"));
    EXPECT_EQ(Debug::getModuleTable()[Debug::kernelModule].classDescriptions.value(12), "        Diagnose, ");
    Debug::setOutputReceiver(Debug::kernelModule, nullptr);
    HwDebug::exit();
}

TEST(HwObject, WarnsOfAWrongChecksumOnlyWhenItIsWrong)
{
    QStringList lines;
    HwDebug::init();
    Debug::setOutputReceiver(Debug::kernelModule, [&lines](const QString& line) { lines << line; });
    Debug::setupOutputEnabled(true);
    HwDebug::setDebugLevel(HwObject::HwProtocolLevelWarning);
    HwDebug::setDebugMask(HwObject::HwProtocolTypeEeprom);

    HwDatablockStatistic block;
    // The byte order is chosen before the setter runs, so that the checksum is stored and verified
    // in the same order.
    block.setDataFormatTyp(HwEDataFormatTyp::Ppc);
    block.setOpHours(5);
    EXPECT_TRUE(block.verifyChecksum());
    EXPECT_EQ(lines.size(), 0);

    block.setChecksum(0);
    EXPECT_FALSE(block.verifyChecksum());
    EXPECT_EQ(lines.filter("verifyChecksum(): Wrong checksum! at EepromBlockId 300").size(), 1);
    Debug::setOutputReceiver(Debug::kernelModule, nullptr);
    HwDebug::exit();
}

TEST(HwObject, IsNamedAfterItsQtObject)
{
    // The two bases are unrelated, so the name has to be found through the complete object; a bare
    // HwObject yields the placeholder.
    struct Named : QObject, HwObject
    {
    } named;
    named.setObjectName("fan");
    EXPECT_EQ(named.getClassName("a "), "a fan");
    EXPECT_EQ(HwObject().getClassName("a "), "a <no QObject class>");
}
