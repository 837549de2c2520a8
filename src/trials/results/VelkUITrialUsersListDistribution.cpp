#include "trials/results/VelkUITrialUsersList.h"

#include "backend/call/Refusal.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"

namespace velk {

void VelkUITrialUsersList::ButtonValider()
{
    // Until the races and rows are in, whole, the trial on show is not the one to distribute.
    if (!m_read.ready() || loadingCircle3.shown())
        return;
    hidePanelBloc();
    if (!paymentAllows())
        return;
    const TrialTypeItem& type = CurrentTrial.trial_type;
    if (type.id.isEmpty() || (type.format.isEmpty() && type.result_assignment_mode != "None")) {
        log::warning("Le trial n'a pas de type, impossible de distribuer les médailles ");
        PanelDistributionImpossible1.show();
        return;
    }
    // Blocks, so the answer is known on the next line. One without a list is no answer, and no trial without
    // trophies either.
    const auto trophies =
        accepted(VelkTrialsAPIClient::Instance().GetTrialTrophies(accessToken(), CurrentTrial.id),
                 [](const VelkTrialTrophiesResponse& reply) { return reply.hasData; });
    if (!trophies.succeeded()) {
        log::error(trophies.failure().message());
        failedDistribution(trophies.failure(), "ButtonValider", [this] { ButtonValider(); });
    } else if (trophies.value().data.isEmpty()) {
        log::warning("Le trial n'a pas de médailles affectée, impossible de distribuer les médailles ");
        PanelDistributionImpossible2.show();
    } else if (!InputResultPermitted()) {
        PanelNoDistribution.show();
    } else {
        SetScores(false);
    }
}

/// A lost connection has its overlay, whose retry runs `retry`; any other failure has the screen's panel.
void VelkUITrialUsersList::failedDistribution(const Failure& error, const QString& operation,
                                              const VelkErrorHandler::Operation& retry)
{
    reportFailure(error, m_load.get(), operation, retry);
    showRefusal(PanelEchecDeDistribution, error);
}

void VelkUITrialUsersList::onDistributionReussie()
{
    if (m_payment == Payment::Paid)
        SetScores(true);
}

VelkTrialUserScoreBody VelkUITrialUsersList::scoresBody(bool confirmed)
{
    finishEdit();
    VelkTrialUserScoreBody body{
        .change_results = confirmed,
        .send_mail = confirmed,
        .show_rank = toggleCalculePlace.isOn() || CurrentTrial.trial_type.result_assignment_mode == "Rank",
    };
    for (const PanelUser& row : iUserList.all()) {
        UserScore score = row.identity;
        if ((score.bib_number + score.team_number + score.trial_user_id + score.pre_user_id).isEmpty())
            continue;
        score.results = {m_format.extractValuefromResult(row.result())};
        body.scores << score;
    }
    return body;
}

void VelkUITrialUsersList::SetScores(bool fromContinuerButton)
{
    const auto succeed = [this, fromContinuerButton](const VelkUserResults2Response& reply) {
        fromContinuerButton ? showDistributed(reply.data) : showPreview(reply.data);
    };
    const auto fail = [this, fromContinuerButton](const Failure& error) {
        log::error("VelkUITrialUsersList - PostTrialResults | error : " + error.message());
        failedDistribution(error, "SetScores",
                           [this, fromContinuerButton] { SetScores(fromContinuerButton); });
    };
    const auto hasData = [](const VelkUserResults2Response& reply) { return reply.hasData; };

    // Scores taken from a list that did not come would clear the trial's results.
    if (!m_read.ready())
        return;
    hidePanelBloc();
    loadingCircle3.show();
    PanelDistributionEnCours.setShown(fromContinuerButton);
    const VelkTrialUserScoreBody body = scoresBody(fromContinuerButton);
    accepted(VelkTrialUsersAPIClient::Instance().PostTrialResults(accessToken(), CurrentTrial.id, body),
             hasData)
        .always(m_sending.get(),
                [this] {
                    loadingCircle3.hide();
                    PanelDistributionEnCours.hide();
                })
        .then(m_sending.get(), succeed, fail);
}

/// A preview still on its way would open over the prompt that leaving opens. It only counts, and is asked for
/// again; a distribution on its way holds the screen under its own popup, and stays.
void VelkUITrialUsersList::dropPreview()
{
    if (!loadingCircle3.shown() || PanelDistributionEnCours.shown())
        return;
    m_sending.renew();
    loadingCircle3.hide();
}

void VelkUITrialUsersList::showPreview(const VelkUserResultsData2& counts) const
{
    TxtDetail.compose([=, this] { return translate("AwardAdded", counts.results_added_count); });
    TxtNbreTropheesModifies.compose(
        [=, this] { return translate("AwardUpdated", counts.results_updated_count); });
    TxtNbreTropheesSupprimes.compose(
        [=, this] { return translate("AwardDeleted", counts.results_deleted_count); });
    PanelDistributionReussie.show();
}

void VelkUITrialUsersList::showDistributed(const VelkUserResultsData2& distribution)
{
    valueChanged = false;
    QList<PanelUser> rows = iUserList.all();
    applyDistribution(rows, distribution.results);
    iUserList.reset(std::move(rows));
    if (std::ranges::any_of(distribution.results,
                            [](const VelkUserResultsData& result) { return result.rank != 0; }))
        toggleCalculePlace.setOn(true);
    PanelDistributionDone.show();
}

} // namespace velk
