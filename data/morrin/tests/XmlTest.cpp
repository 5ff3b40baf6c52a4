/*
 * Checks the path of a footprint from text to objects and back, and the parts it is made of:
 * attributes, the line reader, the stream writer, element lists and the device id. Round trips
 * compare whole texts, while damaged input must end in a failed read with a text in
 * getLastError(). That text is shared state which stays until it is replaced, so the test of
 * damaged input clears it before a read. Messages about unknown elements go to the standard
 * output, which is captured.
 */
#include "FootprintTesting.h"

#include <morrin/CXmlStreamWriter.h>

#include <random>

using namespace VqTarvik;
using namespace VqTolm::Testing;
using testing::HasSubstr;

namespace {

WideText attributeOf(const std::string& line, const std::string& name)
{
    std::istringstream input(line);
    CXmlStreamReader reader(input, {});
    EXPECT_TRUE(reader.nextLine());
    // The preset shows that a missing attribute empties the value instead of leaving it as it was.
    WideText value = u"stale";
    reader.readAttribute(name, value);
    return value;
}

CService service(const char* code, const char* date)
{
    CService element;
    element.serviceCode.setValue(code);
    element.serviceDate.setValue(date);
    return element;
}

std::string summary(const CServices& services)
{
    std::string text;
    for (const CService& item : services)
        text += narrow(item.serviceCode.text() + u'/' + item.serviceDate.text() + u' ');
    return text;
}

} // namespace

TEST(Attribute, ConvertsValuesAndRefusesEmptyOnes)
{
    CAttribute attribute("serviceCode");
    std::int32_t number = 5;
    EXPECT_FALSE(attribute.getValue(number));
    // A failed read leaves the output alone.
    EXPECT_EQ(number, 5);
    EXPECT_EQ(getLastError(), "Can not access empty attribute \"serviceCode\"!");
    // The second argument decides whether two empty attributes count as equal; different names
    // never do here.
    EXPECT_FALSE(attribute.isEqual(CAttribute("serviceCode"), false));
    EXPECT_TRUE(attribute.isEqual(CAttribute("serviceCode"), true));
    EXPECT_FALSE(attribute.isEqual(CAttribute("other"), true));

    // Conversion takes the leading number and ignores the rest, text without a number gives 0 and
    // still succeeds, and values out of range are clamped to the nearest limit.
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"12abc", 12}, {"abc", 0}, {" -7", -7}, {"2147483648", INT32_MAX}, {"-99999999999999999999", INT32_MIN}};
    for (const auto& [text, expected] : numbers) {
        attribute.setValue(text);
        EXPECT_TRUE(attribute.getValue(number));
        EXPECT_EQ(number, expected) << text;
    }

    bool flag = false;
    attribute.setValue("True");
    EXPECT_FALSE(attribute.getValue(flag));
    EXPECT_EQ(getLastError(), "invalid boolean attribute");
    attribute.setValue(true);
    EXPECT_TRUE(attribute.getValue(flag) && flag);
}

TEST(Xml, EveryElementAndAttributeIsWrittenAsItWasRead)
{
    for (const std::string& input : {fullFootprint, withCrLf(fullFootprint)}) {
        CDeviceFootprint original = parsed(input);
        CDeviceFootprint copy = original;
        // Clearing the source after the copy shows that the two share no elements.
        original.clear();
        EXPECT_TRUE(original.isEmpty());

        const std::string text = textOf(copy);
        // The input has no checksum but the written text does, so it is cut out first. Input with
        // CR LF comes back with plain line feeds.
        EXPECT_EQ(replaced(text, " checksum=\"" + narrow(copy.checksum.text()) + '"', ""), fullFootprint);
        EXPECT_TRUE(original.copyFrom(copy, true));
        EXPECT_EQ(textOf(original), text);
    }
}

TEST(Xml, BytesAboveAsciiAreSignExtendedAndComeBack)
{
    CDeviceFootprint footprint;
    footprint.generatedBy.setValue("\xE9");
    const std::string text = textOf(footprint);
    // As a signed char, E9 is -23, which becomes 65536 - 23 = 65513 in 16 bits. Narrowing drops
    // the upper byte and gives E9 again.
    EXPECT_THAT(text, HasSubstr("generatedBy=\"&#65513;\""));
    // This root is self-closed, and the input ends after it.
    EXPECT_EQ(narrow(parsed(text).generatedBy.text()), "\xE9");
}

TEST(Xml, RawLinesCloseASelfClosingElementBeforeThem)
{
    std::ostringstream text;
    COutStream stream(text);
    CXmlStreamWriter writer(stream);
    writer.startElement("a");
    // A raw line directly after a start tag is refused, and x does not appear in the output.
    EXPECT_FALSE(writer.writeRaw("<x/>", true, false));
    writer.startElement("b");
    writer.startElement("c");
    writer.endElement();
    writer.writeRaw("<d>", true, false);
    // The closing bracket is left out here and supplied by the writer.
    writer.writeRaw("</d", false, true);
    writer.endElement();
    writer.endElement();
    EXPECT_EQ(text.str(), "<a>\n  <b>\n    <c/>\n    <d>\n    </d>\n  </b>\n</a>\n");
}

TEST(Xml, AttributesAreFoundOutsideValuesAndDecodedOnce)
{
    // The name must match as a whole and outside quotes, so partName and the text inside note do
    // not count. Malformed or unknown references stay as they are, and a value without a closing
    // quote runs to the end of the line.
    const std::pair<const char*, WideText> cases[] = {
        {R"(<a partName="p" name="n"/>)", u"n"},
        {R"(<a note="my name=" name="n"/>)", u"n"},
        {R"(<a note="my name=" id="1"/>)", u""},
        {R"(<a name="a&amp;lt;b"/>)", u"a&lt;b"},
        {R"(<a name="&#x41;&#66;&&gt;"/>)", u"AB&>"},
        {R"(<a name="&#x4G;&#;&#x;&nbsp;&#99999999999;&"/>)", u"&#x4G;&#;&#x;&nbsp;&#99999999999;&"},
        {"<a name=\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"/>", u"\u00E9\u20AC\U0001F600"},
        {R"(<a name="open)", u"open"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(attributeOf(line, "name"), expected) << line;
}

TEST(Xml, EncodingErrorsNameTheLine)
{
    // In order: an overlong form of the slash, the surrogate D800, a continuation byte in the lead
    // position, a lead followed by a plain letter, and a lead cut off by the end of the line,
    // which gets no detail.
    const std::pair<std::string, std::string> cases[] = {{"\xC0\xAF", ", sequence is too long"},
                                                         {"\xED\xA0\x80", ", no unicode character"},
                                                         {"\x80", ", lead is invalid"},
                                                         {"\xC3x", ", sequence incomplete"},
                                                         {"\xC3", ""}};
    for (const auto& [bytes, detail] : cases) {
        std::istringstream input(xmlHeader + "<DeviceFootprint>\n" + bytes + "\n</DeviceFootprint>\n");
        EXPECT_FALSE(CDeviceFootprint().readFromStream(input, "f.xml"));
        EXPECT_EQ(getLastError(), "f.xml, line 3, UTF-8 encoding error" + detail);
    }
}

TEST(Xml, UnknownElementsAreReportedAndSkipped)
{
    CapturedStream output(std::cout);
    std::string text = replaced(fullFootprint, "<Services>\n", "<Services>\n\t<Property name=\"x\"/>\n \n");
    // Bios is valid in SoftwareData, but inside an unknown element it is skipped along with it.
    // The message names the outer element alone.
    text = replaced(text, "<SoftwareData>\n", "<SoftwareData>\n<New>\n<Bios name=\"inner\">\n</Bios>\n\n</New>\n");
    CDeviceFootprint footprint = parsed(text);
    CDeviceFootprint expected = parsed(fullFootprint);
    EXPECT_EQ(textOf(footprint), textOf(expected));
    EXPECT_EQ(output.take(), "Found invalid tag: <Property name=\"x\"/>\nFound invalid tag: <New>\n");
}

TEST(Xml, DamagedInputGivesAnErrorText)
{
    const CapturedStream output(std::cout);
    const auto failsWithText = [](const std::string& text) {
        setLastError({});
        CDeviceFootprint footprint;
        const bool loaded = readText(footprint, text);
        EXPECT_TRUE(loaded || !getLastError().empty()) << text;
        // The result does not matter; the call has to cope with a partly read footprint.
        footprint.verifyChecksum();
        return !loaded;
    };

    // The longest prefix lacks the last three characters, so the root element is never closed.
    for (std::size_t length = 0; length < fullFootprint.size() - 2; length += 13)
        EXPECT_TRUE(failsWithText(fullFootprint.substr(0, length))) << length;
    EXPECT_TRUE(failsWithText(replaced(fullFootprint, "</Services>", "</Properties>")));

    // The fixed seed makes the damage the same in each run. Some damaged texts still load, so the
    // result is not checked.
    std::mt19937 random(1);
    constexpr std::string_view bytes = "<>/\"&#;\n\r x\xC3\xFF";
    for (int round = 0; round < 300; ++round) {
        std::string text = fullFootprint;
        for (int change = 0; change < 3; ++change)
            text[random() % text.size()] = bytes[random() % bytes.size()];
        failsWithText(text);
    }

    // Nothing is closed in either text, so both must fail, and 50000 levels must end in an error
    // and not in an exhausted call stack.
    std::string nested = "<DeviceFootprint>\n<SoftwareData>\n";
    std::string unknown = nested;
    for (int level = 0; level < 50000; ++level) {
        nested += "<SoftwareList>\n<Software>\n";
        unknown += "<x>\n";
    }
    EXPECT_TRUE(failsWithText(nested));
    EXPECT_TRUE(failsWithText(unknown));
}

TEST(ElementList, MergingMatchesItemsAndCopyingAppendsThem)
{
    CServices incoming;
    incoming.assign({service("1", "x"), service("", ""), service("2", "y"), service("2", "y")});

    CServices list;
    list.push_back(service("1", ""));
    EXPECT_TRUE(list.merge(incoming));
    // The item 1 without a date is completed, the empty item is dropped, and the second 2/y
    // matches the first.
    EXPECT_EQ(summary(list), "1/x 2/y ");
    EXPECT_TRUE(list.copyFrom(incoming, false));
    EXPECT_TRUE(list.copyFrom(incoming, true));
    // With false nothing is added to the filled list; with true all four items are appended, the
    // empty one and the duplicate included.
    EXPECT_EQ(summary(list), "1/x 2/y 1/x / 2/y 2/y ");

    list.clear();
    EXPECT_TRUE(list.merge(incoming));
    // Merging into an empty list keeps the duplicate but still drops the empty item.
    EXPECT_EQ(summary(list), "1/x 2/y 2/y ");
}

TEST(DeviceId, IsComposedAndTakenApart)
{
    CDeviceData device;
    device.setDeviceId("1234.5678K02", "123456");
    // The digits weighted by their positions from 1 add up to 618, which leaves 47 = 1 * 24 + 23.
    EXPECT_EQ(narrow(device.deviceId.text()), "1234.5678K02-123456-BZ");
    EXPECT_EQ(CDeviceData::computeCheckLetters("1234.5678.02-123456"), "BZ");
    EXPECT_EQ(CDeviceData::computeCheckLetters("1234-5678.02-123456"), "");

    device.setDeviceId("1234.5678K02", "12345");
    // A serial number of five digits gets no check letters, but the hyphen stays, and the id can
    // still be taken apart.
    EXPECT_EQ(narrow(device.deviceId.text()), "1234.5678K02-12345-");
    std::string part;
    std::string serial;
    EXPECT_TRUE(device.getDevicePartNumber(part) && device.getDeviceSerialNumber(serial));
    EXPECT_EQ(part + ' ' + serial, "1234.5678K02 12345");

    device.deviceId.setValue("P-S");
    EXPECT_TRUE(device.getDevicePartNumber(part));
    // The serial number needs the second hyphen, the part number just the first.
    EXPECT_FALSE(device.getDeviceSerialNumber(serial));
}
