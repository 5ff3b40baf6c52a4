/*
 * Turns printf-style calls into text and passes it to the kernel module's debug trace at a fixed
 * level, to standard error or to datablockErrorPrintf. The variadic entry points open the argument
 * list and hand it to a function taking a va_list, which formats it at most once, since a second
 * pass would need its own copy of the list.
 */
#include <hal_common/repository/HalTrace.h>

#include <common/Text.h>
#include <dresk/HwDatablock.h>
#include <fennox/Debug.h>

#include <cstdio>

namespace VqTolm {

namespace {

constexpr int messageClass = 1;
constexpr int longestTrace = 1023;

template <int level>
[[gnu::format(printf, 1, 0)]] void trace(const char* format, va_list arguments)
{
    // Asked before formatting, so a call at an inactive level builds no text.
    if (!Debug::isActive(Debug::kernelModule, level, messageClass))
        return;
    // The limit counts characters after the Latin-1 conversion: a text of 1500 keeps its first
    // 1023, with no mark of the cut.
    const QString text = QString::fromLatin1(formatTextV(format, arguments).c_str()).left(longestTrace);
    Debug::println(Debug::kernelModule, messageClass, text, level);
}

[[gnu::format(printf, 1, 0)]] void writeToStandardError(const char* format, va_list arguments)
{
    std::fputs(formatTextV(format, arguments).c_str(), stderr);
}

} // namespace

// Only the variadic function itself can open its argument list.
#define DEFINE_PRINTF(name, output)                                                                                    \
    void name(const char* format, ...)                                                                                 \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, format);                                                                                   \
        output(format, arguments);                                                                                     \
        va_end(arguments);                                                                                             \
    }

DEFINE_PRINTF(halDebugPrintf, trace<0>)
DEFINE_PRINTF(halCacheDebugPrintf, trace<2>)
DEFINE_PRINTF(halStateDebugPrintf, trace<3>)
DEFINE_PRINTF(halRepositoryDebugPrintf, trace<4>)
DEFINE_PRINTF(standardErrorPrintf, writeToStandardError)
DEFINE_PRINTF(errorPrintf, errorVprintf)

void errorVprintf(const char* format, va_list arguments)
{
    // The finished text passes through "%s" because a percent sign in it would otherwise be read
    // as a new conversion.
    datablockErrorPrintf("%s", formatTextV(format, arguments).c_str());
}

} // namespace VqTolm
