#pragma once

#include <dresk/HwObject.h>

#include <atomic>

namespace VqTolm {

/// Binds the traces of hardware objects to the trace module "Kernel".
class HwDebug : public HwObject
{
public:
    /// Of the latest check or output in any thread.
    static std::atomic<int> lastClass;
    static std::atomic<int> lastLevel;

    static void init();
    static void exit();

    static bool checkOutput(int messageClass, int level);
    static void println(int messageClass, int level, const QString& text);
    static void println(const QString& text);

    static int getLastClass();
    static int getLastLevel();
    static void setDebugLevel(int level);
    static void setDebugMask(int messageClass);
};

} // namespace VqTolm
