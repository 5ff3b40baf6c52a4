/*
 * Provides the error texts that players share and a standard player that turns every file away.
 */
#include <platform/ByteCodePlayer.h>

#include <iterator>

namespace VqTolm::Platform {

namespace {

constexpr const char* commonErrorTexts[] = {"success",          "out of memory",          "file access error",
                                            "syntax error",     "unexpected end of file", "undefined symbol",
                                            "redefined symbol", "integer overflow"};
// Also an index into the texts above: 2 gives "file access error".
constexpr int fileAccessError = 2;

class RefusingPlayer : public ByteCodePlayer
{
public:
    ByteCodeCrc checkCrc(std::string_view) override { return {ByteCodeCrc::FormatNotRecognized}; }
    ByteCodeContents describe(std::string_view) override { return {}; }

    ByteCodeOutcome run(std::string_view, const std::string&, JtagPort& port) override
    {
        port.message("Byte-code files cannot be played: no interpreter is installed.");
        // Only `error` is set. The exit code stays 0, which is no verdict on the device.
        return {fileAccessError};
    }
};

} // namespace

const char* ByteCodePlayer::errorText(int error) const
{
    // The cast turns a negative code into a huge number, so one comparison covers both ends: -1
    // and 8 give null, 7 gives "integer overflow".
    return static_cast<std::size_t>(error) < std::size(commonErrorTexts) ? commonErrorTexts[error] : nullptr;
}

Replaceable<ByteCodePlayer>& byteCodePlayer()
{
    static RefusingPlayer standard;
    static Replaceable<ByteCodePlayer> part(standard);
    return part;
}

} // namespace VqTolm::Platform
