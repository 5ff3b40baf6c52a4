#include <fennox/Log.h>

#include "core/LogHistory.h"

#include <common/Text.h>
#include <fennox/Debug.h>
#include <fennox/LogFile.h>
#include <platform/Desktop.h>
#include <platform/Folders.h>

namespace VqTolm {

namespace {

constexpr int historyLength = 200;
constexpr int abortExitCode = 3;

struct Logs
{
    LogFile system{logFolder() + "/System.log"};
};

Logs& logs()
{
    // Never destroyed: destructors of other statics still log.
    static Logs& instance = *new Logs;
    return instance;
}

QString logLine(const char* sourceFile, int line, QString text)
{
    while (text.endsWith('\n'))
        text.chop(1);
    const QString position = sourceFile ? QString("%1(%2): ").arg(sourceFile, QString::number(line)) : QString();
    return logTimeStamp() + ' ' + position + text;
}

} // namespace

LogHistory& logHistoryState()
{
    // Never destroyed: destructors of other statics still log.
    static LogHistory& instance = *new LogHistory;
    return instance;
}

QString logFolder()
{
    return QString::fromStdString(Platform::applicationDataFolder()) + "/Vantor/log";
}

void driLog(const char* sourceFile, int line, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatTextV(format, arguments);
    va_end(arguments);
    logs().system.writeLine(logLine(sourceFile, line, QString::fromLatin1(text.c_str())));
}

void logHistory(const char* sourceFile, int line, const char* format, va_list arguments)
{
    logHistory(sourceFile, line, QString::fromLatin1(formatTextV(format, arguments).c_str()));
}

void logHistory(const char* sourceFile, int line, const QString& text)
{
    LogHistory& history = logHistoryState();
    const std::lock_guard lock(history.mutex);
    if (history.lines.size() == historyLength)
        history.lines.removeFirst();
    history.lines.append(logLine(sourceFile, line, text));
}

QStringList getLogHistory()
{
    const std::lock_guard lock(logHistoryState().mutex);
    return logHistoryState().lines;
}

void driAssert(const QString& expression, const QString& text, const char* sourceFile, int line)
{
    const QString failure = text.isEmpty() ? expression : expression + '\n' + text;
    logs().system.writeLine(logLine(sourceFile, line, "Assertion failed: " + failure));
    for (const QString& earlier : getLogHistory())
        logs().system.writeLine("    " + earlier);

    if (getDisplayFlags() & DisplayThrowOnAssert)
        throw AssertionFailure(failure.toStdString());

    using Box = Platform::MessageBox;
    const QString report = QString("%1\n\n%2(%3)").arg(failure, sourceFile, QString::number(line));
    const Box box{"Assertion failed", report, Box::Icon::Critical, {Box::Button::Abort, Box::Button::Ignore}};
    if (Platform::desktop()->show(box) == Box::Button::Abort)
        Platform::desktop()->exitNow(abortExitCode);
}

} // namespace VqTolm
