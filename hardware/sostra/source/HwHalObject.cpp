#include <sostra/HwHalObject.h>

#include <sostra/HwHalDebug.h>

#include <QObject>

namespace VqTolm {

const char* HwHalObject::levelDisplayStr[] = {"++ CRITICAL ++: *** ",
                                              "         Error:     ",
                                              "       Warning:     ",
                                              "          Info:     ",
                                              "         Trace:     ",
                                              "         Debug:     ",
                                              nullptr};

// There is no class 11, but a null entry would end the list.
const char* HwHalObject::classDisplayStr[] = {
    "    DriverAccess, ", "  HardwareAccess, ", "            Jtag, ", "      Repository, ",
    "             Spi, ", " MicroController, ", "       SerialBus, ", "           Timer, ",
    "          Eeprom, ", "       JamPlayer, ", "       Interrupt, ", "                  ",
    "        Diagnose, ", "             Rtm, ", "    RegReporting, ", nullptr};

HwHalObject::~HwHalObject() = default;

int HwHalObject::getDebugLevel()
{
    return HwProtocolLevelDebug;
}

int HwHalObject::chkdbg(int messageClass)
{
    return chkdbg(messageClass, getDebugLevel());
}

int HwHalObject::chkdbg(int messageClass, int level) const
{
    return HwHalDebug::checkOutput(messageClass, level) ? 1 : 0;
}

void HwHalObject::dbgout(const QString& text) const
{
    HwHalDebug::println(text);
}

void HwHalObject::dbgout(int level, const QString& text) const
{
    HwHalDebug::println(HwHalDebug::getLastClass(), level, text);
}

QString HwHalObject::getClassName(const QString& prefix)
{
    const auto* object = dynamic_cast<QObject*>(this);
    return prefix + (object ? object->objectName() : "<no QObject class>");
}

} // namespace VqTolm
