/*
 * Builds announcement entries from registered errors and turns them into display and SCPI texts.
 * Both factories go through makeEntry, which leaves the time, devDep and the announced mark at
 * their defaults, so devDep has to be filled in before scpiText can show it.
 */
#include "SErrorEntry.h"

#include <platform/Clock.h>

#include <QDateTime>

#include <tuple>

namespace VqTolm {

namespace {

// The errors of this range have no text of their own.
constexpr int firstChattyCode = 40000;
constexpr int lastChattyCode = 49999;

QString shownTextOf(const ErrorDefinition& definition, const QString& param)
{
    const bool inChattyRange = definition.code >= firstChattyCode && definition.code <= lastChattyCode;
    if (inChattyRange || definition.extraText.contains("chatty"))
        return param;
    // The text "Conflict" with the parameter "a" becomes "Conflict, a".
    return param.isEmpty() ? definition.text : definition.text + ", " + param;
}

SErrorEntry makeEntry(const ErrorDefinition& definition, int path, const QString& param, std::uint32_t bits)
{
    SErrorEntry entry;
    entry.code = definition.code;
    entry.path = path;
    entry.level = definition.level;
    entry.scpiErrNo = definition.scpiErrNo;
    // The path takes the low three bits, so it must lie in 0 to 7 unless it is TavPathNone, which
    // becomes a flag instead. A lasting error on path 2 gets 0x58 | 2 = 0x5A.
    entry.userValue = bits | (path == TavPathNone ? SErrorEntry::NoPath : static_cast<std::uint32_t>(path));
    entry.text = definition.text;
    entry.param = param;
    entry.shownText = shownTextOf(definition, param);
    entry.helpText = definition.helpText;
    entry.extraText = definition.extraText;
    return entry;
}

} // namespace

QString withDoubledQuotes(QString text)
{
    return text.replace('"', "\"\"");
}

ErrorTime ErrorTime::now()
{
    const auto sinceEpoch = Platform::clock()->timeOfDay().time_since_epoch();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(sinceEpoch / std::chrono::milliseconds(1));
    const QTime time = now.time();
    return {now.date().day(), now.date().month(), time.hour(), time.minute(), time.second(), time.msec()};
}

QString ErrorTime::toText() const
{
    // 7 March at 14:05:09 gives " 7. 3 /14:05:09 +000 ms"; day and month are padded with blanks.
    return QString::asprintf("%2d.%2d /%02d:%02d:%02d +%03d ms", day, month, hour, minute, second, millisecond);
}

SErrorEntry SErrorEntry::lasting(const ErrorDefinition& definition, int path, const QString& param)
{
    return makeEntry(definition, path, param, Lasting | StillOn | StillOnForGui);
}

SErrorEntry SErrorEntry::oneShot(const ErrorDefinition& definition, int path, const QString& param)
{
    return makeEntry(definition, path, param, NotShown);
}

bool SErrorEntry::repeats(const SErrorEntry& other) const
{
    // Time and userValue are left out, so a lasting and a one-shot entry of the same error count
    // as repeats.
    return std::tie(code, path, level, scpiErrNo, text, param) ==
           std::tie(other.code, other.path, other.level, other.scpiErrNo, other.text, other.param);
}

QString SErrorEntry::message() const
{
    return CPirrel::getScpiPathPrefix(static_cast<TavPath>(path)) + shownText;
}

QString SErrorEntry::scpiText() const
{
    const QString detail = has(ScpiOnly) ? param : message();
    // Number -221 with devDep "Settings conflict" and detail "Conflict, B" gives -221,"Settings
    // conflict;Conflict, B"; without a detail the semicolon is dropped too.
    const QString content = detail.isEmpty() ? devDep : devDep + ';' + withDoubledQuotes(detail);
    return QString::number(scpiErrNo) + ",\"" + content + '"';
}

} // namespace VqTolm
