#include "window/DebugWindow.h"

#include "core/Settings.h"
#include "window/TimeTable.h"
#include "window/Widgets.h"
#include "window/sourceFileList.h"

#include <QDialog>
#include <QMenu>

namespace VqTolm {

namespace {

constexpr const char* sourcesKey = "LeakAnalysisSources";
constexpr int analysisClass = 1;
constexpr int query = -1;

enum AnalyzerEntry : int {
    TrackMemory = 4096,
    TrackTime = 4097,
    DumpResults = 4098,
    EnableTools = 4099,
    DuringStartup = 4100,
    ClearResults = 4101,
    SelectSources = 4102,
};

} // namespace

void DebugWindow::analyzing()
{
    const bool toolsOn = analyzingToolsEnabled(query) == 1;
    QMenu menu;
    menu.setFont(m_interfaceFont);
    addSwitch(menu, "Tracking Memory Leaks", TrackMemory, toolsOn && getMemTrackState());
    addSwitch(menu, "Tracking Method Execution", TrackTime, toolsOn && getTimeTrackState());
    menu.addSeparator();
    addEntry(menu, "Dump Results...", DumpResults);
    addEntry(menu, "Select Sources...", SelectSources);
    addEntry(menu, "Clear Results...", ClearResults);
    menu.addSeparator();
    addSwitch(menu, "Enable Analysis Tools", EnableTools, toolsOn);
    addSwitch(menu, "Analysis During Startup", DuringStartup, toolsOn && analyzingToolsOnStartup(query) == 1);
    for (QAction* action : menu.actions())
        action->setEnabled(toolsOn || action->data().toInt() == EnableTools);
    analyzerAction(chooseEntry(menu, menuPosition()));
}

void DebugWindow::analyzerAction(int number)
{
    switch (number) {
    case TrackMemory: memTrackingEnabled(!getMemTrackState()); break;
    case TrackTime: timeTrackingEnabled(!getTimeTrackState()); break;
    case DumpResults: dumpResults(); break;
    case EnableTools:
        analyzingToolsEnabled(analyzingToolsEnabled(query) != 1);
        announceRestart();
        break;
    case DuringStartup:
        analyzingToolsOnStartup(analyzingToolsOnStartup(query) != 1);
        announceRestart();
        break;
    case ClearResults:
        if (getMemTrackState())
            clearLeakInfo();
        if (getTimeTrackState())
            clearTimesInfo();
        break;
    case SelectSources: selectSources(); break;
    default: break;
    }
}

void DebugWindow::dumpResults()
{
    const QByteArray sources = TraceSettings::text(sourcesKey).toLatin1();
    if (getMemTrackState())
        dumpLeaks(sources);
    if (getTimeTrackState()) {
        const bool allMethods = std::exchange(m_sourcesJustSelected, false) || !m_timeTable;
        m_timeTableSelection = allMethods ? QString() : m_timeTable->collectSelectedMethods();
        dumpTimes(sources, m_timeTableSelection.toLatin1());
    }
}

void DebugWindow::selectSources()
{
    QDialog dialog(this);
    dialog.setWindowTitle("Selected source files");
    auto* list = new sourceFileList(TraceSettings::text(sourcesKey), &dialog);
    list->setGeometry(10, 10, 390, 170);
    addCancelAndOk(dialog);
    getInstruemntationInformations(list);
    if (dialog.exec() == QDialog::Accepted) {
        TraceSettings::setText(sourcesKey, list->tickedFiles());
        m_sourcesJustSelected = true;
    }
}

void DebugWindow::analysisMessage(const char* sourceFile, int line, const char* text)
{
    const QString message = QString("<#Fennox#>  %1(%2): %3").arg(sourceFile, QString::number(line), text).remove('\n');
    Debug::println(Debug::fennoxModule, analysisClass, message);
}

void DebugWindow::beginTimeReport(int entryCount, std::int64_t cycles, std::int64_t errorCycles, std::int64_t calls,
                                  std::int64_t, std::int64_t)
{
    if (!m_timeTable && entryCount > 0) {
        m_timeTable = std::make_unique<TimeTable>();
        m_timeTable->setWindowTitle(windowTitle() + " code analysis");
        m_timeTable->setFont(m_outputFont);
    }
    if (m_timeTable)
        m_timeTable->prepareTimeModel(entryCount, {calls, cycles, errorCycles});
}

void DebugWindow::addTimeReportEntry(int row, const char* method, unsigned int threadId, int calls, std::int64_t,
                                     std::int64_t cycles, std::int64_t errorCycles)
{
    if (!m_timeTable)
        return;
    const bool selected = m_timeTableSelection.isEmpty() || m_timeTableSelection.contains(method);
    m_timeTable->setTimeRow(row, selected, method, threadId, {calls, cycles, errorCycles});
    m_timeTable->showAbove(*this);
}

void DebugWindow::endTimeReport()
{
    if (m_timeTable)
        m_timeTable->finishReport();
}

} // namespace VqTolm
