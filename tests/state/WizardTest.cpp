#include "StateTest.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

using Wizard = StateTest;

bool outcome(const Promise<bool>& done)
{
    return eventually([&] { return done.settled(); }) && done.value();
}

TEST_F(Wizard, TrialsNotCreatedTellWhyAndOnlyWhy)
{
    remember(demo::organiser);
    VelkTrialCreateManager& holder = wizard();
    struct Case {
        const char* mode;
        const char* cause;
    };
    for (const auto& [mode, cause] :
         {Case{"refuse", "refused"}, Case{"500", "refused"}, Case{"drop", "lost"}}) {
        holder.SetCurrentTrial({.id = demo::raceDay.id, .name = demo::raceDay.name});
        server.fault("POST", "/trials/create/new", mode);
        EXPECT_FALSE(outcome(holder.createMissingTrials(2))) << mode;
        EXPECT_EQ(holder.saveFailure, cause) << mode;
    }

    // An event not stored yet has nothing sent for its trials, so an earlier failure is not told as theirs.
    holder.SetCurrentTrial({.name = "Sans id"});
    EXPECT_FALSE(outcome(holder.createMissingTrials(2)));
    EXPECT_EQ(holder.saveFailure, "");
    holder.saveFailure = "lost";
    EXPECT_FALSE(outcome(holder.CreateNewChildTrial()));
    EXPECT_EQ(holder.saveFailure, "");
}

} // namespace
} // namespace velk::test
