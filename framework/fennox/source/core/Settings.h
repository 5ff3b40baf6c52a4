#pragma once

#include <fennox/Debug.h>

#include <QMargins>

/// The trace's stored settings. Without a utility interface a read gives its default and a write does nothing.
namespace VqTolm::TraceSettings {

constexpr const char* ownSection = "Fennox";

void setUtilityInterface(IUtilityInterface* utility);
IUtilityInterface* utilityInterface();

int integer(const QString& key, int defaultValue, const QString& section = ownSection);
QString text(const QString& key, const QString& defaultValue = {});
void setInteger(const QString& key, int value);
void setText(const QString& key, const QString& value);
/// The settings are Latin-1 and a path need not be, so it is stored as the bytes that the file system knows it by.
QString path(const QString& key, const QString& defaultPath = {});
void setPath(const QString& key, const QString& path);

QMargins windowFrame();
double processorClock();

/// A display flag that the user can switch.
struct FlagSwitch
{
    DisplayFlag flag;
    int onCode; ///< for Debug::setDisplayFlags(); the code below it switches the flag off
    const char* key;
};

inline constexpr FlagSwitch flagSwitches[] = {
    {DisplayToFile, -1, "FennoxFileOutput"},       {DisplayThrowOnAssert, -3, "FennoxThrowAssert"},
    {DisplayTimeStamp, -5, "FennoxShowTimestamp"}, {DisplayThreadId, -7, "FennoxShowThreadID"},
    {DisplayModule, -9, "FennoxShowModule"},       {DisplayToConsole, -11, "FennoxConsoleOutput"},
    {DisplayAllowClear, -13, "FennoxAllowClear"},
};

void switchDisplayFlag(DisplayFlag flag, bool on);

/// Stores the filters, the modules' levels and classes, the display flags and the output file.
void storeDefaults();
/// Applies what storeDefaults() wrote.
void loadDefaults();
void loadModuleDefaults(moduleId module);

} // namespace VqTolm::TraceSettings
