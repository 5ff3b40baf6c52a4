#include "SostraTrace.h"

#include <common/Text.h>
#include <fennox/Debug.h>
#include <sostra/HwHalObject.h>

namespace VqTolm {

namespace {

[[gnu::format(printf, 2, 0)]] void trace(int level, const char* format, va_list arguments)
{
    constexpr int messageClass = HwHalObject::HwProtocolTypeHardwareAccess;
    constexpr int maxLength = 1023;
    if (!Debug::isActive(Debug::kernelModule, level, messageClass))
        return;
    const QString text = QString::fromLatin1(formatTextV(format, arguments).c_str()).left(maxLength);
    Debug::println(Debug::kernelModule, messageClass, text, level, 0, nullptr, -1);
}

} // namespace

void halTracePrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    trace(HwHalObject::HwProtocolLevelTrace, format, arguments);
    va_end(arguments);
}

void halErrorPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    trace(HwHalObject::HwProtocolLevelError, format, arguments);
    va_end(arguments);
}

} // namespace VqTolm
