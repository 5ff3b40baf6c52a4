#include <fennox/Analyzer.h>
#include <fennox/Log.h>

#include <QSettings>

namespace VqTolm {

namespace {

QSettings lowlevelFile()
{
    return QSettings(logFolder() + "/Lowlevel.ini", QSettings::IniFormat);
}

int storeOrRead(LowlevelProperty index, int value)
{
    if (value < 0)
        return getLowlevelIntegerProperty(index, 0);
    setLowlevelIntegerProperty(index, value);
    return value;
}

} // namespace

int getLowlevelIntegerProperty(int index, int defaultValue)
{
    return lowlevelFile().value(QString::number(index), defaultValue).toInt();
}

void setLowlevelIntegerProperty(int index, int value)
{
    lowlevelFile().setValue(QString::number(index), value);
}

int analyzingToolsEnabled(int value)
{
    return storeOrRead(LowlevelAnalysisTools, value);
}

int analyzingToolsOnStartup(int value)
{
    return storeOrRead(LowlevelAnalysisOnStartup, value);
}

} // namespace VqTolm
