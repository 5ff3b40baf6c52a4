#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace VqTolm {

class CPirrelImpl;
class TAVAnchorInterface;

/// The signal path of the instrument that an error belongs to.
enum TavPath : int { TavPathA, TavPathB, TavPathC, TavPathD, TavPathE, TavPathF, TavPathG, TavPathH, TavPathNone };

/// The process-wide error manager, reached through Pirrel(). Any thread may call it.
///
/// Until initialize() it only keeps the definitions and the pending changes: nothing is applied, queued or logged.
class CPirrel
{
public:
    enum Level : std::int32_t { LevelCritical, LevelError, LevelWarning, LevelInfo };

    /// A row of an error table. A table ends with a row whose code is negative. Null texts count as empty.
    struct SErrorDefinition
    {
        std::int32_t code;
        std::int32_t level;
        std::int32_t scpiErrNo; ///< 80 marks a warning, 90 an information.
        std::int32_t flag;      ///< For the owner of the table; not acted on.
        const char* text;
        const char* helpText = "";
        const char* extraText = ""; ///< With "chatty" in it, the caller's text replaces `text`.
    };

    static CPirrel& getInstance();
    /// No other thread may be using the manager. The next getInstance() builds a fresh one.
    static void deleteInstance();

    CPirrel(const CPirrel&) = delete;
    CPirrel& operator=(const CPirrel&) = delete;

    /// Reads to the table's end row, whatever `count` says. The first definition of a code wins.
    void registerErrors(const SErrorDefinition* table, int count) const;
    /// As registerErrors(), unless the table's first code is known already. For a module that registers at each of its
    /// starts: the manager may have outlived an earlier start, or have been made anew since.
    void registerErrorsOnce(const SErrorDefinition* table, int count) const;
    bool errorAlreadyRegistered(int code, int) const;
    QString getErrorText(int code) const;

    // Lasting errors. A change stays pending until flush().
    void set(int code) const;
    void set(int code, const QString& text) const;
    void set(int code, const char* text) const;
    void set(int code, int path) const;
    void set(int code, int path, const QString& text) const;
    void set(bool on, int code, int path) const;
    void set(bool on, int code, int path, const QString& text) const;
    void unset(int code) const;
    void unset(int code, int path) const;
    void flush() const;
    /// Like flush(), without flushing the log file after each record.
    void flushWithoutFileFlush() const;
    /// The pending change of the code on no particular path, not its applied state.
    bool getErrorState(int code) const;
    /// Forgets which errors have been applied, so that they are announced again.
    void invalidateCache() const;
    /// Has no effect.
    void updateDbErrState() const;

    // One-shot errors.
    void signal(int code) const;
    void signal(int code, const QString& text) const;
    void signal(int code, const char* text) const;
    void signal(int code, int path) const;
    void signal(int code, int path, const QString& text) const;
    void signalScpiError(int scpiErrNo, const char* text, const char* param) const;

    /// Signals and flushes wait for the matching closeQueue(). Batches nest.
    void openQueue() const;
    void closeQueue() const;

    void setAbsorbError(int code, bool on) const;
    /// Switching on also discards the pending changes, the active errors, the history and the log file.
    void setAbsorbErrors(bool on) const;

    /// From now on texts name their path. There is no way back.
    void setMultiPath() const;
    /// "(A)" to "(H)" or "(*)"; empty unless multi-path.
    static QString getScpiPathPrefix(TavPath path);
    /// "A" to "H", or `text` for any other path; empty unless multi-path.
    static const char* pathToString(TavPath path, const char* text);

    /// Starts the SCPI queue, the error lists and the log file afresh. The history is read back from the file.
    void initialize() const;
    /// Takes the oldest entry out of the SCPI queue.
    QString getErrorGlobalNext() const;
    /// The active errors or the history.
    QString getErrorListForScpi(bool active) const;
    /// Takes the oldest info text.
    QString getNextInfoText() const;
    /// Clears the history and the log file.
    void destroyAllAnnouncements() const;
    /// Shows a text in the GUI; for negative codes only.
    void postGuiMessage(int code, const QString& text);
    /// False before initialize().
    bool registerDeviceDependentErrors() const;
    void setPassInfoToScpi(bool pass) const;
    /// Names the anchor whose GUI module is sent the events, and shows it what has been announced so far.
    void setTavAnchorInterface(TAVAnchorInterface* anchor) const;

private:
    friend class PirrelTestSaver;

    CPirrel();
    ~CPirrel();

    static std::mutex& instanceMutex();

    static CPirrel* s_Instance;
    static CPirrelImpl* s_Impl;
    static std::atomic<bool> s_bMultiPath;
};

CPirrel& Pirrel();

} // namespace VqTolm
