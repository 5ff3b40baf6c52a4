#include <zelto/Zelto.h>

#include <testing/Wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace VqTolm {
namespace {

class Worker : public Zelto
{
public:
    explicit Worker(std::function<bool(Worker&)> onStart) : Zelto("worker"), m_onStart(std::move(onStart)) {}
    ~Worker() override { stop(); }

    Platform::StopSignal ownWait;
    std::atomic_int stops{0};
    std::string exception;

private:
    bool threadStart() override { return m_onStart(*this); }
    void threadStop() override { ++stops; }
    void endOthQueueWaitCond() override { ownWait.request(); }
    void handleException(const char* what) override { exception = what; }

    std::function<bool(Worker&)> m_onStart;
};

TEST(Zelto, RunsUntilStoppedAndCanStartAgain)
{
    std::atomic_int starts{0};
    Worker worker([&](Worker&) {
        EXPECT_STREQ(CBaseThread::getName(), "worker");
        return ++starts > 0;
    });
    for (const int round : {1, 2}) {
        EXPECT_EQ(worker.getPriority(), -9999);
        ASSERT_TRUE(worker.start(round));
        EXPECT_FALSE(worker.start(7));
        EXPECT_FALSE(worker.isStopping());
        EXPECT_EQ(worker.getPriority(), round);
        ASSERT_TRUE(Testing::waitUntil([&] { return starts == round; }));
        worker.stop();
        EXPECT_FALSE(worker.running());
        EXPECT_EQ(worker.stops, round);
    }
    EXPECT_STREQ(CBaseThread::getName(), "UnknownThread");
}

TEST(Zelto, StopWakesAThreadThatWaitsElsewhere)
{
    Worker worker([](Worker& self) {
        self.ownWait.wait();
        return false;
    });
    ASSERT_TRUE(worker.start());
    worker.stop();
    EXPECT_EQ(worker.stops, 0) << "a refused start skips the other steps";
}

TEST(Zelto, SurvivesStoppingItselfAndAnException)
{
    Worker worker([](Worker& self) -> bool {
        self.stop();
        throw std::runtime_error("broken");
    });
    ASSERT_TRUE(worker.start());
    EXPECT_TRUE(worker.wait(0));
    EXPECT_EQ(worker.exception, "broken");
}

} // namespace
} // namespace VqTolm
