/*
 * Checks that results of offMainThread settle in the order they were asked for, on the main
 * thread, and that nothing is applied once the owner or the services are gone. Each test holds a
 * first job at a Gate, queues a second behind it and opens the gate at the moment under test.
 */
#include "platform/async/Worker.h"
#include "platform/async/Routine.h"
#include "platform/service/Service.h"
#include "support/Support.h"

#include <QThread>

#include <semaphore>

namespace velk::test {
namespace {

/// Work that waits, beside the main thread, until the test lets it go on.
struct Gate {
    // Starts at zero, so the job blocks until release(), which lets one job through.
    std::binary_semaphore open{0};

    Promise<QThread*> work(const char* name, QStringList* made)
    {
        // The job keeps pointers to the gate and to `made`, so both must outlive it. The tests
        // read `made` only once the job is over.
        return offMainThread([this, name, made] {
            open.acquire();
            *made << name;
            return QThread::currentThread();
        });
    }
};

TEST(OffMainThread, ASlowResultHoldsBackTheLaterOnesAndAllSettleOnTheMainThread)
{
    Gate gate;
    QStringList made;
    QStringList applied;
    const auto slow = gate.work("slow", &made);
    const auto quick = offMainThread([] { return QThread::currentThread(); });
    slow.then(nullptr, [&](QThread*) {
        applied << "slow " + QString::number(QThread::currentThread() == qApp->thread());
    });
    quick.then(nullptr, [&](QThread*) { applied << "quick"; });

    EXPECT_FALSE(eventually([&] { return quick.settled(); }, 100));
    gate.open.release();
    ASSERT_TRUE(eventually([&] { return quick.settled(); }));
    // The 1 is the comparison of threads: the continuation ran on the main thread.
    EXPECT_EQ(applied, (QStringList{"slow 1", "quick"}));
    EXPECT_EQ(made, QStringList{"slow"});
    EXPECT_NE(slow.value(), qApp->thread());
}

TEST(OffMainThread, AResultWhoseOwnerWentIsDropped)
{
    Gate gate;
    QStringList made;
    Scope screen;
    QStringList applied;
    const auto picture = gate.work("picture", &made);
    picture.then(screen.get(), [&](QThread*) { applied << "picture"; });
    // Serves as a marker: results settle in order, so once this one has, the picture has had its
    // turn.
    const auto later = offMainThread([] { return 1; });
    screen.renew();
    gate.open.release();
    ASSERT_TRUE(eventually([&] { return later.settled(); }));
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_EQ(made, QStringList{"picture"});
}

TEST(OffMainThread, ShuttingDownMidWorkWaitsForItAndAppliesNothing)
{
    Gate gate;
    QStringList made;
    const auto running = gate.work("running", &made);
    const auto queued = offMainThread([] { return 1; });
    // The gate must open first: resetServices() waits for the running job, which would otherwise
    // never finish.
    gate.open.release();
    resetServices();
    EXPECT_EQ(made, QStringList{"running"});
    EXPECT_FALSE(eventually([&] { return running.settled() || queued.settled(); }, 100));
}

} // namespace
} // namespace velk::test
