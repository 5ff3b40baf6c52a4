#include <fennox/FennoxTestSaver.h>

#include "core/AnalyzerState.h"
#include "core/LogHistory.h"
#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/WindowBridge.h"

namespace VqTolm {

struct FennoxTestSaver::Copy
{
    TraceState::Values values = traceState().values();
    IUtilityInterface* utility = TraceSettings::utilityInterface();
    bool hasWindow = WindowBridge::hasWindow();
    AnalyzerState::Values analyzer = AnalyzerState::values();
    QStringList logHistory = getLogHistory();
};

FennoxTestSaver::FennoxTestSaver() : m_copy(new Copy) {}

FennoxTestSaver::~FennoxTestSaver()
{
    if (!m_copy->hasWindow)
        WindowBridge::closeWindow();
    traceState().setValues(m_copy->values);
    TraceSettings::setUtilityInterface(m_copy->utility);
    AnalyzerState::setValues(m_copy->analyzer);
    setLogHistory(m_copy->logHistory);
}

} // namespace VqTolm
