/*
 * Checks calculations and text rules for levels, tuning tables, firmware and the generator, with
 * made-up curves and records in place of devices. Most tests loop over a table of cases, and a
 * trace or a streamed text names the case that fails.
 */
#include "generator/GeneratorControl.h"
#include "generator/GeneratorLevel.h"
#include "multiplier/FirmwareFile.h"
#include "multiplier/TuningTable.h"

#include <testing/Printing.h>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

struct LevelCase
{
    const char* what;
    LevelCurve curve;
    double level;
    double control;
    LimitStatus status;
    double limitLevel;
};

// The function under test comes as a pointer, so screw and DAC share one form of case. Only the
// interpolated control gets a tolerance.
void check(LevelSetting (*compute)(const LevelCurve&, double), std::initializer_list<LevelCase> cases)
{
    for (const LevelCase& expected : cases) {
        SCOPED_TRACE(expected.what);
        const LevelSetting setting = compute(expected.curve, expected.level);
        EXPECT_NEAR(setting.control, expected.control, 1e-9);
        EXPECT_EQ(setting.status, expected.status);
        EXPECT_EQ(setting.limitLevel, expected.limitLevel);
    }
}

constexpr auto within = LimitStatus::within;
constexpr auto upper = LimitStatus::upper;
constexpr auto lower = LimitStatus::lower;

TEST(LevelControl, FindsTheScrewPosition)
{
    const LevelCurve curve = {{1, -20}, {2, -10}, {3, -5}, {4, -1}, {5, 0}};
    // -15 lies halfway between -20 at 1 and -10 at 2, hence 1.5. Below the table the first section
    // is extended at 10 per unit of control: -25 gives 1 - 0.5 = 0.5, while -40 would give -1 and
    // is held at 0 as a lower limit.
    check(screwSetting, {
                            {"in the first section", curve, -15, 1.5, within, 0},
                            {"in the last section", curve, -0.5, 4.5, within, 0},
                            {"on a column", curve, -5, 3, within, 0},
                            {"above the table", curve, 3, 5, upper, 0},
                            {"below the table, with travel left", curve, -25, 0.5, within, -20},
                            {"below the screw's travel", curve, -40, 0, lower, -20},
                            {"equal levels", {{1, -3}, {2, -3}}, -3, 1, within, 0},
                            {"one column", {{2, -3}}, 0, 2, upper, -3},
                            {"no column", {}, 5, 0, within, 0},
                        });
}

TEST(LevelControl, TheScrewSearchReachesEverySectionOfTablesOfAnySize)
{
    for (LevelCurve curve = {{0, 0}}; curve.size() < 40;) {
        const double next = curve.back().control + 1;
        // With the level as the square of the control, the middle between columns c and c + 1 has
        // the level c * c + c + 0.5. For c = 2 that is 6.5, halfway between 4 and 9, and the
        // control must be 2.5.
        curve.push_back({next, next * next});
        for (double column = 0; column < next; ++column)
            ASSERT_DOUBLE_EQ(screwSetting(curve, column * column + column + 0.5).control, column + 0.5) << next;
    }
}

TEST(LevelControl, FindsTheDacCode)
{
    const LevelCurve curve = {{0, -30}, {1000, -20}, {3000, -10}, {4000, 5}};
    const LevelCurve withDip = {{100, -10}, {200, -25}, {300, 0}};
    // -29.996 works out at code 0.4 and is raised to 1; 7 works out at 70000 and is held at 65535.
    // With the dip, -12.5 also occurs between 100 and 200, but the rising part from 200 on is
    // expected, where it lies halfway to 300.
    check(dacSetting, {
                          {"between columns", curve, -15, 2000, within, 0},
                          {"on a column", curve, -10, 3000, within, 0},
                          {"on the last column", curve, 5, 4000, within, 0},
                          {"above the table", curve, 6, 4000, upper, 5},
                          {"below the table", curve, -31, 1, lower, -30},
                          {"a code below 1", curve, -29.996, 1, within, 0},
                          {"above the dip", withDip, -12.5, 250, within, 0},
                          {"below the dip", withDip, -30, 200, lower, -25},
                          {"a code beyond the DAC", {{0, 0}, {80000, 8}}, 7, 65535, within, 0},
                          {"no column", {}, -1, 1, lower, 0},
                      });
}

TEST(TuningTable, MarksWhatTheScrewCannotReachWithoutShiftingACell)
{
    SOlOrvInfo info;
    info.multiplier = 3;
    info.minInputFrequency = 50e9 / 3;
    info.maxInputFrequency = 52e9 / 3;
    info.minOutputPowerOffset = -20;
    // At 51 GHz the multiplier delivers next to nothing.
    const auto curveAt = [](double frequency) {
        const double top = frequency == 51e9 ? -40 : 8.505;
        return LevelCurve{{0, top - 20}, {2, top - 10}, {4, top}};
    };

    const QList<QByteArray> lines = exportText(makeTuningTable(info, 50e9, curveAt), "42").split('\n');
    ASSERT_EQ(lines.size(), 2 + 56 + 1);
    EXPECT_EQ(lines[0], "Ser.No: 42\t50\t51\t52\t");
    EXPECT_EQ(lines[1], "max lev\t8.500\t---\t8.500\t");
    EXPECT_EQ(lines[2], "10\t---\t---\t---\t");
    EXPECT_EQ(lines[4], "8\t3.899\t---\t3.899\t");
    EXPECT_EQ(lines[57], "-45\t---\t3.000\t---\t");
}

TEST(FirmwareChecksum, CopiesTheSignBit)
{
    EXPECT_EQ(firmwareChecksum("abc"), 0xCADBBEC2);
    EXPECT_EQ(firmwareChecksum(""), 0U);
}

TEST(Generator, CompensatesTheCableUpToTheCap)
{
    const struct
    {
        // The levels fit base + loss * (0.5 + frequency / 20 GHz), at most 10: -5 + 4 * 1.25 = 0,
        // while 8 + 6 = 14 is cut to 10.
        double base, loss, generatorFrequency, level;
    } cases[] = {{0, 6, 10e9, 6}, {0, 6, 0, 3}, {-5, 4, 15e9, 0}, {7, 0, 18e9, 7}, {8, 6, 10e9, 10}, {12, 0, 1e9, 10}};

    for (const auto& expected : cases) {
        DeviceRecord record;
        record.info.multiplier = 4;
        record.outputFrequency = 4 * expected.generatorFrequency;
        record.generatorBaseLevel = expected.base;
        record.cableLoss = expected.loss;
        EXPECT_DOUBLE_EQ(generatorLevel(record), expected.level);
    }
}

TEST(Generator, KnowsALevelCommandThatMayPassTheCap)
{
    // The cap is 10, which itself is still allowed. A value that cannot be compared with it, such
    // as MAX, UP or one in another unit, counts as too high, and so does a change of the unit,
    // which gives later bare numbers another meaning.
    for (const char* command :
         {"POW 10.01", " :sour:pow\t+1.5e1dBm", "SOURCE1:POWER:LEVEL:IMMEDIATE:AMPLITUDE 11", "POW:POW 20", "POW MAX",
          "POW UP", "POW 1 V", "POW #H14", "*CLS\rPOW 20", "UNIT:POW V", ":unit:power  uv"})
        EXPECT_TRUE(mayExceedGeneratorLevel(command)) << command;
    for (const char* command : {"POW 10", "sour:pow:lev -20.5 dBm ", "POW MIN", "POWER?", "POW:LEVEL? MAX",
                                "POW:ALC ON", "SOUR2:POW 20", "FREQ 20", "UNIT:POW DBM", "UNIT:POW?", ""})
        EXPECT_FALSE(mayExceedGeneratorLevel(command)) << command;
}

TEST(Generator, NamesAResourceOnlyForAUsableAddress)
{
    // Plain numbers up to 32 are GPIB addresses, from 33 on they are hosts. A name with dots needs
    // four numeric parts of at most 255, which may be hexadecimal or octal; an empty result marks
    // an unusable address.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "GPIB::7::INSTR"},
        {"32", "GPIB::32::INSTR"},
        {"33", "TCPIP::33::INSTR"},
        {"10.0.0.1", "TCPIP::10.0.0.1::INSTR"},
        {"0x7f.0.0.0377", "TCPIP::0x7f.0.0.0377::INSTR"},
        {"lab-generator", "TCPIP::lab-generator::INSTR"},
        {"", ""},
        {"192.168.1.300", ""},
        {"10.0.0", ""},
        {"10.0.0.1.", ""},
        {"10.0-0.1", ""},
        {"lab.example", ""},
        {"host::5025::SOCKET", ""},
    };
    for (const auto& [address, resource] : cases)
        EXPECT_EQ(GeneratorControl::resourceName(address), QString(resource)) << address;
}

} // namespace
} // namespace VqTolm
