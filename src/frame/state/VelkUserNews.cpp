/*
 * Looks for a newly won result to present, and for changed places in results already held.
 * CheckForNewTrophy() asks for the latest result and passes it to award(); without a usable one it
 * turns to trials that lack a result and offers the first the user has not stopped.
 * CheckingForNewTrophy is raised at the start and lowered here only where the search ends with
 * nothing to show. CheckUpadteUserResults() works apart from this and updates events in place.
 */
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/StopMarker.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"

namespace velk {
namespace {

constexpr const char* awardScene = "Remise";

bool canBeAwarded(const VelkUserResultsData& result)
{
    // The name is tested for null, so one that is present but empty still passes, while an empty
    // id or date does not.
    return !result.id.isEmpty() && !result.trophy.name.isNull() && !result.trial.date.isEmpty();
}

} // namespace

void VelkUser::CheckForNewTrophy()
{
    const auto token = sessionToken();
    if (!token)
        return;
    CheckingForNewTrophy = true;
    const auto take = [this](const VelkUpdateUserResultsResponse& reply) {
        if (!canBeAwarded(reply.data))
            return CheckForTrialsWithoutResults();
        // A result read with the collection meanwhile is awarded once it is in, never added beside it.
        afterResultsComing([this, result = reply.data] { award(result); });
    };
    // The failure is reported, with a retry of the whole check, and the search goes on with the
    // trials all the same.
    const auto fail = [this](const Failure& failure) {
        reporting("CheckForNewTrophy", [this] { CheckForNewTrophy(); })(failure);
        CheckForTrialsWithoutResults();
    };
    accepted(VelkUserResultsAPIClient::Instance().GetLatestUserResult(*token)).then(session(), take, fail);
}

void VelkUser::award(const VelkUserResultsData& result)
{
    // The collection may already hold this result; a second event for it would show the trophy
    // twice.
    LatestTrophy = eventOfResult(result.id);
    if (!LatestTrophy) {
        LatestTrophy = addEvent(result);
        sortEvents();
    }
    LoadImagesLatestTrophy();
}

void VelkUser::LoadImagesLatestTrophy()
{
    // Without a latest event or a trophy in it there is nothing to present, so the check ends
    // here.
    const VelkcupPtr trophy = LatestTrophy ? LatestTrophy->firstTrophy() : nullptr;
    if (!trophy) {
        CheckingForNewTrophy = false;
        return;
    }
    if (!trophy->spriteloaded)
        trophy->LoadImagesFromWWW(awardScene);
    if (!trophy->spriteCarrouselloaded)
        trophy->LoadImagesCarrouselFromWWW(awardScene);
    // While the trophy scene is open the award scene is not loaded over it, though the pictures
    // are still requested.
    if (!scenes().isLoaded(VelkParameters::TROPHY))
        openUnlessLoaded(awardScene);
}

void VelkUser::CheckUpadteUserResults()
{
    const auto token = sessionToken();
    if (!token)
        return;
    accepted(VelkUserResultsAPIClient::Instance().GetUserResults(*token))
        .then(
            session(),
            [this](const VelkUserResultsResponse& reply) {
                // A result still being read would be skipped, and its new place lost.
                afterResultsComing([this, results = reply.data] { takeChangedResults(results); });
            },
            [](const Failure& failure) {
                // Only logged: the places already held stay as they are, and the user is not
                // interrupted.
                log::warning("VelkUser CheckUpadteUserResults / " + failure.message());
            });
}

void VelkUser::takeChangedResults(const QList<VelkUserResultsData>& results)
{
    QHash<QString, VelkEventPtr> events;
    for (const VelkEventPtr& event : std::as_const(EventList))
        events.insert(event->userResultId, event);

    bool anyChanged = false;
    for (const VelkUserResultsData& result : results) {
        const VelkEventPtr event = events.value(result.id);
        // A result that is not in the collection gives a null event and is skipped; this pass adds
        // nothing.
        if (!event || (event->resultNumber == result.rank && event->resultTxt == result.rank_text))
            continue;
        event->resultNumber = result.rank;
        event->resultTxt = result.rank_text;
        anyChanged = true;
        auto* viewer = scenes().find<ResultViewer>("VelkUITrophyManager");
        if (viewer && event->number == eventNumtoDisplay)
            viewer->showChangedResult(*event);
    }
    // One signal covers all the changes, so listeners refresh once however many places moved.
    if (anyChanged)
        Q_EMIT eventsChanged();
}

void VelkUser::CheckForTrialsWithoutResults()
{
    const auto token = sessionToken();
    if (!token)
        return;
    const auto offer = [this](const VelkTrialsResponse& reply) {
        // Picks the first trial without a stop marker: if only the first of three has one, the
        // second is offered.
        const auto trial = std::ranges::find_if_not(reply.data, _GetStopDemand, &VelkTrialsData::id);
        if (trial == reply.data.end()) {
            // Only an empty reply is logged. When every trial has been stopped, the search ends
            // silently.
            if (reply.data.isEmpty())
                log::warning("VelkUser CheckForTrialsWithoutResults / no trial without results");
            CheckingForNewTrophy = false;
            return;
        }
        // Set before the scene is added, and kept even when neither the list nor the carrousel is
        // open to receive it.
        trialToRecoverTrophy = *trial;
        if (scenes().isLoaded(VelkParameters::TROPHY_LIST) || scenes().isLoaded(VelkParameters::CARROUSEL))
            scenes().add("UserTrophyRecover");
    };
    const auto giveUp = [this](const Failure& failure) {
        log::warning("VelkUser CheckForTrialsWithoutResults / " + failure.message());
        CheckingForNewTrophy = false;
    };
    accepted(VelkTrialsAPIClient::Instance().GetMyTrialsWithoutResults(*token))
        .then(session(), offer, giveUp);
}

bool VelkUser::_GetStopDemand(const QString& trialId)
{
    return StopMarker(trialId).exists();
}

} // namespace velk
