/*
 * Searches the trial held in VelkUser for results that match the user, offers up to three and
 * claims the one picked. The search starts with the screen, and showCandidates sorts its reply: a
 * lone exact match leaves at once, otherwise the rows or the no-match panel appear. A click stores
 * the row's id, and confirming sends it. Each way out unloads the scene and starts the load of a
 * newly registered user if one is pending; after a claim without such a load, new trophies are
 * checked for instead.
 */
#include "account/recovery/VelkUIUserTrophyRecoverChoice.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIUserTrophyRecoverChoice> scene(VelkParameters::USER_TROPHY_RECOVERY_CHOICE,
                                                             "account/recovery/UserTrophyRecoverChoice.qml");

constexpr int mostCandidates = 3;

QString getTeamName(const VelkTrialsData& trial, const QString& teamNumber)
{
    // An unknown number gives an empty name; if two teams share a number, the first is taken.
    const auto team = std::ranges::find(trial.teams, teamNumber, &VelkTeam::team_number);
    return team == trial.teams.end() ? "" : team->team_name;
}

/// A user who has only just registered with a code has no data loaded yet. True when this starts the load.
bool loadPendingUser()
{
    auto& preferences = service<Preferences>();
    if (preferences.text(VelkParameters::LanchUserInfoSequence) != "true")
        return false;
    // Cleared before the load starts, so that the next way out does not start it again.
    preferences.setText(VelkParameters::LanchUserInfoSequence, "false");
    VelkUser::Instance().GetUserInfoSequence("Accueil2");
    return true;
}

Routine showNewtrophy(Owner)
{
    // The check waits until the collection is complete, as leaving this scene can come before
    // that.
    co_await until([] { return VelkUser::Instance().isCollectionComplete(); });
    VelkUser::Instance().CheckForNewTrophy();
}

void UnloadTrophyRecoveryChoiceScene()
{
    VelkUser::Instance().CheckingForNewTrophy = false;
    scenes().unload(VelkParameters::USER_TROPHY_RECOVERY_CHOICE);
}

void leaveWithResult()
{
    UnloadTrophyRecoveryChoiceScene();
    // The check runs under the session and not the screen, which is being unloaded by now.
    if (!loadPendingUser())
        showNewtrophy(Owner{VelkUser::Instance().session()});
}

void leaveWithoutResult()
{
    UnloadTrophyRecoveryChoiceScene();
    // The returned value is dropped: nothing was claimed here, so no check follows.
    loadPendingUser();
}

} // namespace

// The last column calls back into this object because its text depends on `m_trial`, which start
// sets before a row is added.
VelkUIUserTrophyRecoverChoice::VelkUIUserTrophyRecoverChoice()
    : m_candidates{
          {"resultId", &VelkRecoverData2::id},
          {"name",
           [](const VelkRecoverData2& result) -> QString {
               return result.last_name + " " + result.first_name;
           }},
          {"rankText", &VelkRecoverData2::rank_text},
          {"bibOrTeam", [this](const VelkRecoverData2& result) { return bibOrTeam(result); }},
      }
{
}

void VelkUIUserTrophyRecoverChoice::start()
{
    m_trial = VelkUser::Instance().trialToRecoverTrophy.value_or(VelkTrialsData());
    candidateList.setModel(&m_candidates);
    GetBestUserResults();
}

void VelkUIUserTrophyRecoverChoice::GetBestUserResults()
{
    // Without a trial no request goes out, and the no-match panel shows at once.
    if (m_trial.id.isEmpty())
        return showCandidates({});
    PanelNoTrophyMatch.hide();
    searching.show();
    const auto& preferences = service<Preferences>();
    // Both values were left by the form before: the recovery form stores 0 and an empty text, the
    // registration form its rank and an empty text.
    const VelkRecoverBody body{.rank = preferences.integer(VelkParameters::Rank),
                               .original_score = preferences.text(VelkParameters::OriginalScore)};
    accepted(VelkTrialsAPIClient::Instance().RecoverMyResults(accessToken(), m_trial.id, body))
        .then(
            this, [this](const VelkRecoverResponse& reply) { showCandidates(reply.data); },
            [this](const Failure& error) {
                reportFailure(error, this, "GetBestUserResults", [this] { GetBestUserResults(); });
                log::error("VelkTrial - RecoverMyResults | error : " + error.message());
                // Counts as an empty reply, so that the searching sign goes away while the retry
                // is on offer.
                showCandidates({});
            });
}

void VelkUIUserTrophyRecoverChoice::showCandidates(const QList<VelkRecoverData>& candidates)
{
    searching.hide();
    // Comes before the early return, so that the registration form also closes after a lone match.
    scenes().unload(VelkParameters::USER_REGISTRATION_2);
    // The back end attaches a lone exact match by itself.
    if (candidates.size() == 1 && candidates.first().score == 0)
        return leaveWithResult();

    m_candidates.reset();
    // Takes candidates from the front, so the back end's order decides which are kept: of five,
    // rows 0 to 2.
    for (const VelkRecoverData& candidate : candidates.mid(0, mostCandidates))
        m_candidates.append(candidate.user_result);
    PanelNoTrophyMatch.setShown(candidates.isEmpty());
    PanelRetrievedTrophies.setShown(!candidates.isEmpty());
}

QString VelkUIUserTrophyRecoverChoice::bibOrTeam(const VelkRecoverData2& result) const
{
    // A team trial shows the name looked up from the result's number; otherwise the bib appears if
    // the trial uses bibs.
    if (m_trial.team_requested)
        return getTeamName(m_trial, result.team_number);
    return m_trial.use_bib_number ? bibText(result.bib_number) : "";
}

void VelkUIUserTrophyRecoverChoice::onClickChoix(int position)
{
    // A position without a row gives null and leaves the earlier choice in place.
    if (const VelkRecoverData2* candidate = m_candidates.at(position)) {
        userResultIdSelected = candidate->id;
        Q_EMIT selectionChanged();
    }
}

void VelkUIUserTrophyRecoverChoice::onConfirmTrophyChoice()
{
    // The circle doubles as the sign that a claim is under way, so a second press does nothing.
    if (userResultIdSelected.isEmpty() || loadingCircle.shown())
        return;
    loadingCircle.show();
    m_notClaimed.hide();
    // The session owns the reply, so a claim that succeeds after the screen has closed still leads
    // to the trophy check. The failure path may then find no screen, hence the QPointer, which
    // turns null when the screen is destroyed.
    accepted(VelkTrialsAPIClient::Instance().SetMyUserResults(accessToken(), userResultIdSelected))
        .then(
            VelkUser::Instance().session(), [](const VelkUserResultsData&) { leaveWithResult(); },
            [screen = QPointer(this)](const Failure& error) {
                log::error("VelkTrialList - SetMyUserResults | error : " + error.message());
                // The choice stays, to be sent again or given up with its own button.
                if (!screen)
                    return;
                screen->loadingCircle.hide();
                showFailure(screen->m_notClaimed, error);
            });
}

void VelkUIUserTrophyRecoverChoice::unloadScene()
{
    leaveWithoutResult();
}

} // namespace velk
