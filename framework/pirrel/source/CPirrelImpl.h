/*
 * Joins the state that outlives a log, such as registry, pending changes and info texts, with the
 * log itself, which initialize() makes and replaces. Lasting errors are recorded first and take
 * effect with flush(), whereas signals are announced at once unless a batch is open. The public
 * operations do their own locking where they need it; the private ones expect the lock to be held.
 */
#pragma once

#include "CErrorLog.h"

#include <atomic>
#include <bitset>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace VqTolm {

/// The registry of errors, their pending and applied states, and the lock around these and the log.
class CPirrelImpl
{
public:
    CPirrelImpl();
    ~CPirrelImpl();

    void registerErrors(const CPirrel::SErrorDefinition* table, bool unlessKnown);
    bool isRegistered(int code);
    QString getErrorText(int code);

    void set(int code, int path, const QString& text);
    void unset(int code, int path);
    void flush(bool flushEachRecord);
    bool getErrorState(int code);
    void invalidateCache();
    void signal(int code, int path, const QString& text);
    void signalScpiError(int scpiErrNo, const QString& text, const QString& param);
    void openQueue();
    void closeQueue();
    void setAbsorbError(int code, bool on);
    void setAbsorbErrors(bool on);

    void initialize();
    QString getErrorGlobalNext();
    QString getErrorListForScpi(bool active);
    QString getNextInfoText();
    void destroyAllAnnouncements();
    void postGuiMessage(int code, const QString& text);
    bool registerDeviceDependentErrors();
    void setPassInfoToScpi(bool pass);
    void setTavAnchorInterface(TAVAnchorInterface* anchor);

private:
    friend class PirrelTestSaver;

    using Lock = std::unique_lock<std::recursive_mutex>;

    // Keeps what has been applied next to the definition, so that a flush passes on only
    // differences.
    struct RegisteredError
    {
        ErrorDefinition definition;
        std::bitset<TavPathNone + 1> appliedOn; ///< By path.
    };

    struct PendingChange
    {
        int code;
        int path;
        bool on;
        // Empty for an unset(), which announces no text.
        QByteArray text;
    };

    // A signal() call kept as it came, apart from the corrected path, until the outermost
    // closeQueue().
    struct DeferredSignal
    {
        int code;
        int path;
        QString text;
    };

    bool absorbs(int code) const;
    /// Reports a code that is not registered, and gives null for it.
    const ErrorDefinition* lookUp(int code);
    PendingChange* findPending(int code, int path);
    void recordChange(PendingChange change);
    void apply(const PendingChange& change);
    /// Ends every operation that may have announced something.
    void unlockAndReport(Lock& lock);

    // Recursive, because initialize() and setAbsorbErrors() call other locking methods while they
    // hold it.
    std::recursive_mutex m_mutex;
    std::map<int, RegisteredError> m_registry;
    std::vector<PendingChange> m_pending;
    std::vector<DeferredSignal> m_deferredSignals;
    std::set<int> m_absorbedCodes;
    // Must stay declared before m_log, which keeps a reference to it and so has to be destroyed
    // first.
    InfoTexts m_infoTexts;
    std::unique_ptr<CErrorLog> m_log;
    int m_batchDepth = 0;
    bool m_flushDeferred = false;
    // Separate from m_absorbedCodes, so switching it off leaves singly absorbed codes absorbed.
    bool m_absorbAll = false;
    bool m_hasBuiltInErrors = false;
    // Atomic, because postGuiMessage() reads it without the lock.
    std::atomic<TAVAnchorInterface*> m_anchor{nullptr};
};

} // namespace VqTolm
