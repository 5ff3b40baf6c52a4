#pragma once

#include <sostra/IClass.h>

namespace VqTolm {

/// Where the loader and the plug-ins send their traces and errors.
class CMessageInterface : public IClass
{
public:
    static constexpr int interfaceVersion = 2;
    static constexpr int interfaceClassId = 1;

    enum Level {
        LevelCriticalError,
        LevelIgnoreError,
        LevelAssertError,
        LevelWarning,
        LevelInfo,
        LevelTimeStamp,
        LevelDump,
        LevelTrace,
        LevelTrace2,
        LevelTrace3
    };

    /// Any other value clears, too.
    enum Mode { ModeSignal, ModeSet, ModeClear };

    int getVersion() override { return interfaceVersion; }
    int getClassId() override { return interfaceClassId; }

    virtual void println(int messageClass, const char* text, int level, int code, const char* file, int line) = 0;
    virtual bool isActive(int level, int messageClass) = 0;
    /// Traces the text and, up to LevelInfo, reports it as an error. `lineAndPath` holds the line in its low 16 bits
    /// and the error path in the next 8. Always 0.
    [[gnu::format(printf, 8, 9)]] virtual int message(int messageClass, int level, int mode, int code, const char* file,
                                                      int lineAndPath, const char* format, ...) = 0;
    /// The number of the message class with this name; 0 when there is no room for another.
    virtual int registerClass(const char* name) = 0;
};

} // namespace VqTolm
