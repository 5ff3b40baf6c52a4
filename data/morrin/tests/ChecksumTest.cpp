/*
 * Checks how the MD5 checksum of a footprint is built and verified, and how device texts become
 * connected devices of another footprint. The device tests go round from text to footprint and
 * back. Writing a footprint refreshes its checksum while reading keeps the stored one, so a test
 * has to write first and alter the text afterwards to get a mismatch. The suite names are aliases
 * of one fixture, which supplies the fixed clock.
 */
#include "FootprintTesting.h"

#include "footprint/CDfpErrorHandler.h"
#include "footprint/Checksum.h"

using namespace VqTarvik;
using namespace VqTolm::Testing;

namespace {

using Checksum = FootprintTest;
using ConnectedDevices = FootprintTest;

std::string deviceText(const char* deviceId)
{
    CDeviceFootprint device;
    device.deviceData.deviceId.setValue(deviceId);
    return textOf(device);
}

std::string rootWith(const std::string& attributes)
{
    return xmlHeader + "<DeviceFootprint " + attributes + ">\n  <DeviceData deviceId=\"old\"/>\n</DeviceFootprint>";
}

} // namespace

TEST_F(Checksum, IsTheMd5OfTheAttributeTexts)
{
    // printf 'creationDate="2019-04-07T09:05:00"formatVersion="03.03"deviceId="P-S-C"' | md5sum
    const std::string digest = "7423547d63ef2cc0305576f49fcc5a85";
    CDeviceFootprint footprint;
    footprint.deviceData.deviceId.setValue("P-S-C");
    std::string text;
    // Attributes enter the digest sorted by name within their element, so creationDate precedes
    // formatVersion although the file has them the other way round. The root's own checksum
    // attribute is left out.
    ASSERT_TRUE(footprint.toText(true, text));
    EXPECT_EQ(text, xmlHeader + R"(<DeviceFootprint formatVersion="03.03" creationDate="2019-04-07T09:05:00" )" +
                        "checksum=\"" + digest + "\">\n  <DeviceData deviceId=\"P-S-C\"/>\n</DeviceFootprint>\n");

    EXPECT_TRUE(parsed(text).verifyChecksum());
    EXPECT_TRUE(parsed(withCrLf(text)).verifyChecksum());
    // An empty checksum passes verification, a wrong one does not, and hex digits are compared
    // case-sensitively.
    EXPECT_TRUE(parsed(replaced(text, digest, "")).verifyChecksum());
    EXPECT_FALSE(parsed(replaced(text, digest, QByteArray(digest.c_str()).toUpper().toStdString())).verifyChecksum());
    CDeviceFootprint changed = parsed(replaced(text, "P-S-C", "P-S-D"));
    EXPECT_FALSE(changed.verifyChecksum());
    EXPECT_EQ(narrow(changed.checksum.text()), digest);
}

TEST_F(Checksum, SortsAttributesAndChildrenButNotItems)
{
    CDeviceFootprint footprint;
    footprint.deviceData.deviceId.setValue("d");
    footprint.deviceData.aliasName.setValue("a");
    footprint.deviceData.testInstructionList.emplace_back().name.setValue("t");
    for (const int code : {2, 1})
        footprint.deviceData.serviceData.services.emplace_back().serviceCode.setValue(code);
    footprint.applicationData.version.setValue("v");
    // The value of generatedBy ends in checksum=, so a plain text search would stop there instead
    // of at the real attribute. Of this whole device only the checksum abc enters the digest.
    footprint.connectedDeviceList.addDeviceText(rootWith(R"(generatedBy="my checksum=" checksum="abc")"));

    // formatVersion="03.03"version="v"checksum="abc"aliasName="a"deviceId="d"serviceCode="2"serviceCode="1"name="t"
    std::string digest;
    EXPECT_TRUE(footprint.computeChecksum(digest));
    EXPECT_EQ(digest, "9328eeffbc1a1cd3fb9ce4a9c9a79a03");
}

TEST_F(Checksum, ContainerReadsHexAndReportsOverlongValues)
{
    CMD5ChecksumContainer container;
    EXPECT_FALSE(container.fromHex("0G"));
    // Digits fill the bytes from the left and an odd last digit becomes the high half: 0A1 gives
    // 0a and 10, followed by 14 zero bytes.
    EXPECT_TRUE(container.fromHex("0A1"));

    CDfpErrorContext outer;
    {
        const CDfpErrorContext inner;
        EXPECT_FALSE(container.setValue("seventeen bytes..", 17));
        CDfpErrorHandler::getInstance().report(6, "again");
        CDfpErrorHandler::getInstance().report(12, "no such code");
        CDfpErrorHandler::getInstance().report(3, "suppressed below");
        // The inner list still holds codes 6 and 3, as 12 is unknown and dropped. When inner ends,
        // its entries pass to outer, which filters out 3. The overlong value also has code 6, so
        // both reports share one entry with the first message and a count of 2.
        outer.suppress(3);
        EXPECT_EQ(inner.errors().size(), 2u);
    }
    ASSERT_EQ(outer.errors().size(), 1u);
    EXPECT_EQ(outer.errors()[0].message, "Invalid key length for MD5.");
    EXPECT_EQ(outer.errors()[0].count, 2u);

    std::string hex;
    container.toHex(hex);
    EXPECT_EQ(hex, "0a10" + std::string(28, '0'));
}

TEST_F(ConnectedDevices, TextsAreWrittenWellFormedAndReadBackVerified)
{
    const std::string texts[] = {deviceText("A") + "trailing line\n", withCrLf(deviceText("B")),
                                 rootWith(R"(formatVersion="02.05")"), withCrLf(rootWith(R"(formatVersion="02.0")")),
                                 rootWith(R"(formatVersion="01.00" checksum="")")};
    CDeviceFootprint footprint;
    footprint.connectedDeviceList.emplace_back(); // written self-closed, right before the texts
    for (const std::string& text : texts)
        EXPECT_TRUE(footprint.connectedDeviceList.addDeviceText(text)) << getLastError();
    const std::string written = textOf(footprint);
    EXPECT_EQ(written.find(">>"), written.npos);

    // The second text has a surplus > after the first closing tag, which reading has to tolerate.
    for (const std::string& text : {written, replaced(written, "</ConnectedDevice>", "</ConnectedDevice>>")}) {
        CDeviceFootprint loaded = parsed(text);
        ASSERT_EQ(loaded.connectedDeviceList.size(), 6u);
        EXPECT_FALSE(loaded.connectedDeviceList.back().checksum.isEmpty());
        EXPECT_TRUE(loaded.verifyChecksum());
    }

    // A copy leaves out the devices added as text, so just the one from emplace_back is written.
    CDeviceFootprint copy = footprint;
    EXPECT_EQ(parsed(textOf(copy)).connectedDeviceList.size(), 1u);
}

TEST_F(ConnectedDevices, UnfitTextsAreRefused)
{
    const std::string missingChecksum = "Connected device should contain a checksum which was not found.";
    // A missing checksum is computed for version 02.05 but refused for 02.06, and an empty one
    // counts as missing. An empty text fails without setting an error, hence the message
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"", "unchanged"},
        {"<DeviceFootprint>\n", "Could not find end of XML header in connected device string."},
        {"<?xml ?>", "Could not find newline in connected device string."},
        {xmlHeader + "<DeviceFootprint>\n", "Could not find analyze connected device string."},
        {rootWith(R"(formatVersion="02.06")"), missingChecksum},
        {rootWith(R"(formatVersion="10.00" checksum="")"), missingChecksum},
        {rootWith(""), "Could neither find 'checksum' nor 'formatVersion' attribute in connected device string."},
        {replaced(rootWith(R"(formatVersion="02.05")"), "/>", ">"),
         "Could not load connected string for checksum calculation."},
        {replaced(rootWith(R"(checksum="1")"), "<DeviceFootprint", "<Other"),
         "Cannot replace 'DeviceFootprint' with 'ConnectedDevice' in connected device string."},
    };
    for (const auto& [text, message] : cases) {
        setLastError("unchanged");
        CConnectedDeviceList list;
        EXPECT_FALSE(list.addDeviceText(text));
        EXPECT_EQ(getLastError(), message);
        EXPECT_TRUE(list.isEmpty());
    }
}

TEST_F(ConnectedDevices, AChangedDeviceFailsVerificationUntilItIsSaved)
{
    CDeviceFootprint middle;
    middle.connectedDeviceList.addDeviceText(deviceText("inner"));
    CDeviceFootprint outer;
    outer.connectedDeviceList.addDeviceText(textOf(middle));

    CDeviceFootprint changed = parsed(replaced(textOf(outer), "inner", "other"));
    EXPECT_FALSE(changed.verifyChecksum());
    EXPECT_TRUE(parsed(textOf(changed)).verifyChecksum());
    EXPECT_NE(changed.checksum.text(), outer.checksum.text());

    // computeChecksum fails once a connected device no longer matches the checksum stored with it.
    changed.connectedDeviceList.front().boxNumber.setValue("1");
    std::string digest;
    EXPECT_FALSE(changed.computeChecksum(digest));
}

TEST_F(ConnectedDevices, MergingKeepsTheLaterFootprintOfADevice)
{
    const auto listWith = [](const char* deviceId, const char* partName) {
        CConnectedDeviceList list;
        CConnectedDevice& device = list.emplace_back();
        device.creationDate.setNow();
        device.deviceData.deviceId.setValue(deviceId);
        device.deviceData.partName.setValue(partName);
        return list;
    };
    CConnectedDeviceList earlier = listWith("A", "earlier");
    earlier.front().boxNumber.setValue("1");
    // Creation dates have a resolution of one second, so without this step neither footprint would
    // be the later one.
    nextSecond();
    CConnectedDeviceList later = listWith("A", "later");

    // The device with the later date wins in either direction and replaces the other as a whole,
    // so the box number of the earlier one is not carried over.
    EXPECT_TRUE(later.merge(earlier));
    EXPECT_TRUE(earlier.merge(later));
    for (CConnectedDeviceList* list : {&earlier, &later}) {
        EXPECT_TRUE(list->merge(listWith("B", "another")));
        EXPECT_EQ(list->size(), 2u);
        EXPECT_EQ(list->front().deviceData.partName.text(), u"later");
        EXPECT_TRUE(list->front().boxNumber.isEmpty());
    }
}
