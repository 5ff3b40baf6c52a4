/*
 * Checks how typed or received text becomes commands, numbers, lines and edit field contents.
 * Mostly a table pairs each input with its expected result, and a failing row does not stop the
 * rows after it. The parser only splits off the argument as text and the value readers judge it
 * separately, so a header can be accepted while its value is refused. The line assembler carries
 * unfinished input from one call to the next, which is why its test cuts one stream in several
 * ways.
 */
#include "panel/EditCleaning.h"
#include "scpi/LineAssembler.h"
#include "scpi/ScpiCommand.h"
#include "scpi/ScpiValue.h"

#include <testing/Printing.h>

#include <gmock/gmock.h>

namespace VqTolm {
namespace {

TEST(ScpiParser, AcceptsEveryFormOfTheTree)
{
    using Command = ScpiCommand;
    // A set command loses the blank or tab after its header, but a query keeps whatever follows
    // the question mark: ":FREQ? MAX" yields " MAX" with its space. ":FREQ:FIX?" counts as a set
    // command without an argument, unlike ":FREQ?". Text behind "TRANS:" is handed on with its
    // case unchanged.
    const std::pair<const char*, Command> cases[] = {
        {"sour:freq 10ghz", {Command::setFrequency, "10ghz"}},
        {"SOURCE:FREQUENCY:CW\t1 HZ", {Command::setFrequency, "1 HZ"}},
        {":FREQ:FIX?", {Command::setFrequency, ""}},
        {":Freq:Fixed 2", {Command::setFrequency, "2"}},
        {":FREQ? MAX", {Command::queryFrequency, " MAX"}},
        {":POW -5", {Command::setLevel, "-5"}},
        {":POWER:LEV 1", {Command::setLevel, "1"}},
        {":POW:LEVEL:IMM 2", {Command::setLevel, "2"}},
        {":POW:LEV:IMMEDIATE:AMPL 3", {Command::setLevel, "3"}},
        {"SOUR:POW?", {Command::queryLevel}},
        {":OUTP on", {Command::setOutputState, "on"}},
        {"SOUR:OUTPUT:STAT 0", {Command::setOutputState, "0"}},
        {":SYST:ERR?", {Command::queryNextError}},
        {":SYSTEM:ERROR:NEXT? ", {Command::queryNextError, " "}},
        {"SOUR:SYST:ERR:ALL?", {Command::queryAllErrors}},
        {"*rst", {Command::reset}},
        {"*CLS  ", {Command::clearStatus}},
        {"*IDN?", {Command::queryIdentification}},
        {"*OPC?x", {Command::queryOperationComplete}},
        {"trans:Sour:Pow?", {Command::passThrough, "Sour:Pow?"}},
        {"TRANS", {Command::nothing}},
    };
    for (const auto& [text, expected] : cases) {
        const Command command = parseScpiCommand(text);
        EXPECT_EQ(command.kind, expected.kind) << text;
        EXPECT_EQ(command.argument, expected.argument) << text;
    }
}

TEST(ScpiParser, RefusesAllElse)
{
    // Many of these are one step away from an accepted form: ":POW:IMM 1" skips LEV, ":FREQU" is
    // neither the short nor the long word, and "FREQ 1" lacks the leading colon or "SOUR:". A
    // trailing blank matters too, as ":SYST:ERR? " fails where ":SYSTEM:ERROR:NEXT? " passes.
    for (const char* text : {"",
                             ":",
                             "SOUR",
                             "SOUR FREQ 1",
                             "OUTP ON",
                             "SYST:ERR?",
                             "FREQ 1",
                             ":FREQ",
                             ":FREQU 1",
                             ":FREQ:STEP 1",
                             ":POW:LEV?",
                             ":POW:IMM 1",
                             ":POW:LEV:IMM:AMPL",
                             ":OUTP?",
                             ":OUTP:STAT?",
                             ":SYST:ERR",
                             ":SYST:ERR? ",
                             ":SYST:ERR:ALL? x",
                             "*IDN",
                             "*IDN? ",
                             "*RST a b",
                             "*TST?"})
        EXPECT_EQ(parseScpiCommand(text).kind, ScpiCommand::headerError) << text;
}

TEST(ScpiValues, AreAcceptedDroppedOrRefused)
{
    // Frequencies come out in GHz and a bare number counts as Hz, so "7.5E10" gives 75. The level
    // reader looks at the number before the unit: "X W" is ignored for its number, while "5 W"
    // gets as far as the unit and is a command error. A surplus word is judged differently by each
    // reader.
    const struct
    {
        ScpiValue (*read)(const QString&);
        const char* text;
        ScpiValue::Verdict verdict;
        double number = 0;
    } cases[] = {
        {readFrequency, "75  GHZ", ScpiValue::accepted, 75},
        {readFrequency, "75500 MHZ", ScpiValue::accepted, 75.5},
        {readFrequency, "8E7 KHZ", ScpiValue::accepted, 80},
        {readFrequency, "9E10 HZ", ScpiValue::accepted, 90},
        {readFrequency, "7.5E10", ScpiValue::accepted, 75},
        {readFrequency, "0", ScpiValue::ignored},
        {readFrequency, "75 THZ", ScpiValue::ignored},
        {readFrequency, "75MHZ", ScpiValue::ignored},
        {readFrequency, "INF", ScpiValue::ignored},
        {readFrequency, "NAN GHZ", ScpiValue::ignored},
        {readFrequency, " ", ScpiValue::commandError},
        {readFrequency, "75 GHZ X", ScpiValue::commandError},
        {readLevel, "-5.5", ScpiValue::accepted, -5.5},
        {readLevel, "5 DBM", ScpiValue::accepted, 5},
        {readLevel, "-INF DBM", ScpiValue::ignored},
        {readLevel, "NAN", ScpiValue::ignored},
        {readLevel, "X W", ScpiValue::ignored},
        {readLevel, "5 DBM X", ScpiValue::ignored},
        {readLevel, "5 W", ScpiValue::commandError},
        {readLevel, "", ScpiValue::commandError},
        {readOutputState, "1", ScpiValue::accepted, 1},
        {readOutputState, "OFF X", ScpiValue::accepted, 0},
        {readOutputState, "2", ScpiValue::ignored},
        {readOutputState, "", ScpiValue::commandError},
    };
    for (const auto& expected : cases) {
        const ScpiValue value = expected.read(expected.text);
        EXPECT_EQ(value.verdict, expected.verdict) << expected.text;
        // The comparison is exact, so scaling 75500 MHZ must give precisely 75.5. Rows without a
        // number expect 0, which means a refused reading must leave the number at zero.
        EXPECT_EQ(value.number, expected.number) << expected.text;
    }
}

TEST(LineAssembler, GivesTheSameLinesForAnyPortionSize)
{
    const std::string longest(LineAssembler::longestLine, 'x');
    // Covers a doubled CR, a line of exactly the greatest length, one that is a character too
    // long, and a CR in the middle of an overlong line. The final "rest" has no line feed.
    const std::string stream =
        "a\r\nb\r\r\n" + longest + "\r\n" + longest + "y\n" + longest + "\r" + longest + "\nc\nrest";

    // Single bytes separate every CR from its LF, and the full size delivers all lines at once.
    // The assembler is new for each size, so the leftover "rest" cannot leak into the next round.
    for (const std::size_t portion : {std::size_t{1}, std::size_t{1000}, stream.size()}) {
        LineAssembler assembler;
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < stream.size(); start += portion) {
            std::string_view bytes = std::string_view(stream).substr(start, portion);
            // One portion can complete several lines or none, so take() is repeated until it has
            // no more to give.
            while (const auto line = assembler.take(bytes))
                lines.push_back(*line == longest ? "longest" : *line);
        }
        // Just one CR before the LF is removed, hence "b\r". Both overlong lines appear as empty
        // ones instead of being cut short or skipped, and the unfinished "rest" is not reported.
        EXPECT_THAT(lines, testing::ElementsAre("a", "b\r", "longest", "", "", "c"));
    }
}

TEST(EditCleaning, KeepsANumberAndTheCursor)
{
    // The first member is the number of decimals kept, the second tells whether a leading minus
    // may stay.
    constexpr NumberFormat frequency{9, false};
    constexpr NumberFormat level{2, true};
    constexpr NumberFormat code{0, false};
    // What was just typed wins over what stood there: in "7.5.|5" the new point stays and the
    // older one goes, giving "75.|5". In "1.9|25" two decimals are allowed, so the 2 behind the
    // cursor makes room for the 9.
    const struct
    {
        NumberFormat format;
        QString typed; ///< With "|" for the cursor.
        const char* result;
    } cases[] = {
        {frequency, "75,|", "75.|"},
        {frequency, ".|", "0.|"},
        {frequency, "-|75", "|75"},
        {frequency, "7x|5", "7|5"},
        {frequency, "7.|5.5", "7.|55"},
        {frequency, "7.5.|5", "75.|5"},
        {frequency, "1.1234567890|", "1.123456789|"},
        {level, "-|5", "-|5"},
        {level, "5-|", "5|"},
        {level, "1.9|25", "1.9|5"},
        {level, "1.23456|", "1.23|"},
        {code, "-12.5,|", "125|"},
    };
    for (const auto& expected : cases) {
        // With the mark removed, its old index is the cursor position. "7x|5" becomes "7x5" with
        // cursor 2; dropping the x must move the cursor back to 1, shown as "7|5".
        EditText edit = cleaned({QString(expected.typed).remove('|'), expected.typed.indexOf('|')}, expected.format);
        EXPECT_EQ(edit.text.insert(edit.cursor, '|'), QString(expected.result));
    }
}

} // namespace
} // namespace VqTolm
