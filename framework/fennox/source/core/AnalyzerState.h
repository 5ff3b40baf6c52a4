#pragma once

#include <fennox/Analyzer.h>

#include <map>
#include <set>
#include <string>

/// What the analyzer has gathered and what it tracks, for FennoxTestSaver.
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

struct Values
{
    bool tracksMemory = false;
    bool tracksTime = false;
    bool timeWasSwitchedOn = false;
    IAnalysisOutputInterface* output = nullptr;
    std::map<const void*, Allocation> allocations;
    std::map<std::string, MethodTimes> methods;
    std::set<std::string> sourceFiles;
};

Values values();
void setValues(const Values& values);

} // namespace VqTolm::AnalyzerState
