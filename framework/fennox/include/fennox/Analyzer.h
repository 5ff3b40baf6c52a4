#pragma once

#include <cstddef>
#include <cstdint>

// Finds leaks and slow methods in code that is instrumented with MethodTimer and trackAllocation(). Any thread may
// call; reports arrive on the thread that asks for them.

namespace VqTolm {

/// Times are in ticks of the processor clock. Error cycles are what the measurement itself took.
class IAnalysisOutputInterface
{
public:
    virtual ~IAnalysisOutputInterface() = default;

    virtual void analysisMessage(const char* sourceFile, int line, const char* text) = 0;
    virtual void beginTimeReport(int entryCount, std::int64_t cycles, std::int64_t errorCycles, std::int64_t calls,
                                 std::int64_t firstTimeStamp, std::int64_t lastTimeStamp) = 0;
    virtual void addTimeReportEntry(int row, const char* method, unsigned int threadId, int calls,
                                    std::int64_t timeStamp, std::int64_t cycles, std::int64_t errorCycles) = 0;
    virtual void endTimeReport() = 0;
};

class IAnalysisSummaryInterface
{
public:
    virtual ~IAnalysisSummaryInterface() = default;
    virtual void addSourceFile(const char* path) = 0;
};

/// Counts its scope as one call of the method.
class MethodTimer
{
public:
    MethodTimer(const char* sourceFile, const char* method);
    ~MethodTimer();

    MethodTimer(const MethodTimer&) = delete;
    MethodTimer& operator=(const MethodTimer&) = delete;

private:
    const char* m_sourceFile;
    const char* m_method;
    bool m_measuring;
    std::int64_t m_start = 0;
};

/// A block that is tracked and not untracked again is a leak.
void trackAllocation(const void* block, std::size_t size, const char* sourceFile, int line);
void untrackAllocation(const void* block);

/// The integers of the low-level settings file, which is read before any INI file.
enum LowlevelProperty : int {
    LowlevelAnalysisTools = 0,
    LowlevelAnalysisOnStartup = 1,
    LowlevelReleaseAssertions = 2,
    LowlevelLeakTracking = 4,
    LowlevelTimeTracking = 5,
};

int getLowlevelIntegerProperty(int index, int defaultValue);
void setLowlevelIntegerProperty(int index, int value);

// Each stores a value of 0 or more, and returns the state. The tracking states are restored at the next start only
// when the first two are on.
int analyzingToolsEnabled(int value);
int analyzingToolsOnStartup(int value);
int memTrackingEnabled(int value);
int timeTrackingEnabled(int value);
bool getMemTrackState();
bool getTimeTrackState();

/// `sources` and `selection` list file and method names, each followed by ";". Empty means all, "<none>" none.
void dumpLeaks(const char* sources);
void dumpTimes(const char* sources, const char* selection);
void clearLeakInfo();
void clearTimesInfo();

/// Names each source file whose instrumented code has run while it was tracked.
void getInstruemntationInformations(IAnalysisSummaryInterface* summary);
/// Not owned; null removes it.
void installanalysisMessageHandler(IAnalysisOutputInterface* handler);

} // namespace VqTolm
