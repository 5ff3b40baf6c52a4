#pragma once

#include <sostra/HwHalObject.h>

#include <atomic>

namespace VqTolm {

/// Binds the traces of the hardware layer to the trace module "Kernel".
class HwHalDebug : public HwHalObject
{
public:
    static void init();
    static void exit();

    static bool checkOutput(int messageClass, int level);
    static void println(int messageClass, int level, const QString& text);
    static void println(const QString& text);

    static int getLastClass() { return lastClass; }
    static int getLastLevel() { return lastLevel; }
    static void setDebugLevel(int level);
    static void setDebugMask(int messageClass);

    /// Of the latest check or output, whichever thread made it.
    static std::atomic<int> lastClass;
    static std::atomic<int> lastLevel;
};

} // namespace VqTolm
