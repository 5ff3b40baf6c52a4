/*
 * Checks table by table how the accessors of the modulation object turn arguments into register
 * words and back. call wraps accessors of different signatures into one function type that takes
 * and returns plain doubles, so that a single loop can run every row of a table. The first table
 * covers limiting and exact words, the second decoding of preset words, and the third the round
 * trip from setter to getter. Rows of a table share one modulation object, so the order of rows
 * can matter.
 */
#include "ModulationFixture.h"

#include <cmath>

namespace VqTolm {
namespace {

using namespace Testing;
using Numbers = std::vector<double>;
using Mod = IHwPelMod;
using Call = std::function<int(Mod&, Numbers&)>;

// The condition selects a trait and ::type is applied to the selected one only. That way
// underlying_type is not evaluated for a type that is no enumeration, such as double.
template <typename Value>
using Plain = typename std::conditional_t<std::is_enum_v<Value>, std::underlying_type<Value>, std::decay<Value>>::type;

// The index sequence pairs each number with the parameter at the same position.
template <typename... Arguments, std::size_t... index>
int callWith(Mod& mod, int (Mod::*accessor)(Arguments...), Numbers& numbers, std::index_sequence<index...>)
{
    // Getters are called with an empty vector and get zeros for their parameters; surplus numbers
    // would be cut off.
    numbers.resize(sizeof...(Arguments));
    // The tuple holds real objects that reference parameters can bind to. An enumeration is
    // reached in two casts, from double to its underlying type and from there to the enumeration.
    std::tuple<std::decay_t<Arguments>...> values{
        static_cast<std::decay_t<Arguments>>(static_cast<Plain<std::decay_t<Arguments>>>(numbers[index]))...};
    // The accessor may change the tuple's elements through its references, so the numbers must be
    // read back after this call. For a setter that limits its argument, they then show the limited
    // value.
    const int result = (mod.*accessor)(std::get<index>(values)...);
    numbers = {static_cast<double>(std::get<index>(values))...};
    return result;
}

/// Lets a table give any accessor its arguments as numbers, and see what has become of them.
template <typename... Arguments>
Call call(int (Mod::*accessor)(Arguments...))
{
    // Only the member pointer is captured, and the object is passed on each call, so the tables
    // hold no reference to a fixture.
    return [accessor](Mod& mod, Numbers& numbers) {
        return callWith(mod, accessor, numbers, std::index_sequence_for<Arguments...>());
    };
}

// Expands to two initialisers, the name as text and the wrapped accessor, so a table's struct must
// begin with these two members in this order.
#define ACCESSOR(name) #name, call(&Mod::name)
// Spells out the parameter type, because deduction cannot choose when a name has several
// overloads.
#define UNSIGNED_ACCESSOR(name) #name, (call <std::uint16_t&>(&Mod::name))
// Expands to three initialisers: the bare name, then the accessor prefixed with set, then the one
// prefixed with get.
#define SETTING(name) #name, call(&Mod::set##name), call(&Mod::get##name)

using RegisterFields = ModulationFixture;

TEST_F(RegisterFields, SettersLimitTheirArgumentsAndWriteTheseWords)
{
    // Durations become tick counts split over 16-bit words, low word first. For setPulPeriod a
    // tick is 5 ns and the register holds one less than the count: 1.0 s is 200000000 ticks,
    // stored as 0x0BEBC1FF. The trapeze times use 20 ns ticks without the decrement: 100 s is
    // 5000000000, or 0x12A05F200, which needs the third register for its top bit.
    const struct
    {
        const char* name;
        // Frequencies of the Lg1 generator are fractions of 25 MHz scaled by 2^32: 1e6 gives
        // 0x0A3D70A4. The upper limit of 5e7 gives 2^33, whose low 32 bits are zero, so both words
        // are 0.
        Call accessor;
        // Given before limiting. NaN counts as out of range and becomes 0.0, with the same result
        // as any other limited gain.
        Numbers arguments;
        // The order of the writes counts too. resetDds must write 1 before 0, and readAlcRefRam2
        // sends the address bits 0x123 three times, first with bit 15, then with bit 14, then with
        // neither. Gains are scaled by 65535 and their lowest bits are collected in the first
        // word: 1.0 is 65535, split into 0x7FFF and bit 0, and 0.5 is 32767, split into 0x3FFF and
        // bit 1.
        Words written;
        // 0 means accepted, 2 means that an argument was limited, and 1 means that the call did
        // not succeed. Rounding does not count as limiting: 1.01e-6 becomes 50 ticks of 20 ns with
        // result 0. Nor does 1 imply that nothing was written, as setPulsTrainBrakWidth shows.
        int result = 0;
        // Compared exactly, so a value must be written the way the accessor computes it, for
        // example 50 * 2e-8.
        Numbers handedBack = {}; ///< empty when the arguments stay as they are
    } cases[] = {
        {ACCESSOR(triggerPelMod), {}, {{24, 1}}},
        {ACCESSOR(setPrgIntMask), {0xFFFF1234}, {{6, 0x1234}, {8, 0x7FF}}},
        {ACCESSOR(setPrgIntSet), {0x20001}, {{18, 1}, {20, 2}}},
        {ACCESSOR(setPrgMode), {0, 1, 9, 2}, {{22, 0x009E}}, 2, {0, 1, 7, 2}},
        {ACCESSOR(setPrgIoportDir), {0x8000}, {{26, 0x7FFF}}, 2, {0x7FFF}},
        {ACCESSOR(setPrgMon2Min), {0x8001}, {{36, 0x8001}}},
        {ACCESSOR(setPrgExt), {5, 1, 1, 0, 16, 2, 0, 1}, {{42, 0xAF55}}, 2, {5, 1, 1, 0, 15, 2, 0, 1}},
        {ACCESSOR(setPrgBoffs), {1, 0, 1, 1}, {{44, 0x000D}}},
        {ACCESSOR(setPrgMux), {9, 0x3FF}, {{48, 0x0207}}, 2, {7, 0x200}},
        {ACCESSOR(setPrgReserve), {300}, {{50, 0}}, 2, {256}},

        {ACCESSOR(setSc1G1G2), {1.0, 0.5}, {{256, 3}, {258, 0x7FFF}, {260, 0x3FFF}}},
        {ACCESSOR(setSc2G1G2), {3.0, -1.0}, {{262, 0}, {264, 0xFFFF}, {266, 0}}, 2, {2.0, 0.0}},
        {ACCESSOR(setSc3G1G2), {NAN, 1.0}, {{268, 2}, {270, 0}, {272, 0x7FFF}}, 2, {0.0, 1.0}},
        {ACCESSOR(writeAlcDacRam1), {0x3FF, 0x3FFFF}, {{448, 0xF9FF}, {450, 0xF9FF}}},
        {ACCESSOR(writeExpRam), {0x41, 0x00605}, {{296, 0x0805}, {298, 0x1003}}},
        {ACCESSOR(readAlcRefRam2), {0x523, 0}, {{442, 0x8123}, {442, 0x4123}, {442, 0x0123}}},

        {ACCESSOR(setAlcModeInt), {0x18001}, {{384, 0x8001}}, 2, {0x8001}},
        {ACCESSOR(setAlcModeOut), {0x77}, {{388, 0x0057}}},
        {ACCESSOR(setAlcModeOut), {0x2001}, {{388, 0x0080}}, 2, {0x80}},
        {ACCESSOR(setAlcCoarse), {10, 70}, {{390, 0x0FCA}}, 2, {10, 63}},
        {ACCESSOR(setAlcLinTableSelect), {6, 8, 7}, {{394, 0x0042}}},
        {ACCESSOR(setAlcPulseDelay), {21}, {{410, 20}}, 2, {20}},
        {UNSIGNED_ACCESSOR(setAlcRefValue), {7}, {{420, 7}}},
        {UNSIGNED_ACCESSOR(setAlcLevValue), {7}, {}},
        {ACCESSOR(setAlcThresSetHigh), {0x12345678}, {{468, 0x5678}, {470, 0x1234}}},
        {ACCESSOR(setAlcSetdetDelay), {0.5}, {{474, 0x4240}, {472, 0xF}}, 2, {0.02}},
        {ACCESSOR(setAlcUnlevDelay), {1.01e-6}, {{484, 50}, {482, 0}}, 0, {50 * 2e-8}},
        {ACCESSOR(setAlcOffset), {-2}, {{488, 0xFFFE}}},
        {ACCESSOR(setAlcPReg), {70000}, {{492, 0}, {490, 1}}, 2, {65536}},
        {ACCESSOR(setAlcIReg), {-1}, {{496, 0xFFFF}, {494, 1}}},
        {ACCESSOR(setAlcIShift), {0x13}, {{502, 3}}, 0, {3}},

        {ACCESSOR(setDdsCtrl), {7, 60, 40, 3}, {{76, 0x1F84}}, 2, {4, 56, 31, 1}},
        {ACCESSOR(setDdsCtrl), {0, 7, 0, 0}, {{76, 0x0018}}},
        {ACCESSOR(setDdsDithAmpl), {9}, {{78, 0}}, 2, {8}},
        {ACCESSOR(setDdsMult2), {-2000, 1, 0, 1}, {{90, 0x2C00}}, 2, {-1024, 1, 0, 1}},
        {ACCESSOR(resetDds), {}, {{94, 1}, {94, 0}}},
        {ACCESSOR(setDdsCtrlOut), {5}, {{96, 0x001A}}},
        {ACCESSOR(setDpmPot2), {256, 1}, {{116, 0x01FF}}, 2, {255, 1}},
        {ACCESSOR(setDriInsel), {1, 2, 3, 4, 5, 12}, {{248, 0x321}, {250, 0x954}}, 2, {1, 2, 3, 4, 5, 9}},
        {ACCESSOR(setDccOffset), {-0.5}, {{274, 0xC000}}},
        {ACCESSOR(setDccLfMode), {0x23, 1}, {{276, 0x13}}},
        {ACCESSOR(setRfgFreq_rf), {1e6}, {{282, 10}}},
        {ACCESSOR(setRfgFreq_rf), {6e7}, {{282, 0}}, 2, {5e7}},
        {ACCESSOR(setRfgGRf), {50.001}, {{284, 1}, {286, 0x8000}}},
        {ACCESSOR(setExpFflev), {101}, {{292, 0}, {294, 0}}, 2, {100}},
        {ACCESSOR(setExpMode), {3}, {{288, 2}}, 2, {2}},
        {ACCESSOR(setXskAmplReg0), {-5}, {{302, 0x7FFF}}, 2, {-1}},
        {ACCESSOR(setXskCtrl), {3, 0, 1}, {{306, 0x000A}}, 2, {2, 0, 1}},

        {ACCESSOR(setLg2Mode), {1, 1, 0, 1, 6}, {{192, 0x0065}}},
        {ACCESSOR(setLg1Sinfreq), {1e6}, {{130, 0x70A4}, {132, 0x0A3D}}},
        {ACCESSOR(setLg1Sinfreq), {6e7}, {{130, 0}, {132, 0}}, 2, {5e7}},
        // 1024 ticks, so a step is 2^36 - 2^21.
        {ACCESSOR(setLg2TrapezRise),
         {20.48e-6},
         {{198, 1024}, {200, 0}, {226, 0}, {214, 0}, {216, 0xFFE0}, {218, 0xF}}},
        {ACCESSOR(setLg2TrapezFall),
         {20.48e-6},
         {{206, 1024}, {208, 0}, {230, 0}, {220, 0}, {222, 0x20}, {224, 0x3FF0}}},
        {ACCESSOR(setLg1TrapezRise), {0}, {{134, 0}, {136, 0}, {162, 0}, {150, 0}, {152, 0}, {154, 0}}},
        {ACCESSOR(setLg1TrapezTop), {100}, {{138, 0xF200}, {140, 0x2A05}, {164, 1}}},
        {ACCESSOR(setLg1TrapezBottom), {200}, {{146, 0xE400}, {148, 0x540B}, {168, 2}}},
        {ACCESSOR(setNgCntrl0), {1, 0, 1, 40}, {{368, 0x7C01}}, 2, {1, 0, 256, 31}},
        {ACCESSOR(setNgCoef), {0x40000, 5}, {{374, 0x17}, {372, 0xFFFF}}, 2, {0x3FFFF, 5}},

        {ACCESSOR(setPulPeriod), {1.0}, {{320, 0xC1FF}, {322, 0x0BEB}, {324, 0}}},
        {ACCESSOR(setPulPeriod), {1e-9}, {{320, 3}, {322, 0}, {324, 0}}, 2, {2e-8}},
        {ACCESSOR(setPulDelay), {0}, {{326, 1}, {328, 0}, {330, 0}}, 2, {1e-8}},
        {ACCESSOR(setPulWidth2), {400}, {{338, 0xFFFF}, {340, 0xFFFF}, {342, 0xF}}, 2, {343.59738368}},
        {ACCESSOR(setPulSync), {2e-6}, {{344, 255}}, 2},
        {ACCESSOR(setPulModes), {0x130C1}, {{346, 0x30C1}}, 2, {0x30C1}},
        {ACCESSOR(setPulSwStopStart), {1, 1}, {{348, 0}, {350, 1}}, 0, {0, 1}},
        {ACCESSOR(setPulOutports), {0x15}, {{352, 5}}, 2, {5}},
        {ACCESSOR(setPulPulsegenSelect), {3}, {{364, 0}}},
        {ACCESSOR(setPulsTrainBurstInterruptPol), {0}, {{172, 1}}},
        {ACCESSOR(setPulsTrainNumberOfPulsBrakPairs), {2048}, {}, 1},
        {ACCESSOR(setPulsTrainDataToRamAddress), {0}, {}, 1},
        {ACCESSOR(setPulsTrainDataToRamAddress), {2047}, {{178, 0x7FF}}},
        {ACCESSOR(setPulsTrainPulsWidth), {1e-3}, {{180, 0x0D3D}, {182, 3}}},
        {ACCESSOR(setPulsTrainBrakWidth), {1.0}, {{184, 0xFFF0}, {186, 0}}, 1},
        {ACCESSOR(setPulsTrainMarker), {0, 1}, {{188, 2}}},
        {ACCESSOR(setPulsDelayChirp), {1.0}, {{190, 510}}},
    };
    // Leave the order alone unless each row has been checked against the state left by the rows
    // before it.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The accessor overwrites its numbers, so it gets a copy and the row keeps the originals
        // for the comparison below.
        Numbers arguments = each.arguments;
        EXPECT_EQ(each.accessor(mod, arguments), each.result);
        // Taking the writes also empties the log, so the next row starts with none of these.
        EXPECT_EQ(takeWrites(), each.written);
        EXPECT_EQ(arguments, each.handedBack.empty() ? each.arguments : each.handedBack);
    }
}

TEST_F(RegisterFields, GettersMakeTheseValuesOfTheBoardsWords)
{
    // Many words carry bits that the getter has to drop. For getPulPeriod the 0x10 in the third
    // word is ignored, leaving 199999999 + 1 ticks of 5 ns, or 1.0 s. For getAlcPReg only bit 0 of
    // the 3 at 490 counts, which gives 0x1FFFF = 131071.
    const struct
    {
        const char* name;
        Call accessor;
        // These words go straight onto the board, bypassing the setters, so a getter that relied
        // on a remembered value would show up here.
        Words words;
        // The gains are float quotients because the getter computes in float, and DoubleEq would
        // reject the more exact double quotient. The raw gain 131071 is 0xFFFF shifted up by one
        // plus bit 0 of the word at 256.
        Numbers values;
    } cases[] = {
        {ACCESSOR(getPrgFpgaVersion), {{0, 0x0312}}, {3, 0x12}},
        {ACCESSOR(getPrgIntStatus), {{10, 0x1234}, {12, 0xFFFF}}, {0x7FF1234}},
        {ACCESSOR(getPrgIoport), {{28, 0xFFFF}}, {0x7FFF}},
        {ACCESSOR(getSc1G1G2), {{256, 1}, {258, 0xFFFF}, {260, 1}}, {131071.0F / 65537, 2.0F / 65537}},
        {ACCESSOR(getAlcModeOut), {{388, 0xEA99}}, {0x2A81}},
        {ACCESSOR(getAlcLinTableSelect), {{394, 0x011A}}, {2, 0, 4}},
        {ACCESSOR(getAlcOutReg), {{446, 0xFFFF}}, {-1}},
        {ACCESSOR(getAlcPulseDelay), {{410, 0x1FF}}, {255}},
        {ACCESSOR(getAlcSetdetDelay), {{474, 0}, {472, 0x11}}, {0x10000 * 2e-8}},
        {ACCESSOR(getAlcUnlevDelay), {{484, 0}, {482, 0x11}}, {0x110000 * 2e-8}},
        {ACCESSOR(getAlcUnlevRange), {{486, 2}}, {1, 0}},
        {ACCESSOR(getAlcPReg), {{492, 0xFFFF}, {490, 3}}, {131071}},
        {ACCESSOR(getDdsActFreq), {{66, 0x8000}, {64, 0}}, {25e6}},
        {ACCESSOR(getDdsCfreq), {{68, 1}, {70, 0x8000}, {72, 0}, {74, 0xFFFC}}, {18.75e6}},
        {ACCESSOR(getDdsCtrl), {{76, 0x12FE}}, {6, 15, 5, 1}},
        {ACCESSOR(getDdsFm), {{80, 7}, {82, 9}}, {7}},
        {ACCESSOR(getDdsMult2), {{90, 0x17FF}}, {0x7FF, 0, 1, 0}},
        {ACCESSOR(getDdsCtrlOut), {{96, 0x0A}}, {3}},
        {ACCESSOR(getDdsCtrlOut), {{96, 0x14}}, {6}},
        {ACCESSOR(getDccOffset), {{274, 0xC000}}, {1.5}},
        {ACCESSOR(getRfgFreq_rf), {{282, 0x20A}}, {976562.5}},
        {ACCESSOR(getRfgGRf), {{284, 0}, {286, 0x8000}}, {0.005}},
        {ACCESSOR(getExpMode), {{288, 2}}, {2}},
        {ACCESSOR(getLg2Sinfreq), {{194, 0}, {196, 0x8000}}, {12.5e6}},
        {ACCESSOR(getLg1TrapezRise), {{134, 0}, {136, 0x8000}, {162, 2}}, {42.94967296}},
        {ACCESSOR(getLg2TrapezBottom), {{210, 0xE400}, {212, 0x540B}, {232, 0xE002}}, {200}},
        {ACCESSOR(getNgCoef), {{374, 0x16}, {372, 0x8000}}, {0x20002, 5}},
        {ACCESSOR(getPulPeriod), {{320, 0xC1FF}, {322, 0x0BEB}, {324, 0x10}}, {1.0}},
        {ACCESSOR(getPulSync), {{344, 0x1FF}}, {1.28e-6}},
        {ACCESSOR(getPulSwStopStart), {{348, 1}, {350, 2}}, {1, 0}},
        {ACCESSOR(getPulPulsegenSelect), {{364, 3}}, {0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Earlier presets stay on the board, so a row should list each word that its getter reads.
        preset(each.words);
        // Starts empty and is filled up with zeros before the call, so an expected value other
        // than zero proves that the getter delivered it.
        Numbers values;
        EXPECT_EQ(each.accessor(mod, values), 0);
        // Allows a few units in the last place, since scaling ticks to seconds rounds.
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleEq(), each.values));
    }
}

/// The getter is asked when only its own registers hold something, or, for a shadowed one, only the copy does.
TEST_F(RegisterFields, ASettingLiesInItsOwnRegistersAndReadsBack)
{
    // Values lie within the accepted range, since the setter must return 0. Fields differ where a
    // register holds several, so that swapped ones are noticed: NgCntrl0 packs 0, 1, 255 and 17 as
    // 1 << 1, 255 << 2 and 17 << 10, together 0x47FE.
    const struct
    {
        const char* name;
        Call setter;
        Call getter;
        Numbers values;
        Words written;
        // Set for accessors that read the software's copy and not the board.
        bool shadowed = false;
    } cases[] = {
        {SETTING(PrgIoportDir), {13}, {{26, 13}}},
        {SETTING(PrgIoport), {13}, {{28, 13}}},
        {SETTING(PrgMon1Max), {13}, {{30, 13}}},
        {SETTING(PrgMon1Min), {13}, {{32, 13}}},
        {SETTING(PrgMon2Max), {13}, {{34, 13}}},
        {SETTING(PrgMon2Min), {13}, {{36, 13}}},
        {SETTING(PrgMon3Max), {13}, {{38, 13}}},
        {SETTING(PrgMon3Min), {13}, {{40, 13}}},
        {SETTING(PrgReserve), {13}, {{50, 13}}},
        {SETTING(DdsMdat), {13}, {{84, 13}}},
        {SETTING(DdsScaleFfwd), {13}, {{92, 13}}},
        {SETTING(DriExt1Offset), {13}, {{240, 13}}},
        {SETTING(DriExt2Offset), {13}, {{242, 13}}},
        {SETTING(DriDat1Reg), {13}, {{244, 13}}},
        {SETTING(DriDat2Reg), {13}, {{246, 13}}},
        {SETTING(RfMarkerAmpl), {13}, {{280, 13}}},
        {SETTING(ExpKorr), {13}, {{290, 13}}},
        {SETTING(XskAmplReg0), {13}, {{302, 13}}},
        {SETTING(XskAmplReg1), {13}, {{304, 13}}},
        {SETTING(Si1H0), {13}, {{308, 13}}},
        {SETTING(Si1H1), {13}, {{310, 13}}},
        {SETTING(Si1H2), {13}, {{312, 13}}},
        {SETTING(AinIdleValueP1), {13}, {{314, 13}}},
        {SETTING(AinIdleValueP2), {13}, {{316, 13}}},
        {SETTING(NgCntrl1), {13}, {{370, 13}}},
        {SETTING(AlcModeInt), {13}, {{384, 13}}},
        {SETTING(AlcLevPre), {13}, {{392, 13}}},
        {SETTING(AlcFfDelay), {13}, {{404, 13}}},
        {SETTING(AlcLevReg1), {13}, {{412, 13}}},
        {SETTING(AlcLevReg2), {13}, {{414, 13}}},
        {SETTING(AlcRefReg1), {13}, {{416, 13}}},
        {SETTING(AlcRefReg2), {13}, {{418, 13}}},
        {SETTING(AlcOutReg), {13}, {{446, 13}}},
        {SETTING(AlcPreset), {13}, {{460, 13}}},
        {SETTING(AlcPostset), {13}, {{462, 13}}},
        {SETTING(AlcOffset), {13}, {{488, 13}}},
        {SETTING(AlcTemperature), {13}, {{498, 13}}},
        {SETTING(AlcIntegrator), {13}, {{500, 13}}},
        {SETTING(AlcIShift), {13}, {{502, 13}}},
        {SETTING(PrgIntMask), {0x20001}, {{6, 1}, {8, 2}}},
        {SETTING(PrgIntReset), {0x20001}, {{14, 1}, {16, 2}}},
        {SETTING(PrgIntSet), {0x20001}, {{18, 1}, {20, 2}}},
        {SETTING(DdsMult1), {1, 1, 0}, {{88, 3}}},
        {SETTING(DpmCtrl), {1}, {{112, 1}}},
        {SETTING(DpmPot1), {1, 2}, {{114, 0x0201}}},
        {SETTING(Lg2TrapezTop), {2e-3}, {{202, 0x86A0}, {204, 1}, {228, 0}}},
        {SETTING(PulWidth1), {1e-3}, {{332, 0x0D3F}, {334, 3}, {336, 0}}},
        {SETTING(AlcThresSetLow), {0x20001}, {{464, 1}, {466, 2}}},
        {SETTING(AlcLevSettled), {1}, {{476, 1}}},

        {SETTING(PrgExt), {5, 1, 0, 1, 9, 2, 1, 0}, {{42, 0x6995}}, true},
        {SETTING(PrgBoffs), {0, 1, 0, 1}, {{44, 0xA}}, true},
        {SETTING(PrgMux), {5, 0x40}, {{48, 0x45}}, true},
        {SETTING(Lg1Mode), {2, 0, 1, 0, 3}, {{128, 0x3A}}, true},
        {SETTING(Lg2Mode), {1, 1, 0, 1, 1}, {{192, 0x55}}, true},
        {SETTING(DriInsel), {1, 2, 3, 4, 5, 6}, {{248, 0x321}, {250, 0x654}}, true},
        {SETTING(DccLfMode), {6, 1}, {{276, 0x16}}, true},
        {SETTING(XskCtrl), {1, 1, 0}, {{306, 5}}, true},
        {SETTING(PulModes), {0x30C1}, {{346, 0x30C1}}, true},
        {SETTING(PulOutports), {9}, {{352, 9}}, true},
        {SETTING(NgCntrl0), {0, 1, 255, 17}, {{368, 0x47FE}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Numbers arguments = each.values;
        EXPECT_EQ(each.setter(mod, arguments), 0);
        EXPECT_EQ(takeWrites(), each.written);

        // Same addresses as were written, with zeros, so nothing beyond this row's registers is
        // touched.
        Words cleared = each.written;
        for (auto& word : cleared)
            word.second = 0;
        // Wiping the board before the getter runs leaves the copy as the only source of the right
        // answer. Without the flag the words must stay, as the getter reads them from the board.
        if (each.shadowed)
            preset(cleared);
        Numbers values;
        EXPECT_EQ(each.getter(mod, values), 0);
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleEq(), each.values));
        // Leaves no trace for the next row, whose getter could otherwise succeed on a neighbour's
        // register.
        preset(cleared);
    }
}

} // namespace
} // namespace VqTolm
