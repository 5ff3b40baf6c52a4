#pragma once

#include <QStandardItemModel>
#include <QTableView>

#include <cstdint>

namespace VqTolm {

/// The window of the method-time report.
class TimeTable : public QTableView
{
    Q_OBJECT

public:
    static constexpr const char* geometryKey = "DebugAnalysisWindowGeometry";

    enum Column : int { Selected, Method, Calls, PercentTime, Needed, Overhead, ThreadId, PercentCpu };

    struct Times
    {
        std::int64_t calls = 0;
        std::int64_t cycles = 0;
        std::int64_t errorCycles = 0;
    };

    TimeTable();

    void prepareTimeModel(int count, const Times& sums);
    void setTimeRow(int row, bool selected, const QString& method, unsigned int threadId, const Times& times);
    /// Without a stored geometry it takes the left half of the screen above the trace window.
    void showAbove(const QWidget& traceWindow);
    void finishReport();

    /// As dumpTimes() takes them.
    QString collectSelectedMethods() const;

private:
    QStandardItemModel* m_model;
    Times m_sums;
    double m_cyclesPerMicrosecond = 1;
    bool m_firstReport = true;
};

} // namespace VqTolm
