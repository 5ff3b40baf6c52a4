#include "window/TimeTable.h"

#include "core/Settings.h"
#include "window/CheckBoxDelegate.h"
#include "window/Widgets.h"

#include <QHeaderView>

namespace VqTolm {

namespace {

double quotient(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

} // namespace

TimeTable::TimeTable() : m_model(new QStandardItemModel(this))
{
    const QChar micro(0x03BC);
    m_model->setHorizontalHeaderLabels({"", tr("method name"), tr("calls"), tr("% time"),
                                        tr("#s needed").replace('#', micro), tr("#s overhead").replace('#', micro),
                                        tr("thread ID"), tr("% CPU")});
    setAttribute(Qt::WA_QuitOnClose, false);
    setModel(m_model);
    setSortingEnabled(true);
    setItemDelegate(new CheckBoxDelegate(this));
}

void TimeTable::prepareTimeModel(int count, const Times& sums)
{
    m_cyclesPerMicrosecond = TraceSettings::processorClock() * 1e-6;
    m_sums = sums;
    m_model->setRowCount(0);
    m_model->setRowCount(count);
}

void TimeTable::setTimeRow(int row, bool selected, const QString& method, unsigned int threadId, const Times& times)
{
    const auto microsecondsPerCall = [this](std::int64_t cycles, std::int64_t calls) {
        return quotient(quotient(static_cast<double>(cycles), static_cast<double>(calls)), m_cyclesPerMicrosecond);
    };
    double percent = 0;
    double overhead = 0;
    double factor = 0;
    if (times.calls > 0) {
        percent = quotient(static_cast<double>(times.cycles), static_cast<double>(m_sums.cycles)) * 100;
        overhead = microsecondsPerCall(times.errorCycles, times.calls);
        // Measuring always takes the same work, so a thread whose measurements took longer had less of the processor.
        const double usualOverhead = microsecondsPerCall(m_sums.errorCycles, m_sums.calls);
        factor = overhead == 0 || usualOverhead == 0 ? 1 : usualOverhead / overhead;
    }
    const double needed = microsecondsPerCall(times.cycles, times.calls) * factor;

    int column = 0;
    for (const QVariant& value : QVariantList{selected, method, static_cast<int>(times.calls), percent, needed,
                                              overhead, threadId, factor * 100})
        m_model->setData(m_model->index(row, column++), value);
}

void TimeTable::showAbove(const QWidget& traceWindow)
{
    if (!isVisible()) {
        const QSize screen = availableScreenSize();
        const QMargins frame = TraceSettings::windowFrame();
        const QRect leftHalf(frame.left(), frame.top(), screen.width() / 2 - frame.right() - frame.left(),
                             screen.height() - 2 * frame.top() - frame.bottom() - traceWindow.height());
        setGeometry(storedGeometry(geometryKey).value_or(leftHalf));
        show();
    }
    raise();
}

void TimeTable::finishReport()
{
    resizeColumnsToContents();
    if (std::exchange(m_firstReport, false))
        sortByColumn(PercentTime, Qt::DescendingOrder);
    else
        sortByColumn(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
}

QString TimeTable::collectSelectedMethods() const
{
    QStringList methods;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, Selected).data().toBool())
            methods << m_model->index(row, Method).data().toString();
    }
    return selectionText(methods, m_model->rowCount());
}

} // namespace VqTolm
