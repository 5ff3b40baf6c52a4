/*
 * Distributes announced errors: a one-shot goes to the SCPI queue and the history, a lasting one
 * to the active list until clear() moves it to the history. Reports for the platform are only
 * collected here, and the owner fetches them with takeReports(). GUI events name positions in the
 * two lists, so they have to be posted in step with the changes to the lists.
 */
#include "CErrorLog.h"

#include "BuiltInErrors.h"

#include <anchor/TAVAnchorInterface.h>
#include <pirrel/CPirrelEvent.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace VqTolm {

namespace {

// Backup and file together can hold more than this: with 200 and 150 records, the constructor
// drops the oldest 150.
constexpr std::size_t maxHistoryEntries = 200;

TAVPlatformInterface* platformOf(TAVAnchorInterface* anchor)
{
    return anchor ? anchor->getPlatform() : nullptr;
}

TAVPlatformInterface* installedPlatform()
{
    return platformOf(TAVUtility::getAnchorInterface());
}

void fillDeviceText(SErrorEntry& entry, TAVPlatformInterface* platform)
{
    // A text that is there already stays, so a later call, once a platform exists, fills only what
    // was left empty.
    if (!platform || !entry.devDep.isEmpty())
        return;
    std::string text;
    platform->getDeviceText(text, entry.scpiErrNo);
    entry.devDep = QString::fromLatin1(text.c_str());
}

// Runs when an error comes and again when a lasting one goes, so a cleared error stands in the
// history with the time of its clearing.
void stamp(SErrorEntry& entry)
{
    entry.time = ErrorTime::now();
    fillDeviceText(entry, installedPlatform());
}

const char* levelWord(int level)
{
    switch (level) {
    case CPirrel::LevelError: return "Err";
    case CPirrel::LevelWarning: return "Wrn";
    case CPirrel::LevelInfo: return "Info";
    default: return "Crit";
    }
}

} // namespace

QObject* errorReceiverOf(TAVAnchorInterface* anchor)
{
    TAVGuiModuleInterface* gui = anchor ? anchor->getGuiModule() : nullptr;
    return gui ? gui->getErrorReceiver() : nullptr;
}

// Members are initialized in the order of their declaration, so m_file must stay declared before
// m_history, which m_file.open() fills.
CErrorLog::CErrorLog(InfoTexts& infoTexts)
    : m_infoTexts(infoTexts), m_file(TAVProperties::getAppRwPath()), m_history(m_file.open())
{
    while (m_history.size() > maxHistoryEntries)
        m_history.pop_front();
}

void CErrorLog::defineDeviceTexts()
{
    // Without an installed platform nothing is defined, and the call has to be repeated once there
    // is one.
    if (TAVPlatformInterface* platform = installedPlatform()) {
        for (const auto& [scpiErrNo, text] : deviceTexts)
            platform->defineDeviceText(scpiErrNo, scpiErrNo, text);
    }
}

void CErrorLog::announce(SErrorEntry entry)
{
    // Comes first, because the copies for the queue, the lists and the report take over this time
    // and device text.
    stamp(entry);
    // Reporting marks the entry as announced before it is copied into a list, so that setAnchor()
    // does not report it again.
    if (!entry.has(SErrorEntry::ScpiOnly))
        reportToScpi(entry);
    if (entry.has(SErrorEntry::Lasting)) {
        m_active.push_back(entry);
        m_file.write(entry);
        showInGui(entry, m_active.size() - 1);
    } else {
        m_queue.add(entry);
        addToHistory(std::move(entry));
    }
}

void CErrorLog::clear(int code, int path)
{
    const auto found = std::find_if(m_active.begin(), m_active.end(),
                                    [&](const SErrorEntry& entry) { return entry.code == code && entry.path == path; });
    // After another initialize() the active list is empty while the registry still counts the
    // error as applied, so there may be nothing to clear.
    if (found == m_active.end())
        return;
    // Must be worked out before erase() invalidates the iterator; the GUI needs the old position.
    const auto index = static_cast<std::size_t>(found - m_active.begin());
    SErrorEntry entry = std::move(*found);
    m_active.erase(found);
    removeFromGui(index, false);
    // Lasting stays set while StillOn goes: this pair tells reportToScpi() that the error is over.
    entry.userValue &= ~(SErrorEntry::StillOn | SErrorEntry::StillOnForGui);
    stamp(entry);
    addToHistory(std::move(entry));
}

// Drops the errors without moving them to the history, unlike clear().
void CErrorLog::clearActiveList()
{
    // The position is 0 each time, because the remaining entries move up: three entries give three
    // events for position 0.
    for (; !m_active.empty(); m_active.pop_front())
        removeFromGui(0, false);
}

void CErrorLog::clearHistory()
{
    for (; !m_history.empty(); m_history.pop_front())
        removeFromGui(0, true);
    m_file.truncate();
}

QString CErrorLog::scpiList(bool active) const
{
    QStringList texts;
    for (const SErrorEntry& entry : active ? m_active : m_history) {
        if (m_passInfo || entry.scpiErrNo != scpiInfo)
            texts += entry.scpiText();
    }
    // A list that holds nothing but suppressed informations gives the same answer as an empty one.
    return texts.isEmpty() ? scpiNoErrorText : texts.join(active ? ", " : "\r\n, ");
}

// May be called repeatedly: entries already announced are not reported again, but a GUI is sent
// both lists anew.
void CErrorLog::setAnchor(TAVAnchorInterface* anchor)
{
    // Has to precede the loops, since showInGui() posts to m_anchor.
    m_anchor = anchor;
    TAVPlatformInterface* platform = platformOf(anchor);
    for (SErrorEntry& entry : m_queue.entries())
        fillDeviceText(entry, platform);
    for (std::size_t index = 0; index < m_history.size(); ++index) {
        showHistoryEntry(index);
        fillDeviceText(m_history[index], platform);
        reportToScpi(m_history[index]);
    }
    for (std::size_t index = 0; index < m_active.size(); ++index) {
        fillDeviceText(m_active[index], platform);
        reportToScpi(m_active[index]);
        showInGui(m_active[index], index);
    }
}

void CErrorLog::addToHistory(SErrorEntry entry)
{
    // A repeat of the newest entry is not stored, nor written here; the GUI gets it under
    // repeatIndex instead of a position.
    if (!m_history.empty() && entry.repeats(m_history.back())) {
        showInGui(entry, CPirrelEvent::repeatIndex);
        return;
    }
    // At 200 entries the oldest makes room first, so the new one is shown at position 199.
    if (m_history.size() >= maxHistoryEntries) {
        removeFromGui(0, true);
        m_history.pop_front();
    }
    // A lasting error went into the file when it was set.
    if (!entry.has(SErrorEntry::Lasting))
        m_file.write(entry);
    m_history.push_back(std::move(entry));
    showHistoryEntry(m_history.size() - 1);
}

void CErrorLog::reportToScpi(SErrorEntry& entry)
{
    TAVPlatformInterface* platform = installedPlatform();
    const bool isOver = entry.has(SErrorEntry::Lasting) && !entry.has(SErrorEntry::StillOn);
    // Without a platform the entry stays unannounced, so that setAnchor() can still report it.
    // Entries read from the file are left out.
    if (!platform || entry.announced || entry.has(SErrorEntry::FromFile) || isOver)
        return;
    entry.announced = true;
    // An information goes to one place only: to the platform when informations are passed on,
    // otherwise to the texts that getNextInfoText() hands out.
    if (m_passInfo || entry.scpiErrNo != scpiInfo)
        m_reports.push_back({platform, entry.scpiErrNo, entry.message().toLatin1()});
    else
        m_infoTexts.add(entry.devDep + ';' + entry.message());
}

void CErrorLog::showHistoryEntry(std::size_t index)
{
    // The mark goes as soon as there is a GUI module, even one that names no receiver.
    if (showInGui(m_history[index], index))
        m_history[index].userValue &= ~SErrorEntry::NotShown;
}

bool CErrorLog::showInGui(const SErrorEntry& entry, std::size_t index) const
{
    if (QObject* receiver = errorReceiverOf(m_anchor)) {
        auto event = std::make_unique<CPirrelEvent>(CPirrelEvent::showEntry, static_cast<std::int32_t>(index));
        event->code = entry.code;
        event->scpiErrNo = entry.scpiErrNo;
        event->userValue = static_cast<std::int32_t>(entry.userValue);
        event->timeText = entry.time.toText();
        event->levelWord = levelWord(entry.level);
        event->pathLetter = CPirrel::pathToString(static_cast<TavPath>(entry.path), "*");
        // The dash appears only between two non-empty parts: "Cannot open file" and "a.txt" give
        // "Cannot open file - a.txt".
        event->text = entry.text + (entry.text.isEmpty() || entry.param.isEmpty() ? "" : " - ") + entry.param;
        event->devDep = entry.devDep;
        event->helpText = entry.helpText;
        // postEvent() takes ownership of the event, hence the release().
        QCoreApplication::postEvent(receiver, event.release());
    }
    return m_anchor && m_anchor->getGuiModule();
}

void CErrorLog::removeFromGui(std::size_t index, bool inHistory) const
{
    if (QObject* receiver = errorReceiverOf(m_anchor)) {
        auto event = std::make_unique<CPirrelEvent>(CPirrelEvent::removeEntry, static_cast<std::int32_t>(index));
        // Tells the receiver which of the two lists the position refers to.
        event->inHistory = inHistory;
        QCoreApplication::postEvent(receiver, event.release());
    }
}

} // namespace VqTolm
