#include "scpi/ScpiCommand.h"

#include <algorithm>
#include <utility>

namespace VqTolm {

namespace {

constexpr char anySeparator = '\0';

/// What may follow a header and its separator.
enum class Tail { anything, blanks, nothing };

struct Form
{
    const char* header; ///< The capitals of a keyword are its short form.
    char separator;
    Tail tail;
    ScpiCommand::Kind kind;
};

/// Everything below "SOURce:", for which a bare ":" may stand.
constexpr Form sourceForms[] = {
    {"FREQuency", ' ', Tail::anything, ScpiCommand::setFrequency},
    {"FREQuency", '?', Tail::anything, ScpiCommand::queryFrequency},
    {"FREQuency:CW", anySeparator, Tail::anything, ScpiCommand::setFrequency},
    {"FREQuency:FIXed", anySeparator, Tail::anything, ScpiCommand::setFrequency},
    {"POWer", ' ', Tail::anything, ScpiCommand::setLevel},
    {"POWer", '?', Tail::anything, ScpiCommand::queryLevel},
    {"POWer:LEVel", ' ', Tail::anything, ScpiCommand::setLevel},
    {"POWer:LEVel:IMMediate", ' ', Tail::anything, ScpiCommand::setLevel},
    {"POWer:LEVel:IMMediate:AMPLitude", ' ', Tail::anything, ScpiCommand::setLevel},
    {"OUTPut", ' ', Tail::anything, ScpiCommand::setOutputState},
    {"OUTPut:STATe", ' ', Tail::anything, ScpiCommand::setOutputState},
    {"SYSTem:ERRor", '?', Tail::nothing, ScpiCommand::queryNextError},
    {"SYSTem:ERRor:NEXT", '?', Tail::blanks, ScpiCommand::queryNextError},
    {"SYSTem:ERRor:ALL", '?', Tail::blanks, ScpiCommand::queryAllErrors},
};

constexpr Form commonForms[] = {
    {"*RST", anySeparator, Tail::blanks, ScpiCommand::reset},
    {"*IDN", '?', Tail::blanks, ScpiCommand::queryIdentification},
    {"*OPC", '?', Tail::blanks, ScpiCommand::queryOperationComplete},
    {"*CLS", anySeparator, Tail::blanks, ScpiCommand::clearStatus},
};

bool isKeyword(const QString& token, QLatin1String keyword)
{
    const auto shortEnd = std::find_if(keyword.begin(), keyword.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return token.compare(keyword, Qt::CaseInsensitive) == 0 ||
           token.compare(QLatin1String(keyword.begin(), shortEnd), Qt::CaseInsensitive) == 0;
}

bool endsAs(const Form& form, char separator, const QString& rest)
{
    if (form.separator != anySeparator && form.separator != separator)
        return false;
    return form.tail == Tail::anything || rest.size() == (form.tail == Tail::blanks ? rest.count(' ') : 0);
}

/// Takes the header off the text, keyword by keyword.
bool takeHeader(QLatin1String header, QString& text, char& separator)
{
    const int colon = header.indexOf(':');
    if (!isKeyword(splitCommand(text, separator), colon < 0 ? header : header.left(colon)))
        return false;
    return colon < 0 || (separator == ':' && takeHeader(header.mid(colon + 1), text, separator));
}

ScpiCommand parseSourceCommand(const QString& text)
{
    for (const Form& form : sourceForms) {
        QString rest = text;
        char separator = ':';
        if (takeHeader(QLatin1String(form.header), rest, separator) && endsAs(form, separator, rest))
            return {form.kind, rest};
    }
    return {};
}

} // namespace

QStringList splitLine(const QString& line)
{
    QStringList commands = line.split(';');
    for (QString& command : commands) {
        const auto start = std::find_if(command.cbegin(), command.cend(), [](QChar c) { return c != ' '; });
        command.remove(0, static_cast<int>(start - command.cbegin()));
    }
    return commands;
}

QString splitCommand(QString& cmdRemain, char& separator)
{
    const auto found = std::find_if(cmdRemain.cbegin(), cmdRemain.cend(),
                                    [](QChar c) { return c == ':' || c == '?' || c == ' ' || c == '\n'; });
    if (found == cmdRemain.cend())
        return std::exchange(cmdRemain, {});

    separator = found->toLatin1();
    const QString token = cmdRemain.left(static_cast<int>(found - cmdRemain.cbegin()));
    cmdRemain.remove(0, token.size() + 1);
    return token;
}

ScpiCommand parseScpiCommand(QString command)
{
    command.replace('\t', ' ');
    char separator = '\0';
    const QString first = splitCommand(command, separator);

    if (first.isEmpty() || isKeyword(first, QLatin1String("SOURce")))
        return separator == ':' ? parseSourceCommand(command) : ScpiCommand{};
    if (isKeyword(first, QLatin1String("TRANS")))
        return separator == ':' ? ScpiCommand{ScpiCommand::passThrough, command} : ScpiCommand{ScpiCommand::nothing};

    // A common command tolerates one more word.
    splitCommand(command, separator);
    for (const Form& form : commonForms) {
        if (isKeyword(first, QLatin1String(form.header)) && endsAs(form, separator, command))
            return {form.kind};
    }
    return {};
}

} // namespace VqTolm
