/*
 * Checks folder lookup, library loading, stop signals and the common number and text helpers at
 * their edge cases. The folder test changes the environment of the whole process, so its values
 * remain set for tests that run later.
 */
#include <common/Bytes.h>
#include <common/Numbers.h>
#include <common/Text.h>
#include <platform/DynamicLibrary.h>
#include <platform/Folders.h>
#include <platform/StopSignal.h>

#include <gtest/gtest.h>

#include <thread>

namespace VqTolm::Platform {
namespace {

TEST(Folders, ApplicationDataFollowsTheEnvironment)
{
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data/./here/", 1);
    EXPECT_EQ(applicationDataFolder(), "/data/here");
    // Neither value is an absolute path, so both fall back to the folder below HOME.
    for (const char* unusable : {"", "relative"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(applicationDataFolder(), "/home/someone/.local/share");
    }
}

TEST(DynamicLibrary, MapsNamesAndReportsFailures)
{
    // Just the last extension changes, whatever its case; the ".dll" inside the folder name stays.
    EXPECT_EQ(libraryFileName("/a.dll/hal_pel.DLL"), "/a.dll/hal_pel.so");
    DynamicLibrary library;
    ASSERT_TRUE(library.open("libm.so.6"));
    EXPECT_NE(library.symbol("cos"), nullptr);
    EXPECT_EQ(library.symbol("noSuchFunction"), nullptr);
    EXPECT_FALSE(library.open("missing.dll"));
    EXPECT_NE(library.errorText().find("missing.so"), std::string::npos);
    // The failed open() has already closed libm, so a symbol that was found before is gone.
    EXPECT_EQ(library.symbol("cos"), nullptr);
    EXPECT_FALSE(library.open(""));
}

TEST(StopSignal, EndsAWaitUntilItIsReset)
{
    StopSignal stop;
    // The result is the same whether the request comes before or after the thread starts to wait.
    std::thread waiter([&] { EXPECT_TRUE(stop.waitFor(std::chrono::hours(1))); });
    stop.request();
    waiter.join();
    stop.reset();
    EXPECT_FALSE(stop.waitFor(std::chrono::milliseconds(1)));
}

TEST(CommonHelpers, StayDefinedAtTheEdges)
{
    Bytes bytes{1, 2, 3};
    // Bytes 2 and 3 read as little-endian give 0x0302; at offset 2 a single byte is left, so the
    // field reads as 0.
    EXPECT_EQ(readField<std::uint16_t>(bytes, 1), 0x0302);
    EXPECT_EQ(readField<std::uint16_t>(bytes, 2), 0);
    // Adding the field's size to this offset would wrap round to 1, which must not pass as in
    // range.
    EXPECT_FALSE(writeField<std::uint16_t>(bytes, SIZE_MAX, 7));
    EXPECT_EQ(toInteger<int>(NAN), 0);
    EXPECT_EQ(toInteger<std::int64_t>(1e30), INT64_MAX);
    EXPECT_EQ(toInteger<std::uint16_t>(-3.0), 0);
    // The fraction is cut first, giving -1, which wraps to 65535.
    EXPECT_EQ(toWrappedInteger<std::uint16_t>(-1.9), 0xFFFF);
    EXPECT_EQ(toStoredInteger<std::uint64_t>(-1.0), UINT64_MAX);
    EXPECT_EQ(toStoredInteger<std::uint64_t>(1e30), UINT64_MAX);
}

TEST(CommonHelpers, NumberTextHasAPointInEveryLocale)
{
    // Also proves that a run in the German locale really is one.
    if (const char* wanted = std::getenv("LC_ALL"); wanted && std::string(wanted) == "de_DE.UTF-8") {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    EXPECT_EQ(formatText("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(leadingDouble("2.5,7"), 2.5);
    EXPECT_EQ(wholeNumber<std::uint16_t>("00c3", 16), 0xC3);
    // In turn: no digits, one above the largest 16-bit value, trailing text, a leading space and a
    // sign.
    for (const char* text : {"", "65536", "12x", " 1", "-1"})
        EXPECT_EQ(wholeNumber<std::uint16_t>(text), std::nullopt) << text;
}

} // namespace
} // namespace VqTolm::Platform
