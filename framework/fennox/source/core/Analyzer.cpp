#include "core/AnalyzerState.h"

#include <common/Text.h>
#include <platform/Thread.h>
#include <zelto/ProcessorClock.h>

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace VqTolm {

namespace {

using AnalyzerState::Allocation;
using AnalyzerState::Analyzer;
using AnalyzerState::analyzer;
using AnalyzerState::MethodTimes;

bool tracksFromTheStart(LowlevelProperty tracking)
{
    return analyzingToolsEnabled(-1) == 1 && analyzingToolsOnStartup(-1) == 1 &&
           getLowlevelIntegerProperty(tracking, 0) != 0;
}

/// Reports work on a copy, so that their receiver may be instrumented too.
template <typename Member>
Member copyOf(Member Analyzer::*member)
{
    const std::lock_guard lock(analyzer().mutex);
    return analyzer().*member;
}

bool isListed(const char* list, const std::string& name)
{
    return !list || !*list || QByteArray(list).split(';').contains(name.c_str());
}

bool isListedFile(const char* list, const std::string& path)
{
    return isListed(list, path.substr(path.find_last_of("/\\") + 1));
}

} // namespace

MethodTimer::MethodTimer(const char* sourceFile, const char* method)
    : m_sourceFile(sourceFile), m_method(method), m_measuring(getTimeTrackState())
{
    if (m_measuring)
        m_start = ProcessorClock::readProcessorClock();
}

MethodTimer::~MethodTimer()
{
    if (!m_measuring)
        return;
    const std::int64_t end = ProcessorClock::readProcessorClock();
    const std::int64_t costOfReading = ProcessorClock::readProcessorClock() - end;

    const std::lock_guard lock(analyzer().mutex);
    MethodTimes& times = analyzer().methods[m_method];
    if (times.calls++ == 0)
        times.sourceFile = *analyzer().sourceFiles.insert(m_sourceFile).first;
    times.threadId = Platform::currentThreadId();
    times.timeStamp = end;
    times.cycles += end - m_start;
    times.errorCycles += costOfReading;
}

void trackAllocation(const void* block, std::size_t size, const char* sourceFile, int line)
{
    if (!getMemTrackState())
        return;
    const std::lock_guard lock(analyzer().mutex);
    analyzer().allocations[block] = {size, sourceFile, line};
    analyzer().sourceFiles.insert(sourceFile);
}

void untrackAllocation(const void* block)
{
    const std::lock_guard lock(analyzer().mutex);
    analyzer().allocations.erase(block);
}

int memTrackingEnabled(int value)
{
    if (value >= 0) {
        analyzer().tracksMemory = value != 0;
        setLowlevelIntegerProperty(LowlevelLeakTracking, value);
    }
    return getMemTrackState();
}

int timeTrackingEnabled(int value)
{
    if (value > 0 && !analyzer().timeWasSwitchedOn.exchange(true))
        clearTimesInfo();
    if (value >= 0) {
        analyzer().tracksTime = value != 0;
        setLowlevelIntegerProperty(LowlevelTimeTracking, value);
    }
    return getTimeTrackState();
}

bool getMemTrackState()
{
    return analyzer().tracksMemory;
}

bool getTimeTrackState()
{
    return analyzer().tracksTime;
}

void dumpLeaks(const char* sources)
{
    IAnalysisOutputInterface* output = analyzer().output;
    for (const auto& [block, allocation] : copyOf(&Analyzer::allocations)) {
        if (output && isListedFile(sources, allocation.sourceFile)) {
            const std::string text = formatText("leak of %zu bytes at %p", allocation.size, block);
            output->analysisMessage(allocation.sourceFile.c_str(), allocation.line, text.c_str());
        }
    }
}

void dumpTimes(const char* sources, const char* selection)
{
    IAnalysisOutputInterface* output = analyzer().output;
    if (!output)
        return;

    std::vector<std::pair<std::string, MethodTimes>> rows;
    MethodTimes sum;
    std::set<std::int64_t> timeStamps;
    for (const auto& [method, times] : copyOf(&Analyzer::methods)) {
        if (!isListedFile(sources, times.sourceFile))
            continue;
        if (!isListed(selection, method)) {
            rows.emplace_back(method, MethodTimes{});
            continue;
        }
        rows.emplace_back(method, times);
        sum.calls += times.calls;
        sum.cycles += times.cycles;
        sum.errorCycles += times.errorCycles;
        timeStamps.insert(times.timeStamp);
    }
    if (timeStamps.empty())
        timeStamps.insert(0);

    output->beginTimeReport(static_cast<int>(rows.size()), sum.cycles, sum.errorCycles, sum.calls, *timeStamps.begin(),
                            *timeStamps.rbegin());
    int row = 0;
    for (const auto& [method, times] : rows) {
        const auto calls = static_cast<int>(std::min<std::int64_t>(times.calls, std::numeric_limits<int>::max()));
        output->addTimeReportEntry(row++, method.c_str(), times.threadId, calls, times.timeStamp, times.cycles,
                                   times.errorCycles);
        if (calls > 0) {
            const std::string text =
                method + ": " + std::to_string(calls) + " calls, " + std::to_string(times.cycles) + " cycles";
            output->analysisMessage(times.sourceFile.c_str(), 0, text.c_str());
        }
    }
    output->endTimeReport();
}

void clearLeakInfo()
{
    const std::lock_guard lock(analyzer().mutex);
    analyzer().allocations.clear();
}

void clearTimesInfo()
{
    const std::lock_guard lock(analyzer().mutex);
    analyzer().methods.clear();
}

void getInstruemntationInformations(IAnalysisSummaryInterface* summary)
{
    for (const std::string& path : copyOf(&Analyzer::sourceFiles)) {
        if (summary)
            summary->addSourceFile(path.c_str());
    }
}

void installanalysisMessageHandler(IAnalysisOutputInterface* handler)
{
    analyzer().output = handler;
}

AnalyzerState::Analyzer::Analyzer()
    : tracksMemory(tracksFromTheStart(LowlevelLeakTracking)), tracksTime(tracksFromTheStart(LowlevelTimeTracking))
{}

AnalyzerState::Analyzer& AnalyzerState::analyzer()
{
    // Never destroyed: destructors of other statics still untrack.
    static Analyzer& instance = *new Analyzer;
    return instance;
}

} // namespace VqTolm
