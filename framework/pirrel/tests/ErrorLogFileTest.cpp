/*
 * Checks that the log file reads back intact records, skips damaged ones and appends a start
 * record at each opening. Each case writes a file, opens it twice under a fixed clock and compares
 * the records in their written form. The second opening shows whether what the first one wrote can
 * be read again.
 */
#include "CErrorLogFile.h"
#include "ErrorRecord.h"

#include <testing/Files.h>
#include <testing/ManualClock.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

constexpr char header[] =
    "#code, path, level, scpiErrNo, userValue, day, month, hour, min, sec, ms, text, param, devDep\r\n";
// The user value 384 is 0x180, the bits FromFile and NoPath. The shown text carries the start
// time, so it matches only the clock set in readAtTwoStarts.
constexpr char start[] = R"(11,8,3,90,384,7,3,14,5,9,0,"=== Software startup... ===","",)"
                         R"x("Software startup... ( 7. 3 /14:05:09 +000 ms)","","Info","")x";
// Records that read back as they stand: both already carry the bit of a record from the file.
constexpr char first[] = R"(100,2,1,-221,130,7,3,14,5,9,0,"Conflict","a","Conflict, a","Resolve it","","")";
constexpr char second[] = R"(101,8,3,90,384,8,3,9,0,0,250,"Note","","Note","","Info","")";

using Records = std::vector<QByteArray>;

/// What every start reads from the file that a log folder holds, the start records included.
std::vector<Records> readAtTwoStarts(const QByteArray& content)
{
    // Both starts see this same time, which makes their start records identical.
    ManualClock clock;
    clock.setLocalTime(2024, 3, 7, 14, 5, 9);
    const QTemporaryDir folder;
    writeFile(folder.filePath("PvErrors.txt"), content);
    std::vector<Records> starts;
    for (int count = 0; count < 2; ++count) {
        // The log is destroyed at the end of each round, before the next one opens the same file.
        CErrorLogFile log(folder.path());
        Records records;
        for (const SErrorEntry& entry : log.open())
            records.push_back(formatErrorRecord(entry));
        starts.push_back(records);
    }
    return starts;
}

TEST(ErrorLogFile, ReadsEveryRecordThatTheFileHolds)
{
    // Fills the header limit exactly, so the record right behind it is read although no line end
    // comes between.
    const QByteArray byte2046(2046, '#');
    // The record cut to 40 characters ends just behind the opening quote of its third text. Among
    // the large numbers, 8589934371 is 2^33 - 221 and would pass for -221 if it were cut to 32
    // bits. 4294967295 is accepted as code -1 and written back in the same unsigned form.
    const struct
    {
        const char* what;
        QByteArray content;
        Records records;
    } cases[] = {
        {"lines ended by CR alone",
         QByteArray(header).replace("\r\n", "\r") + first + '\r' + second + '\r',
         {first, second}},
        {"a last record without its line end", header + QByteArray(first) + "\r\n" + second, {first, second}},
        {"a last record cut short within a text",
         header + QByteArray(first) + "\r\n" + QByteArray(second).left(40),
         {first}},
        {"records that an earlier start joined on one line",
         header + QByteArray(first) + second + "\r\n",
         {first, second}},
        {"a first line longer than its 2046 characters", byte2046 + first + "\r\n" + second + "\r\n", {first, second}},
        {"an empty file", "", {}},
        {"numbers past their fields, beside the code -1 as it is written",
         header + QByteArray(first).replace("-221,", "8589934371,") + "\r\n" +
             QByteArray(first).replace("-221,", "2147483648,") + "\r\n" +
             QByteArray(first).replace(",130,", ",4294967296,") + "\r\n" +
             QByteArray(first).replace("100,", "99999999999,") + "\r\n" +
             QByteArray(first).replace(",14,", ",-2147483649,") + "\r\n" +
             QByteArray(second).replace("101,", "4294967295,") + "\r\n",
         {QByteArray(second).replace("101,", "4294967295,")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Records expected = test.records;
        expected.push_back(start);
        Records expectedLater = expected;
        expectedLater.push_back(start);
        // The second start must find the first one's record too. It would be lost if it were
        // joined to a record cut short, or if it stood on the first line of an empty file, which
        // is skipped as the header.
        EXPECT_EQ(readAtTwoStarts(test.content), std::vector<Records>({expected, expectedLater}));
    }
}

} // namespace
