/*
 * Checks what the simulated generator says about itself: identification, hardware list, parameters
 * and description. The first test compares the answers with and without a hosting program, the
 * second passes texts in and out through a HwCommonInfo.
 */
#include "GeneratorFixture.h"

#include <hal/IHwCommonCmdsIfc.h>
#include <sostra/HwCommonInfo.h>

namespace VqTolm {
namespace {

using namespace Testing;
using Identification = GeneratorFixture;

TEST_F(Identification, ShippedConfigurationNamesTheSimulatedGenerator)
{
    // Replaces the fixture's temporary installation, so the configuration under test is the
    // shipped one.
    TAVProperties::setDataRoPath(binFolder());
    IHwRepository& layer = startLayer();

    EXPECT_TRUE(desktop.boxes().empty());
    EXPECT_EQ(takeErrors(), "");
    EXPECT_EQ(commands().getIdentification(0), "Kestrom,PEL100A,0000.0000k00/000000,");
    EXPECT_EQ(commands().getIdentification(1), "");
    EXPECT_EQ(layer.getInstrumentName(), "");
    EXPECT_EQ(hardwareList(0).join(' '), "FSYN SIO-FPGA MWIF TMO DMA DET FILT IFBO COM-FPGA ADU MOD-FPGA");
    EXPECT_EQ(hardwareList(1), QStringList());
    EXPECT_EQ(commands().getHardwareConfiguration("DET", 0), "DET 5100.1901.00 00.00 000000");
    std::vector<HwBoardDescriptor> boards;
    layer.getBoardList(0, boards);
    EXPECT_EQ(boards.at(0).status, "not installed");

    // The host supplies the version at the end of the identification and the family name, which
    // comes back in lower case.
    const TestHost host;
    EXPECT_EQ(commands().getIdentification(0), "Kestrom,PEL100A,0000.0000k00/000000,3.20");
    EXPECT_EQ(layer.getInstrumentName(), "pel");
}

TEST_F(Identification, ParametersAndDescriptionAreExchangedAsText)
{
    IHwRepository& layer = startLayer();
    HwCommonInfo info;
    // These ids need a text to work on, so both a null info and one without a text pointer are
    // refused.
    for (const std::uint32_t id : {13, 14, 15}) {
        EXPECT_FALSE(layer.xchgHwCommonInfo(id, nullptr));
        EXPECT_FALSE(layer.xchgHwCommonInfo(id, &info));
    }

    QString text = "RF-paths: 1";
    info.setPtrQStringA(&text);
    EXPECT_FALSE(layer.xchgHwCommonInfo(12, &info));
    // 13 writes the parameters into the text that info points to, and 14 accepts that same text
    // back.
    EXPECT_TRUE(layer.xchgHwCommonInfo(13, &info));
    EXPECT_EQ(text, "RF-paths: 1, Markers: 0");
    EXPECT_TRUE(layer.xchgHwCommonInfo(14, &info));
    // Refused are a value that is no number, a name in the wrong case, 4294967296, which is one
    // more than 32 bits hold, and a name without a value.
    for (const char* refused : {"Markers: x", "markers: 1", "Markers: 4294967296", "Markers"}) {
        text = refused;
        EXPECT_FALSE(layer.xchgHwCommonInfo(14, &info)) << refused;
    }

    text = "before";
    // The description is appended, so the caller's text stays in front of it.
    commands().getInstrumentDescription(&text);
    EXPECT_EQ(text, "before<?xml version=\"1.0\" encoding=\"utf-8\"?><INSTRUMENT_PARAMS><DEVICE_INFO></DEVICE_INFO>"
                    "<RF_HARDWARE><ENTRY><RF_PATH>PATH_A</RF_PATH><RF_PATH>PATH_B</RF_PATH></ENTRY></RF_HARDWARE>"
                    "<BB_HARDWARE><ENTRY></ENTRY></BB_HARDWARE><SOFTWARE_OPTIONS><ENTRY></ENTRY></SOFTWARE_OPTIONS>"
                    "</INSTRUMENT_PARAMS>");
}

} // namespace
} // namespace VqTolm
