#pragma once

#include <QStringList>

#include <cstdarg>
#include <stdexcept>

namespace VqTolm {

/// Thrown by driAssert() while DisplayThrowOnAssert is on.
class AssertionFailure : public std::logic_error
{
public:
    using logic_error::logic_error;
};

/// Writes the failure and the log history to the system log and lets the operator abort or go on.
void driAssert(const QString& expression, const QString& text, const char* sourceFile, int line);

/// Appends a line to the system log, "System.log" in logFolder().
[[gnu::format(printf, 3, 4)]] void driLog(const char* sourceFile, int line, const char* format, ...);

/// Keeps a line in memory, to tell what led up to a failed assertion.
[[gnu::format(printf, 3, 0)]] void logHistory(const char* sourceFile, int line, const char* format, va_list arguments);
void logHistory(const char* sourceFile, int line, const QString& text);
/// The latest lines, oldest first.
QStringList getLogHistory();

/// Where the logs and the low-level settings lie. It depends on no setting, so it is known from the first moment.
QString logFolder();

} // namespace VqTolm
