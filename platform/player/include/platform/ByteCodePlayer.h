#pragma once

#include <platform/JtagPort.h>
#include <platform/Replaceable.h>

#include <string_view>
#include <vector>

namespace VqTolm::Platform {

struct ByteCodeCrc
{
    /// A player may answer any other of its error codes too.
    enum Result : std::int32_t { Matched = 0, FormatNotRecognized = 2, NotFound = 4, Mismatch = 9 };

    Result result = Matched;
    std::uint16_t expected = 0;
    std::uint16_t actual = 0;
};

/// What a file says about itself.
struct ByteCodeContents
{
    struct Note
    {
        std::string key;
        std::string value;
    };

    /// A step of an action that can be left out.
    struct Procedure
    {
        std::string name;
        bool recommended = false; ///< else optional
    };

    struct Action
    {
        std::string name;
        std::string description;
        std::vector<Procedure> procedures;
    };

    bool stapl = false; ///< else the older format, which has no actions
    std::vector<Note> notes;
    std::vector<Action> actions;
};

struct ByteCodeOutcome
{
    int error = 0; ///< The player's own code when it could not carry the file out.
    long errorAddress = 0;
    bool actionNotFound = false; ///< says what `error` is
    int exitCode = 0;            ///< The file's verdict on the device; valid only without an error.
};

/// Interprets the byte-code files that program devices over JTAG. Each operation gets the whole file.
class ByteCodePlayer
{
public:
    virtual ~ByteCodePlayer() = default;

    virtual ByteCodeCrc checkCrc(std::string_view file) = 0;
    virtual ByteCodeContents describe(std::string_view file) = 0;
    /// Resets the chain and runs one action.
    virtual ByteCodeOutcome run(std::string_view file, const std::string& action, JtagPort& port) = 0;

    /// Null for an unknown code. A player with more codes than the common ones adds their texts.
    virtual const char* errorText(int error) const;
};

/// Unless it is replaced, a player that refuses every file.
Replaceable<ByteCodePlayer>& byteCodePlayer();

} // namespace VqTolm::Platform
