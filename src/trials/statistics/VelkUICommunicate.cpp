/*
 * Reads the five counters of a trial, or of each of its races, and turns them into numbers and bar
 * heights for the page. Each answer or failure is filed by trial id, then ShowStats() rebuilds
 * everything on show from those two tables and `m_shownIds`, so answers may come in any order.
 * Changing race only changes `m_shownIds`; nothing is read again.
 */
#include "trials/statistics/VelkUICommunicate.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICommunicate> scene(SceneNames::COMMUNICATE, "trials/statistics/Statistics.qml");

// 736 / 2.7 is about 272.6, which the cast cuts to 272.
constexpr int chartHeight = int(736 / 2.7);

} // namespace

void VelkUICommunicate::start()
{
    const auto& trial = VelkTrialsManager::Instance().CurrentTrial;
    const char* audience = trial && trial->private_event ? "StatsGuests" : "StatsRegistered";
    preinscritsTxt.compose([audience] { return translate("StatsColon", translate(audience)); });
    preinscritsHisto.compose(translation(audience));

    const QString trialId = service<Preferences>().text(PreferenceKeys::TrialId);
    if (m_band.showCurrentTrial()) {
        m_band.GetChildsTrials(trialId, {.open_trials = true, .closed_trials = true},
                               {"BandNoTrial", "BandOffline"}, [this] {
                                   // All the races are asked for first; initializeCategorie() then
                                   // picks what to show, and the chart fills in as the last answer
                                   // arrives.
                                   for (const VelkTrialsData& race : std::as_const(m_band.ChildsTrial))
                                       GetStats(race.id);
                                   initializeCategorie();
                               });
    } else if (!trialId.isEmpty()) {
        m_shownIds = {trialId};
        GetStats(trialId);
    }
}

// Each call adds one to `m_pending` and its end takes one away, so with three reads under way the
// circle hides at the third answer. `trialId` is copied into the callbacks, which may outlive the
// caller's reference.
void VelkUICommunicate::GetStats(const QString& trialId)
{
    ++m_pending;
    loadingCircle.show();
    accepted(VelkTrialsAPIClient::Instance().GetTrialStatistics(accessToken(), trialId))
        .always(this, [this] { loadingCircle.setShown(--m_pending > 0); })
        .then(
            this,
            [this, trialId](const VelkTrialsStatResponse& reply) {
                // An answer without data counts as a failed read too, so retryFailedStats() will
                // ask for it again.
                if (reply.hasData)
                    ChildsStatsbyTrialId.insert(trialId, reply.data);
                else
                    m_failures.insert(trialId, "refused");
                ShowStats();
            },
            [this, trialId](const Failure& error) {
                m_failures.insert(trialId, failureCause(error));
                reportFailure(error, this, "GetStats", [this] { retryFailedStats(); });
                ShowStats();
            });
}

void VelkUICommunicate::retryFailedStats()
{
    // The table is emptied before the new reads, so a success leaves no old cause behind and a new
    // failure can be filed without touching the list being walked.
    for (const QString& trialId : std::exchange(m_failures, {}).keys())
        GetStats(trialId);
}

void VelkUICommunicate::moveRace(int step)
{
    const int stops = int(m_band.ChildsTrial.size()) + 1;
    if (stops == 1)
        return;
    // The shift by one puts `allRaces` (-1) at 0, and adding `stops` keeps the remainder from
    // going negative. With three races `stops` is 4: a step of -1 from -1 gives (-1 + 1 - 1 + 4) %
    // 4 - 1 = 2, the last race, and a step of 1 from there gives -1 again.
    categorieNumber = (categorieNumber + 1 + step + stops) % stops - 1;
    initializeCategorie();
}

void VelkUICommunicate::initializeCategorie()
{
    m_shownIds.clear();
    if (categorieNumber == allRaces) {
        m_band.showTranslatedLabel("BandAllTrials");
        std::ranges::transform(m_band.ChildsTrial, std::back_inserter(m_shownIds), &VelkTrialsData::id);
    } else {
        m_band.showRace(categorieNumber);
        m_shownIds << m_band.ChildsTrial[categorieNumber].id;
    }
    ShowStats();
}

void VelkUICommunicate::ShowStats()
{
    m_counts.clear();
    m_bars.clear();
    m_failure.clear();
    // When several of the shown trials failed, the last one in `m_shownIds` gives the cause.
    for (const QString& id : std::as_const(m_shownIds))
        m_failure = m_failures.value(id, m_failure);
    // No partial sum is drawn: one missing race leaves both lists empty.
    if (std::ranges::all_of(m_shownIds,
                            [this](const QString& id) { return ChildsStatsbyTrialId.contains(id); })) {
        VelkUIStat sum;
        for (const QString& id : std::as_const(m_shownIds))
            sum = sum + ChildsStatsbyTrialId[id];
        drawHistogram(sum);
    }
    Q_EMIT statsChanged();
}

void VelkUICommunicate::drawHistogram(const VelkUIStat& counts)
{
    const Histogram bars = Histogram::of(counts, chartHeight);
    m_bars = {bars.preRegistered, bars.registered, bars.distributed, bars.discovered, bars.shared};
    m_counts = {counts.pre_registered_count, counts.registered_count, counts.results_count,
                counts.discovered_results_count, counts.shared_results_count};
}

void VelkUICommunicate::retourEvenements()
{
    if (!wizard().FromDisplayOwnEvents)
        return scenes().load(SceneNames::TRIAL_LIST);
    // The panel comes back only on failure, since success loads another scene.
    PanelReturn.hide();
    wizard()
        .findOwnEvents(wizard().DisplayPrivateEvents)
        .then(
            this,
            [](bool found) {
                scenes().load(found ? SceneNames::TRIAL_LIST : SceneNames::TRIAL_CREATE_ACCUEIL);
            },
            [this](const Failure& error) {
                PanelReturn.show();
                log::error("VelkUICommunicate | retourEvenements error " + error.message());
                reportFailure(error, this, "retourEvenements", [this] { retourEvenements(); });
            });
}

} // namespace velk
