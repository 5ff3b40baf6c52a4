#pragma once

#include "CErrorLogFile.h"
#include "CScpiErrorQueue.h"
#include "InfoTexts.h"

#include <deque>
#include <utility>
#include <vector>

class QObject;

namespace VqTolm {

class TAVAnchorInterface;
class TAVPlatformInterface;

/// The object that the anchor's GUI wants error events posted to; null when there is none.
QObject* errorReceiverOf(TAVAnchorInterface* anchor);

/// Takes every announced error to the SCPI queue, the lists, the log file, the GUI and the remote-control platform.
/// Its owner does the locking.
class CErrorLog
{
public:
    /// An error that the platform is still to be told of.
    struct Report
    {
        TAVPlatformInterface* platform;
        std::int32_t scpiErrNo;
        QByteArray message;
    };

    /// Notes the start in the file and reads back the history.
    explicit CErrorLog(InfoTexts& infoTexts);

    static void defineDeviceTexts();

    void announce(SErrorEntry entry);
    /// Moves a lasting error from the active list to the history.
    void clear(int code, int path);
    void clearActiveList();
    /// Truncates the log file, too.
    void clearHistory();

    /// The platform may call back into the error manager, so the owner delivers these once it has unlocked.
    std::vector<Report> takeReports() { return std::exchange(m_reports, {}); }

    QString takeNextScpiText() { return m_queue.takeNextText(); }
    QString scpiList(bool active) const;

    void setAnchor(TAVAnchorInterface* anchor);
    void setPassInfoToScpi(bool pass) { m_passInfo = pass; }
    void setFlushEachRecord(bool flush) { m_file.setFlushEachRecord(flush); }

private:
    void addToHistory(SErrorEntry entry);
    void reportToScpi(SErrorEntry& entry);
    void showHistoryEntry(std::size_t index);
    /// Whether there is a GUI at all.
    bool showInGui(const SErrorEntry& entry, std::size_t index) const;
    void removeFromGui(std::size_t index, bool inHistory) const;

    InfoTexts& m_infoTexts;
    bool m_passInfo = false;
    CScpiErrorQueue m_queue;
    CErrorLogFile m_file;
    TAVAnchorInterface* m_anchor = nullptr; ///< For the GUI. Reports go to the anchor of TAVUtility.
    std::deque<SErrorEntry> m_history;
    std::deque<SErrorEntry> m_active;
    std::vector<Report> m_reports;
};

} // namespace VqTolm
