#pragma once

#include <zelto/CBaseThread.h>

namespace VqTolm {

/// A thread in three steps: threadStart(), then threadLoop() until it is stopped, then threadStop().
class Zelto : public CBaseThread
{
public:
    explicit Zelto(const char* name, int stackSize = 0) : CBaseThread(name, stackSize) {}
    ~Zelto() override;

    /// Asks a running thread to end, wakes it and waits for it.
    void stop();

protected:
    void run() override;

    /// False ends the thread at once. A thread with a loop of its own runs it here.
    virtual bool threadStart() { return true; }
    /// One turn; false ends the thread. This one sleeps until the thread is stopped.
    virtual bool threadLoop();
    virtual void threadStop() {}
    /// Called by stop() to wake a thread that blocks on something of its own.
    virtual void endOthQueueWaitCond() {}
    /// Called before each turn, for a thread that takes its work from a queue of its own.
    virtual void syncWithOthQueue() {}
};

} // namespace VqTolm
