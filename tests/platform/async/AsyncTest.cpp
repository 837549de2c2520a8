/*
 * Pins down when promises, shared requests and routines go on, and what happens when their owner
 * goes. The routines of Worker note their progress in `steps`, which the tests compare as a whole,
 * so order counts as well as content. Scope guards note or undo things when a routine ends,
 * whether it ran through or was cut off. Renewing a Scope plays the part of an owner that goes
 * away.
 */
#include "platform/async/InFlight.h"
#include "platform/async/Routine.h"
#include "support/Support.h"

#include <QScopeGuard>

namespace velk::test {
namespace {

struct Worker : QObject {
    QStringList steps;
    bool free = false;

    Routine takeTurn(QString name)
    {
        co_await until([this] { return free; });
        // Taken directly after the wait, with no suspension between, so that no other waiter can
        // find the flag still free.
        free = false;
        const auto release = qScopeGuard([this] { free = true; });
        steps << name + " in";
        co_await nextFrame();
        steps << name + " out";
    }

    Routine hold(Owner, Promise<int> reply)
    {
        const auto release = qScopeGuard([this] { steps << "released"; });
        const Promise<int> outcome = co_await reply;
        steps << (outcome.succeeded() ? QString::number(outcome.value()) : outcome.failure().message());
    }

    Routine endItself(Owner, Scope* scope)
    {
        const auto release = qScopeGuard([this] { steps << "released"; });
        // The routine ends its own owner while it is still running, so it must not get past the
        // next co_await.
        scope->renew();
        co_await endOfFrame();
        steps << "went on";
    }
};

TEST(Promise, KeepsItsFirstOutcomeAndRunsLateContinuationsAtOnce)
{
    const Promise<int> promise;
    promise.resolve(1);
    promise.reject(Error("late"));
    promise.resolve(2);

    int seen = 0;
    promise.then(
        nullptr, [&](int value) { seen = value; }, [](const Failure&) { FAIL(); });
    EXPECT_EQ(seen, 1);
}

TEST(Promise, SkipsTheContinuationOfAnOwnerThatIsGone)
{
    const Promise<int> promise;
    Scope screen;
    const QObject state;
    QStringList ran;
    // Both continuations hang on one promise, and skipping the first must not stop the second.
    promise.then(screen.get(), [&](int) { ran << "screen"; }).then(&state, [&](int) { ran << "state"; });
    screen.renew();
    promise.resolve(1);
    EXPECT_EQ(ran, QStringList{"state"});
}

TEST(InFlight, SharesARequestOnlyForTheSameKeyAndOnlyWhileItRuns)
{
    InFlight<int> holder;
    QList<Promise<int>> sent;
    const auto ask = [&](const QString& key) {
        // Runs only when a request is really sent, so the size of `sent` counts the requests.
        return holder.share(key, [&] { return sent.emplace_back(); });
    };
    ask("a@example.org");
    ask("a@example.org");
    EXPECT_EQ(sent.size(), 1);
    ask("b@example.org");
    // The request for "b" took the place of the one for "a", so "a" is sent again although its
    // first request never settled.
    ask("a@example.org");
    EXPECT_EQ(sent.size(), 3);
    sent.last().resolve(1);
    ask("a@example.org");
    EXPECT_EQ(sent.size(), 4);
}

TEST(Routine, WaitersForOneFlagTakeTurnsInOrder)
{
    Worker worker;
    worker.takeTurn("a");
    worker.takeTurn("b");
    worker.free = true;
    ASSERT_TRUE(eventually([&] { return worker.steps.size() == 4; }));
    EXPECT_EQ(worker.steps, (QStringList{"a in", "a out", "b in", "b out"}));
}

TEST(Routine, GoesOnWithEitherOutcomeOfAPromise)
{
    Worker worker;
    const Promise<int> later;
    worker.hold({&worker}, Promise<int>::resolved(7));
    worker.hold({&worker}, later);
    later.reject(Error("lost"));
    // The first routine found its promise settled and ran through before the second began to wait.
    EXPECT_EQ(worker.steps, (QStringList{"7", "released", "lost", "released"}));
    EXPECT_TRUE(worker.children().isEmpty());
}

TEST(Routine, DiesWithItsOwnerAndReleasesWhatItHolds)
{
    Worker worker;
    Scope scope;
    const Promise<int> reply;
    worker.hold(scope, reply);
    scope.renew();
    // Settling the promise after the owner went must not wake the routine; only its guard has left
    // a trace.
    reply.resolve(1);
    EXPECT_EQ(worker.steps, QStringList{"released"});

    worker.steps.clear();
    worker.endItself(scope, &scope);
    EXPECT_EQ(worker.steps, QStringList{"released"});
}

} // namespace
} // namespace velk::test
