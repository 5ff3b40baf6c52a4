/*
 * Passes debug messages on to Debug under the kernel module and remembers the class and level of
 * the latest check. That shared memory lets a caller ask checkOutput() first and then print with
 * println(text), without naming class and level again.
 */
#include <dresk/HwDebug.h>

#include <common/Latin1.h>
#include <fennox/Debug.h>

namespace VqTolm {

// Until the first check, println(text) prints with these start values.
std::atomic<int> HwDebug::lastClass{HwProtocolTypeDriverAccess};
std::atomic<int> HwDebug::lastLevel{HwProtocolLevelDebug};

void HwDebug::init()
{
    Debug::initDebug();
    Debug::setMessageLevelDescriptions(Debug::kernelModule, -1, levelDisplayStr);
    Debug::setMessageClassDescriptions(Debug::kernelModule, -1, classDisplayStr);
}

void HwDebug::exit()
{
    Debug::exitDebug();
}

// Class and level are stored even if the answer is no, so every check changes what println(text)
// uses next.
bool HwDebug::checkOutput(int messageClass, int level)
{
    lastClass = messageClass;
    lastLevel = level;
    return Debug::isActive(Debug::kernelModule, level, messageClass);
}

void HwDebug::println(int messageClass, int level, const QString& text)
{
    if (checkOutput(messageClass, level))
        Debug::println(Debug::kernelModule, messageClass, latin1Only(text), level);
}

void HwDebug::println(const QString& text)
{
    println(lastClass, lastLevel, text);
}

int HwDebug::getLastClass()
{
    return lastClass;
}

int HwDebug::getLastLevel()
{
    return lastLevel;
}

void HwDebug::setDebugLevel(int level)
{
    Debug::setClippingLevel(Debug::kernelModule, level);
}

void HwDebug::setDebugMask(int messageClass)
{
    Debug::enableMessageClassType(Debug::kernelModule, messageClass);
}

} // namespace VqTolm
