/*
 * Keeps the error definitions and the state of the errors under one lock. A lasting error goes
 * from set() or unset() into m_pending, and flush() has apply() pass real changes on to the log; a
 * one-shot goes from signal() to the log, or waits in m_deferredSignals while a batch is open. The
 * log exists from initialize() on. Reports that the log has collected are delivered by
 * unlockAndReport(), after the lock has been released.
 */
#include "CPirrelImpl.h"

#include "BuiltInErrors.h"

#include <anchor/TAVAnchorServices.h>
#include <fennox/Debug.h>
#include <pirrel/CPirrelEvent.h>

#include <QCoreApplication>

namespace VqTolm {

namespace {

void traceCode(const char* text, int code)
{
    constexpr int level = 0;
    constexpr int messageClass = 0;
    if (Debug::isActive(Debug::utilitiesModule, level, messageClass))
        Debug::println(Debug::utilitiesModule, messageClass, text + QString::number(code), level, 0, nullptr, -1);
}

// TavPathNone counts as a path and owns the last bit of appliedOn. This check keeps apply() from
// indexing outside that bitset.
bool isPath(int path)
{
    return path >= TavPathA && path <= TavPathNone;
}

} // namespace

CPirrelImpl::CPirrelImpl()
{
    Debug::initDebug();
}

CPirrelImpl::~CPirrelImpl()
{
    Debug::exitDebug();
}

void CPirrelImpl::registerErrors(const CPirrel::SErrorDefinition* table, bool unlessKnown)
{
    const Lock lock(m_mutex);
    // Only the first code is checked: if it is known, the whole table is skipped.
    if (unlessKnown && table && table->code >= 0 && m_registry.count(table->code) != 0)
        return;
    for (const auto* row = table; row && row->code >= 0; ++row) {
        // The texts are copied into QStrings, so the table need not outlive the call. A null table
        // ends the loop at once.
        const ErrorDefinition definition{row->code,
                                         row->level,
                                         row->scpiErrNo,
                                         row->flag,
                                         QString::fromLatin1(row->text),
                                         QString::fromLatin1(row->helpText),
                                         QString::fromLatin1(row->extraText)};
        // emplace() leaves an existing definition untouched; the duplicate is merely traced.
        if (!m_registry.emplace(row->code, RegisteredError{definition, {}}).second)
            traceCode("Duplicate error code ", row->code);
    }
}

bool CPirrelImpl::isRegistered(int code)
{
    const Lock lock(m_mutex);
    return m_registry.count(code) != 0;
}

QString CPirrelImpl::getErrorText(int code)
{
    const Lock lock(m_mutex);
    const auto found = m_registry.find(code);
    // An unregistered code gives a null string and is not reported, unlike in lookUp().
    return found == m_registry.end() ? QString() : found->second.definition.text;
}

void CPirrelImpl::set(int code, int path, const QString& text)
{
    Lock lock(m_mutex);
    // Absorption is checked first, so that an absorbed code is not reported as unknown.
    if (!absorbs(code) && lookUp(code))
        recordChange({code, path, true, text.toLatin1()});
    unlockAndReport(lock);
}

void CPirrelImpl::unset(int code, int path)
{
    Lock lock(m_mutex);
    // A code absorbed singly can still be unset, so an error that was set before its absorption
    // can be cleared.
    if (!m_absorbAll && lookUp(code))
        recordChange({code, path, false, {}});
    unlockAndReport(lock);
}

void CPirrelImpl::flush(bool flushEachRecord)
{
    Lock lock(m_mutex);
    // A flush within a batch is only remembered. closeQueue() makes up for it with flush(true),
    // whatever was asked for here.
    if (m_batchDepth > 0) {
        m_flushDeferred = true;
        return;
    }
    // Without a log the changes stay pending, and the first flush after initialize() applies them.
    if (!m_log)
        return;
    m_log->setFlushEachRecord(flushEachRecord);
    for (const PendingChange& change : std::exchange(m_pending, {}))
        apply(change);
    // Back to the default, so that records of later signals reach the file at once.
    m_log->setFlushEachRecord(true);
    unlockAndReport(lock);
}

bool CPirrelImpl::getErrorState(int code)
{
    const Lock lock(m_mutex);
    const PendingChange* change = findPending(code, TavPathNone);
    return change && change->on;
}

// After this, a set() of an error that is on announces it again, while an unset() does nothing,
// since apply() finds the bit off already.
void CPirrelImpl::invalidateCache()
{
    const Lock lock(m_mutex);
    for (auto& [code, error] : m_registry)
        error.appliedOn.reset();
}

void CPirrelImpl::signal(int code, int path, const QString& text)
{
    Lock lock(m_mutex);
    if (absorbs(code))
        return;
    // A path out of range becomes TavPathNone here, whereas recordChange() drops such a change.
    if (!isPath(path))
        path = TavPathNone;
    // A deferred signal is not looked up yet. closeQueue() sends it through here again, and
    // absorption and registry count as they are then.
    if (m_batchDepth > 0)
        m_deferredSignals.push_back({code, path, text});
    else if (const ErrorDefinition* definition = lookUp(code); definition && m_log)
        m_log->announce(SErrorEntry::oneShot(*definition, path, text));
    unlockAndReport(lock);
}

void CPirrelImpl::signalScpiError(int scpiErrNo, const QString& text, const QString& param)
{
    const Lock lock(m_mutex);
    if (m_absorbAll || !m_log)
        return;
    const ErrorDefinition definition{internalErrorCode, CPirrel::LevelError, scpiErrNo, 0, text, {}, {}};
    SErrorEntry entry = SErrorEntry::oneShot(definition, TavPathNone, param);
    // With this flag announce() collects no platform report, so a plain lock does instead of
    // unlockAndReport().
    entry.userValue |= SErrorEntry::ScpiOnly;
    m_log->announce(std::move(entry));
}

void CPirrelImpl::openQueue()
{
    const Lock lock(m_mutex);
    ++m_batchDepth;
}

void CPirrelImpl::closeQueue()
{
    Lock lock(m_mutex);
    // Only the outermost close goes on: at depth 2 the first call leaves 1 and returns.
    if (--m_batchDepth != 0)
        return;
    const std::vector<DeferredSignal> deferredSignals = std::exchange(m_deferredSignals, {});
    const bool flushDeferred = std::exchange(m_flushDeferred, false);
    // Released before the replay, because the mutex is recursive: held here, it would still be
    // held when signal() and flush() report to the platform.
    lock.unlock();

    // Signals go out in the order they came, and the flush follows them even if it was requested
    // earlier.
    for (const DeferredSignal& deferred : deferredSignals)
        signal(deferred.code, deferred.path, deferred.text);
    if (flushDeferred)
        flush(true);
}

// Affects later calls only: a change that is already pending is still applied.
void CPirrelImpl::setAbsorbError(int code, bool on)
{
    const Lock lock(m_mutex);
    if (on)
        m_absorbedCodes.insert(code);
    else
        m_absorbedCodes.erase(code);
}

void CPirrelImpl::setAbsorbErrors(bool on)
{
    const Lock lock(m_mutex);
    m_absorbAll = on;
    if (!on)
        return;
    m_pending.clear();
    // Belongs with clearing the active list: with its bit still on, an error set again would count
    // as applied and not be announced.
    invalidateCache();
    if (m_log) {
        m_log->clearActiveList();
        m_log->clearHistory();
    }
}

void CPirrelImpl::initialize()
{
    const Lock lock(m_mutex);
    // Done once, since registering the table again would trace each row as a duplicate.
    if (!std::exchange(m_hasBuiltInErrors, true))
        registerErrors(builtInErrors, false);
    // The old log closes the file before the new one reads it.
    m_log.reset();
    // The new log has no anchor and does not pass on informations, so both settings have to be
    // made after this call. The info texts live outside the log and survive.
    m_log = std::make_unique<CErrorLog>(m_infoTexts);
    CErrorLog::defineDeviceTexts();
}

QString CPirrelImpl::getErrorGlobalNext()
{
    const Lock lock(m_mutex);
    return m_log ? m_log->takeNextScpiText() : scpiNoErrorText;
}

QString CPirrelImpl::getErrorListForScpi(bool active)
{
    const Lock lock(m_mutex);
    return m_log ? m_log->scpiList(active) : scpiNoErrorText;
}

QString CPirrelImpl::getNextInfoText()
{
    const Lock lock(m_mutex);
    return m_infoTexts.takeNextText();
}

void CPirrelImpl::destroyAllAnnouncements()
{
    const Lock lock(m_mutex);
    if (m_log)
        m_log->clearHistory();
}

void CPirrelImpl::postGuiMessage(int code, const QString& text)
{
    // Needs neither lock nor log: the anchor is atomic, so messages can be posted before
    // initialize(), too.
    QObject* receiver = code < 0 ? errorReceiverOf(m_anchor) : nullptr;
    if (!receiver)
        return;
    auto event = std::make_unique<CPirrelEvent>(CPirrelEvent::showEntry, 0);
    event->code = code;
    event->text = text;
    QCoreApplication::postEvent(receiver, event.release());
}

bool CPirrelImpl::registerDeviceDependentErrors()
{
    const Lock lock(m_mutex);
    // Repeats the definitions for a platform that was installed after initialize().
    if (m_log)
        CErrorLog::defineDeviceTexts();
    return m_log != nullptr;
}

void CPirrelImpl::setPassInfoToScpi(bool pass)
{
    const Lock lock(m_mutex);
    if (m_log)
        m_log->setPassInfoToScpi(pass);
}

void CPirrelImpl::setTavAnchorInterface(TAVAnchorInterface* anchor)
{
    Lock lock(m_mutex);
    m_anchor = anchor;
    if (m_log)
        m_log->setAnchor(anchor);
    // The log may just have collected reports for entries that had no platform when they were
    // announced.
    unlockAndReport(lock);
}

bool CPirrelImpl::absorbs(int code) const
{
    return m_absorbAll || m_absorbedCodes.count(code) != 0;
}

const ErrorDefinition* CPirrelImpl::lookUp(int code)
{
    // A std::map does not move its elements, so the pointer stays valid while further codes are
    // registered.
    if (const auto found = m_registry.find(code); found != m_registry.end())
        return &found->second.definition;
    traceCode("Unknown error code ", code);
    if (m_log) {
        const ErrorDefinition unknown{code, CPirrel::LevelWarning, scpiNoError, 0, "(Unknown error code)", {}, {}};
        m_log->announce(SErrorEntry::oneShot(unknown, TavPathNone, {}));
    }
    return nullptr;
}

// There is at most one match, since recordChange() merges changes. The pointer holds only until
// m_pending changes.
CPirrelImpl::PendingChange* CPirrelImpl::findPending(int code, int path)
{
    for (PendingChange& change : m_pending) {
        if (change.code == code && change.path == path)
            return &change;
    }
    return nullptr;
}

// The first text of a change stays. The list is capped because, without a log, nothing ever empties it.
void CPirrelImpl::recordChange(PendingChange change)
{
    // A set() and an unset() before the same flush leave one change that is off. If the error was
    // not on, apply() finds nothing to do and neither is announced.
    if (PendingChange* earlier = findPending(change.code, change.path))
        earlier->on = change.on;
    else if (isPath(change.path) && m_pending.size() < m_registry.size())
        m_pending.push_back(std::move(change));
}

void CPirrelImpl::apply(const PendingChange& change)
{
    // Relies on set() and unset() having looked the code up before they recorded the change.
    RegisteredError& error = m_registry.at(change.code);
    // This is a bitset reference, not a bool: the assignment below changes the bit in the
    // registry.
    auto appliedOn = error.appliedOn[static_cast<std::size_t>(change.path)];
    if (appliedOn == change.on)
        return;
    appliedOn = change.on;
    if (change.on)
        m_log->announce(SErrorEntry::lasting(error.definition, change.path, QString::fromLatin1(change.text)));
    else
        m_log->clear(change.code, change.path);
}

void CPirrelImpl::unlockAndReport(Lock& lock)
{
    // Taken while locked into a local list, so errors announced during delivery cannot disturb the
    // loop. The caller must hold the mutex just once, or it stays locked during delivery.
    const auto reports = m_log ? m_log->takeReports() : std::vector<CErrorLog::Report>();
    lock.unlock();
    for (const CErrorLog::Report& report : reports)
        report.platform->reportError(report.scpiErrNo, report.message.constData());
}

} // namespace VqTolm
