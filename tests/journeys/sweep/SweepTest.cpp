/*
 * Runs each journey against each fault mode as a test case of its own. A case first runs its
 * journey clean to learn which operations it uses, then picks among them by VELK_SWEEP and replays
 * the journey once for each pick, with that operation meeting the fault. The replay makes the
 * checks; here the cases are only chosen and named.
 */
#include "journeys/sweep/Sweep.h"

#include <random>

namespace velk::test {
namespace {

struct NamedJourney {
    const char* name;
    Sweep::Script script;
};

/// One more journey is one more line.
const NamedJourney journeys[] = {
    {"SignIn", &Sweep::signIn},       {"SignUp", &Sweep::signUp},         {"Collection", &Sweep::collection},
    {"Award", &Sweep::award},         {"Profile", &Sweep::profile},       {"JoinByCode", &Sweep::joinByCode},
    {"Order", &Sweep::order},         {"WizardSave", &Sweep::wizardSave}, {"Results", &Sweep::results},
    {"TrialTabs", &Sweep::trialTabs}, {"CrossRole", &Sweep::crossRole},
};

const char* const modes[] = {"drop", "500", "refuse", "garbage"};

using Case = std::tuple<int, int>;

/// VELK_SWEEP=full replays every operation, VELK_SWEEP="POST /users/refresh" that one; otherwise a sample of
/// one, drawn from VELK_SWEEP_SEED.
QStringList chosen(QStringList operations, const Case& sweepCase)
{
    const QString wanted = qEnvironmentVariable("VELK_SWEEP");
    if (wanted == "full")
        return operations;
    // Keeps the operations that contain the text, so "POST /trials/search" also picks "POST
    // /trials/search/{}".
    if (!wanted.isEmpty())
        return operations.filter(wanted);
    const auto [journey, mode] = sweepCase;
    // Journey and mode are part of the seed, so each case has its own draw, which the same
    // VELK_SWEEP_SEED repeats.
    std::seed_seq seed{qEnvironmentVariableIntValue("VELK_SWEEP_SEED"), journey, mode};
    std::mt19937 random(seed);
    std::shuffle(operations.begin(), operations.end(), random);
    return operations.mid(0, 1);
}

struct FaultSweep : Sweep, testing::WithParamInterface<Case> {};

TEST_P(FaultSweep, EachOperationFailingLeavesNoFalseSuccessNoRepeatAndAWayOn)
{
    const auto [journey, mode] = GetParam();
    const QStringList operations = discover(journeys[journey].script);
    // A replay is measured against the clean run, so a failed one ends the case.
    ASSERT_FALSE(HasFailure());
    std::cout << operations.size() << " operations: " << operations.join(", ").toStdString() << std::endl;
    for (const QString& operation : chosen(operations, GetParam())) {
        std::cout << "Replaying with " << operation.toStdString() << " meeting " << modes[mode] << std::endl;
        replay(journeys[journey].script, {operation, modes[mode]});
    }
}

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return std::string(journeys[std::get<0>(info.param)].name) + "_" + modes[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Journeys, FaultSweep,
                         testing::Combine(testing::Range(0, int(std::size(journeys))),
                                          testing::Range(0, int(std::size(modes)))),
                         nameOf);

} // namespace
} // namespace velk::test
