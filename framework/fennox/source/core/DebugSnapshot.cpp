#include <fennox/DebugSnapshot.h>

#include "core/AnalyzerState.h"
#include "core/LogHistory.h"
#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/WindowBridge.h"

#include <common/SavedFile.h>
#include <fennox/Log.h>

#include <vector>

namespace VqTolm {

namespace {

/// The output file and its ".old"; none without an output file.
std::vector<SavedFile> outputFiles(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    return {SavedFile(fileName), SavedFile(fileName + ".old")};
}

} // namespace

struct DebugSnapshot::Copy
{
    TraceState::Values values = traceState().values();
    IUtilityInterface* utility = TraceSettings::utilityInterface();
    bool hasWindow = WindowBridge::hasWindow();
    AnalyzerState::Values analyzer = AnalyzerState::values();
    QStringList logHistory = getLogHistory();
    std::vector<SavedFile> files = outputFiles(values.fileName);
};

DebugSnapshot::DebugSnapshot() : m_copy(new Copy) {}

DebugSnapshot::~DebugSnapshot()
{
    if (!m_copy->hasWindow)
        WindowBridge::closeWindow();
    // Setting the name closes the file, which can then get its bytes back.
    traceState().setValues(m_copy->values);
    for (const SavedFile& file : m_copy->files) {
        if (!file.putBack())
            driLog(nullptr, 0, "Cannot restore %s", qPrintable(file.path()));
    }
    TraceSettings::setUtilityInterface(m_copy->utility);
    AnalyzerState::setValues(m_copy->analyzer);
    setLogHistory(m_copy->logHistory);
}

} // namespace VqTolm
