/*
 * Turns the exit code of a finished byte-code run into a text, with one table for each of the two
 * file formats, since the same number means different things in them.
 */
#include <hal_common/jtag/ByteCodeExitCodes.h>

#include <cstddef>

namespace VqTolm {

namespace {

// The position of a text is its exit code, so an entry put in or taken out in the middle changes
// the meaning of the codes after it.
constexpr const char* staplTexts[] = {"Success",
                                      "Checking chain failure",
                                      "Reading IDCODE failure",
                                      "Reading USERCODE failure",
                                      "Reading UESCODE failure",
                                      "Entering ISP failure",
                                      "Unrecognized device",
                                      "Device revision is not supported",
                                      "Erase failure",
                                      "Device is not blank",
                                      "Device programming failure",
                                      "Device verify failure",
                                      "Read failure",
                                      "Calculating checksum failure",
                                      "Setting security bit failure",
                                      "Querying security bit failure",
                                      "Existing ISP failure",
                                      "Performing system test failure"};

constexpr const char* olderTexts[] = {"Success",
                                      "Illegal initialization values",
                                      "Unrecognized device",
                                      "Device revision is not supported",
                                      "Device programming failure",
                                      "Device is not blank",
                                      "Device verify failure",
                                      "SRAM configuration failure"};

template <std::size_t Count>
const char* lookUp(const char* const (&texts)[Count], int exitCode)
{
    // A negative code becomes a huge unsigned value and so fails the same check as one past the
    // end. With the 8 older texts, 7 gives the last one, while 8 and -1 give the fallback.
    return static_cast<std::size_t>(exitCode) < Count ? texts[exitCode] : "Unknown exit code";
}

} // namespace

const char* byteCodeExitText(int exitCode, bool stapl)
{
    // Code 6, for example, is "Unrecognized device" in STAPL and "Device verify failure" in the
    // older format.
    return stapl ? lookUp(staplTexts, exitCode) : lookUp(olderTexts, exitCode);
}

} // namespace VqTolm
