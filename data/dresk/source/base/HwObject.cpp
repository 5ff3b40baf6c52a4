/*
 * Gives derived classes short debug calls on top of HwDebug, together with the prefix texts for
 * levels and classes. The usual order is chkdbg() and then dbgout(text), since the check sets the
 * class and level under which the text is printed.
 */
#include <dresk/HwObject.h>

#include <dresk/HwDebug.h>

#include <QObject>

namespace VqTolm {

// clang-format off
const char* HwObject::levelDisplayStr[] = {
    "++ CRITICAL ++: *** ",
    "         Error:     ",
    "       Warning:     ",
    "          Info:     ",
    "         Trace:     ",
    "         Debug:     ",
    nullptr};

// The position is the message class number, so "Eeprom" at index 8 belongs to class 8. A new entry
// must go in at its own number.
const char* HwObject::classDisplayStr[] = {
    "    DriverAccess, ",
    "  HardwareAccess, ",
    "            Jtag, ",
    "      Repository, ",
    "             Spi, ",
    " MicroController, ",
    "       SerialBus, ",
    "           Timer, ",
    "          Eeprom, ",
    "       JamPlayer, ",
    "       Interrupt, ",
    "                  ", // There is no class 11, but a null entry would end the list.
    "        Diagnose, ",
    nullptr};
// clang-format on

HwObject::~HwObject() = default;

int HwObject::getDebugLevel() const
{
    return HwProtocolLevelDebug;
}

int HwObject::chkdbg(int messageClass) const
{
    return chkdbg(messageClass, getDebugLevel());
}

int HwObject::chkdbg(int messageClass, int level) const
{
    return HwDebug::checkOutput(messageClass, level);
}

void HwObject::dbgout(const QString& text) const
{
    HwDebug::println(text);
}

// Takes the class from the latest check but its own level, which then becomes the remembered level
// for later calls.
void HwObject::dbgout(int level, const QString& text) const
{
    HwDebug::println(HwDebug::getLastClass(), level, text);
}

// The result is the Qt object name, not the C++ class name. The cast finds out at run time whether
// the object is a QObject as well.
QString HwObject::getClassName(const QString& prefix) const
{
    const auto* object = dynamic_cast<const QObject*>(this);
    return prefix + (object ? object->objectName() : "<no QObject class>");
}

} // namespace VqTolm
