/*
 * Builds the labels that tell sibling trials apart, and decides whether joining needs extra input.
 * The single and list lookups share one formatter.
 */
#include "backend/trials/VelkTrialHelper.h"

#include <algorithm>

namespace velk {
namespace {

bool shareOneName(const QList<VelkTrialsData>& trials)
{
    // An empty list gives true: the lambda never runs, so first() is not reached.
    return std::ranges::all_of(
        trials, [&](const VelkTrialsData& trial) { return trial.name == trials.first().name; });
}

QString nameToDisplay(const VelkTrialsData& trial, bool nameIsShared)
{
    if (nameIsShared)
        return trial.subname;
    // Name "Run" with subname "10K" gives "Run-10K"; without a subname there is no trailing dash.
    return trial.subname.isEmpty() ? trial.name : trial.name + '-' + trial.subname;
}

} // namespace

bool VelkTrialHelper::IsInfoNeeded(const VelkTrialsData& trial)
{
    return trial.use_teams || trial.bib_number_requested || trial.info_1_requested || trial.info_2_requested;
}

QString VelkUIHelp::GetSubtrialNameToDisplay(const VelkTrialsData& subtrial,
                                             const QList<VelkTrialsData>& subtrials)
{
    return subtrials.isEmpty() ? subtrial.name : nameToDisplay(subtrial, shareOneName(subtrials));
}

QStringList VelkUIHelp::GetSubtrialsNamesToDisplay(const QList<VelkTrialsData>& subtrials)
{
    // Computed once, since the check walks the whole list.
    const bool nameIsShared = shareOneName(subtrials);
    QStringList names;
    for (const VelkTrialsData& subtrial : subtrials)
        names << nameToDisplay(subtrial, nameIsShared);
    return names;
}

} // namespace velk
