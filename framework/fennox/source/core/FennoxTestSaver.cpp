#include <fennox/FennoxTestSaver.h>

#include "core/AnalyzerState.h"
#include "core/LogHistory.h"
#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/DebugWindow.h"
#include "window/WindowBridge.h"

namespace VqTolm {

struct FennoxTestSaver::Copy
{
    // All that the trace state holds but its mutex, and the name and the limit of its file.
    std::vector<ModuleRecord> modules;
    std::map<moduleId, Debug::OutputReceiver> receivers;
    std::multimap<QByteArray, IHookInterface*> hooks;
    QRegExp outputFilter;
    QStringList levelFilter;
    int uses = 0;
    int displayFlags = 0;
    bool windowOutputOn = true;
    bool windowSuppressed = false;
    bool clientMode = false;
    bool clientsAllowed = false;
    IKeyInterface* keyboardHandler = nullptr;
    QString fileName;
    std::int64_t fileLimit = 0;

    IUtilityInterface* utility = nullptr;
    bool hasWindow = false;

    // All that the analyzer holds but its mutex.
    bool tracksMemory = false;
    bool tracksTime = false;
    bool timeWasSwitchedOn = false;
    IAnalysisOutputInterface* output = nullptr;
    std::map<const void*, AnalyzerState::Allocation> allocations;
    std::map<std::string, AnalyzerState::MethodTimes> methods;
    std::set<std::string> sourceFiles;

    QStringList logHistory;
};

FennoxTestSaver::FennoxTestSaver()
{
    auto copy = std::make_unique<Copy>();
    {
        TraceState& trace = traceState();
        const std::lock_guard lock(trace.mutex);
        copy->modules = trace.modules;
        copy->receivers = trace.receivers;
        copy->hooks = trace.hooks;
        copy->outputFilter = trace.outputFilter;
        copy->levelFilter = trace.levelFilter;
        copy->uses = trace.uses;
        copy->displayFlags = trace.displayFlags;
        copy->windowOutputOn = trace.windowOutputOn;
        copy->windowSuppressed = trace.windowSuppressed;
        copy->clientMode = trace.clientMode;
        copy->clientsAllowed = trace.clientsAllowed;
        copy->keyboardHandler = trace.keyboardHandler;
        copy->fileName = trace.file.name();
        copy->fileLimit = trace.file.limit();
    }
    copy->utility = TraceSettings::utilityInterface();
    copy->hasWindow = WindowBridge::bridge().window != nullptr;
    {
        AnalyzerState::Analyzer& analyzer = AnalyzerState::analyzer();
        copy->tracksMemory = analyzer.tracksMemory;
        copy->tracksTime = analyzer.tracksTime;
        copy->timeWasSwitchedOn = analyzer.timeWasSwitchedOn;
        copy->output = analyzer.output;
        const std::lock_guard lock(analyzer.mutex);
        copy->allocations = analyzer.allocations;
        copy->methods = analyzer.methods;
        copy->sourceFiles = analyzer.sourceFiles;
    }
    {
        LogHistory& history = logHistoryState();
        const std::lock_guard lock(history.mutex);
        copy->logHistory = history.lines;
    }
    m_copy = std::move(copy);
}

FennoxTestSaver::~FennoxTestSaver()
{
    if (!m_copy->hasWindow) {
        // As if the program had just begun: the work still waiting for the window goes with it.
        WindowBridge::Bridge& bridge = WindowBridge::bridge();
        {
            const std::lock_guard lock(bridge.mutex);
            bridge.work = {};
        }
        bridge.window.reset();
    }

    TraceState& trace = traceState();
    trace.file.setName(m_copy->fileName);
    trace.file.setLimit(m_copy->fileLimit);
    trace.change([&] {
        trace.modules = m_copy->modules;
        trace.receivers = m_copy->receivers;
        trace.hooks = m_copy->hooks;
        trace.outputFilter = m_copy->outputFilter;
        trace.levelFilter = m_copy->levelFilter;
        trace.uses = m_copy->uses;
        trace.displayFlags = m_copy->displayFlags;
        trace.windowOutputOn = m_copy->windowOutputOn;
        trace.windowSuppressed = m_copy->windowSuppressed;
        trace.clientMode = m_copy->clientMode;
        trace.clientsAllowed = m_copy->clientsAllowed;
        trace.keyboardHandler = m_copy->keyboardHandler;
    });
    TraceSettings::setUtilityInterface(m_copy->utility);

    AnalyzerState::Analyzer& analyzer = AnalyzerState::analyzer();
    analyzer.tracksMemory = m_copy->tracksMemory;
    analyzer.tracksTime = m_copy->tracksTime;
    analyzer.timeWasSwitchedOn = m_copy->timeWasSwitchedOn;
    analyzer.output = m_copy->output;
    {
        const std::lock_guard lock(analyzer.mutex);
        analyzer.allocations = m_copy->allocations;
        analyzer.methods = m_copy->methods;
        analyzer.sourceFiles = m_copy->sourceFiles;
    }

    LogHistory& history = logHistoryState();
    const std::lock_guard lock(history.mutex);
    history.lines = m_copy->logHistory;
}

} // namespace VqTolm
