/*
 * Writes printf-style messages to the debug output of a HAL object or a hardware object; both
 * overloads pass their arguments to one template, which asks the object whether the type and level
 * are wanted.
 */
#include <hal_common/board/ObjectTrace.h>

#include <common/Text.h>
#include <dresk/HwObject.h>
#include <sostra/HwHalObject.h>

namespace VqTolm {

namespace {

template <typename Object>
[[gnu::format(printf, 4, 0)]] void trace(const Object& object, int type, int level, const char* format,
                                         va_list arguments)
{
    // Formatting comes after the check, so an unwanted message costs no text building.
    if (object.chkdbg(type, level))
        object.dbgout(QString::fromLatin1(formatTextV(format, arguments).c_str()));
}

} // namespace

void tracePrintf(const HwHalObject& object, int type, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    trace(object, type, level, format, arguments);
    va_end(arguments);
}

void tracePrintf(const HwObject& object, int type, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    trace(object, type, level, format, arguments);
    va_end(arguments);
}

} // namespace VqTolm
