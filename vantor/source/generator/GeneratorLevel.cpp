#include "generator/GeneratorLevel.h"

#include "multiplier/NumberText.h"

#include <QRegularExpression>

namespace VqTolm {

namespace {

bool isSafeLevel(QString argument)
{
    argument.remove(' ');
    if (argument == "MIN" || argument == "MINIMUM" || argument == "DOWN")
        return true;
    if (argument.endsWith("DBM"))
        argument.chop(3);
    const auto level = finiteNumber(argument);
    return level && *level <= highestGeneratorLevel;
}

} // namespace

bool mayExceedGeneratorLevel(const QString& command)
{
    static const QRegularExpression levelHeader(
        "^ *+:?(SOUR(CE)?1?:)?POW(ER)?(:(LEV(EL)?|IMM(EDIATE)?|AMPL(ITUDE)?|POW(ER)?)){0,3}(?![A-Z:?])");
    // In another unit a level of 5 would be 5 V, so only dBm may be chosen.
    static const QRegularExpression unitHeader("^ *+:?UNIT:POW(ER)?(?![A-Z:?])");

    // To an instrument a control character is a blank, but some take a carriage return for the end of a command.
    for (QString part : command.toUpper().split('\r')) {
        std::replace_if(
            part.begin(), part.end(), [](QChar character) { return character < ' '; }, QChar(' '));
        const QRegularExpressionMatch header = levelHeader.match(part);
        if (header.hasMatch() && !isSafeLevel(part.mid(header.capturedEnd())))
            return true;
        const QRegularExpressionMatch unit = unitHeader.match(part);
        if (unit.hasMatch() && part.mid(unit.capturedEnd()).remove(' ') != "DBM")
            return true;
    }
    return false;
}

} // namespace VqTolm
