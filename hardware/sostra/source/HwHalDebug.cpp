#include <sostra/HwHalDebug.h>

#include <fennox/Debug.h>

namespace VqTolm {

std::atomic<int> HwHalDebug::lastClass{HwProtocolTypeAllTypes};
std::atomic<int> HwHalDebug::lastLevel{HwProtocolLevelDebug};

void HwHalDebug::init()
{
    constexpr int upToNullEntry = -1;
    Debug::initDebug();
    Debug::setMessageLevelDescriptions(Debug::kernelModule, upToNullEntry, levelDisplayStr);
    Debug::setMessageClassDescriptions(Debug::kernelModule, upToNullEntry, classDisplayStr);
}

void HwHalDebug::exit()
{
    Debug::exitDebug();
}

bool HwHalDebug::checkOutput(int messageClass, int level)
{
    lastClass = messageClass;
    lastLevel = level;
    return Debug::isActive(Debug::kernelModule, level, messageClass);
}

void HwHalDebug::println(int messageClass, int level, const QString& text)
{
    if (checkOutput(messageClass, level))
        Debug::println(Debug::kernelModule, messageClass, text, level, 0, nullptr, -1);
}

void HwHalDebug::println(const QString& text)
{
    println(lastClass, lastLevel, text);
}

void HwHalDebug::setDebugLevel(int level)
{
    Debug::setClippingLevel(Debug::kernelModule, level);
}

void HwHalDebug::setDebugMask(int messageClass)
{
    Debug::enableMessageClassType(Debug::kernelModule, messageClass);
}

} // namespace VqTolm
