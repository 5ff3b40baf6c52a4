#include <dresk/HwDatablock.h>

#include <common/Text.h>
#include <fennox/Log.h>
#include <pirrel/Pirrel.h>
#include <taliq/ErrorLog.h>

namespace VqTolm {

void HwDatablock::registerErrors()
{
    constexpr int error = 1;
    constexpr int warning = 2;
    constexpr int reservedCodes = 16;
    static const CPirrel::SErrorDefinition table[] = {
        {DatablockError::invalidOptionChecksum, warning, 80, 0, "Check of option block data failed, invalid checksum"},
        {DatablockError::downloadDenied, error, 202, 0,
         "Check of new EEPROM data failed, download to Eeprom is denied"},
        {DatablockError::writeToEepromFailed, error, 203, 0, "WriteToEepromFailed"},
        {-1, 0, 0, 0, ""},
    };
    Pirrel().registerErrorsOnce(table, reservedCodes);
}

void datablockErrorPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatTextV(format, arguments);
    std::fprintf(stderr, "\x1B[1;31mError:\x1B[0;0m   %s", text.c_str());
    if (std::FILE* log = ErrorLog::getLogAccess()) {
        std::fputs(text.c_str(), log);
        std::fflush(log);
    }
    logHistory(nullptr, 0, format, arguments);
    va_end(arguments);
}

} // namespace VqTolm
