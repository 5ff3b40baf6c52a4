#pragma once

#include <fennox/Analyzer.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>

/// What the analyzer tracks and what it has gathered.
namespace VqTolm::AnalyzerState {

// Names are copied, because the library that holds them may be unloaded before the report.

struct Allocation
{
    std::size_t size;
    std::string sourceFile;
    int line;
};

struct MethodTimes
{
    std::string sourceFile;
    unsigned int threadId = 0; ///< of the latest call, like the time stamp
    std::int64_t timeStamp = 0;
    std::int64_t calls = 0;
    std::int64_t cycles = 0;
    std::int64_t errorCycles = 0;
};

struct Analyzer
{
    Analyzer();

    std::atomic_bool tracksMemory;
    std::atomic_bool tracksTime;
    std::atomic_bool timeWasSwitchedOn{false};
    std::atomic<IAnalysisOutputInterface*> output{nullptr};

    std::mutex mutex;
    std::map<const void*, Allocation> allocations;
    std::map<std::string, MethodTimes> methods;
    std::set<std::string> sourceFiles;
};

Analyzer& analyzer();

} // namespace VqTolm::AnalyzerState
