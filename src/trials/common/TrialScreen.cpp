/*
 * Carries the current trial through the tabs of a trial screen, and the moves between its races
 * and away from it. The context is read from the preferences first; once the races are loaded, the
 * chosen race takes the place of the current trial and the subclass shows it. The race's number
 * travels between tabs through VelkTrialsManager, counted from one there and from zero here. Most
 * ways out go through whenFreeToLeave, which decides when the step it is given may run.
 */
#include "trials/common/TrialScreen.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trials/common/TrialRules.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/TrialDates.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

bool TrialScreen::privateFlow()
{
    return wizard().FromCreatePrivateTrial;
}

bool TrialScreen::readContext()
{
    using Keys = PreferenceKeys;
    const auto& preferences = service<Preferences>();
    // The manager's trial, or a blank one, is only the base: the fields set below come from the
    // preferences and override it.
    CurrentTrial = VelkTrialsManager::Instance().CurrentTrial.value_or(VelkTrialsData());
    CurrentTrial.id = preferences.text(Keys::TrialId);
    CurrentTrial.participating = preferences.flag(Keys::Participating);
    CurrentTrial.participants_list_status = preferences.integer(Keys::ParticipantListStatut);
    CurrentTrial.results_status = preferences.integer(Keys::ResultsStatut);
    CurrentTrial.user_trial.add_users_permitted = preferences.flag(Keys::AddUserPermitted);
    CurrentTrial.user_trial.add_trophies_permitted = preferences.flag(Keys::AddTrophiesPermitted);
    CurrentTrial.user_trial.input_results_permitted = preferences.flag(Keys::InputResultsPermitted);
    CurrentTrial.trial_type.prefix = preferences.text(Keys::Prefix);
    CurrentTrial.trial_type.suffix = preferences.text(Keys::Suffix);
    CurrentTrial.trial_type.format = preferences.text(Keys::ResultFormat);
    m_severalRaces = m_band.showCurrentTrial();
    // Until the races are in, the arrows have nothing to move to.
    m_band.enableArrows(false);
    return m_severalRaces;
}

void TrialScreen::GetChildsTrials(const TrialBand::Texts& texts)
{
    m_raceTexts = texts;
    m_band.GetChildsTrials(
        CurrentTrial.id, {.open_trials = true}, texts,
        [this] {
            // ChildrenOrder 3 among five races gives index 2; 0, or a number past the end, falls
            // back to the first race.
            const int wanted = VelkTrialsManager::Instance().ChildrenOrder - 1;
            categorieNumber = wanted > 0 && wanted < m_band.ChildsTrial.size() ? wanted : 0;
            initializeCategorie();
        },
        [this] {
            // The band has reported it, with a retry of its own.
            NoParticipant.hide();
            m_notRead.compose(translation("BandRacesNotRead"));
            m_read.fail([this] { GetChildsTrials(m_raceTexts); });
        });
}

void TrialScreen::moveRace(int step)
{
    const int count = int(m_band.ChildsTrial.size());
    // Besides having nowhere to go, an empty list would make the remainder below divide by zero.
    if (count == 0)
        return;
    whenFreeToLeave([this, step, count] {
        // Adding count keeps the sum from going negative: one step back from race 0 of 4 gives (0
        // - 1 + 4) % 4 = 3.
        categorieNumber = (categorieNumber + step + count) % count;
        initializeCategorie();
    });
}

void TrialScreen::initializeCategorie()
{
    // The whole record is replaced, including the rights that readContext took from the
    // preferences. This comes first because the steps below work on the new race.
    CurrentTrial = m_band.ChildsTrial[categorieNumber];
    m_band.showRace(categorieNumber);
    m_band.showDate(CurrentTrial.date);
    // Renewed before showTrial; showReadFailure passes the current m_load as the origin of a
    // failure.
    m_load.renew();
    Q_EMIT raceChanged();
    showTrial();
    clearSearchFilter();
}

// With 0 listed of 12, the total appears and the list is called private; with 0 of 0, nobody has
// joined yet and the total stays hidden.
void TrialScreen::showCounts(int listed, int total)
{
    ParticipantsCount.setText(QString::number(total));
    PanelNbreParticipants.setShown(listed != total);
    NoParticipant.compose(translation(total == 0 ? "TrialsNobodyYet" : "TrialsListIsPrivate"));
    NoParticipant.setShown(listed == 0);
}

void TrialScreen::showReadFailure(const char* key, const Failure& error, const QString& operation,
                                  const ui::Object* popup)
{
    // Hidden so that a failed read doesn't pass for an empty list.
    NoParticipant.hide();
    m_notRead.compose(translation(key));
    m_read.fail(error, [this] { readTrialAgain(); },
                {.origin = m_load.get(), .operation = operation, .popup = popup});
}

void TrialScreen::openTab(const QString& scene) const
{
    // Without a race on show, the next tab looks for the one asked before.
    if (raceKnown())
        VelkTrialsManager::Instance().ChildrenOrder = categorieNumber + 1;
    scenes().load(scene);
}

void TrialScreen::GotoParticipants()
{
    whenFreeToLeave([this] { openTab(SceneNames::TRIAL_USER_LIST); });
}

void TrialScreen::GotoScores()
{
    openTab(SceneNames::TRIAL_RESULTS);
}

void TrialScreen::GotoMedal()
{
    whenFreeToLeave([this] {
        // The right to add trophies opens the tab whatever the list's status. Without it, status 1
        // opens it to participants only and status 2 to everyone.
        if (CurrentTrial.user_trial.add_trophies_permitted ||
            isOpenTo(CurrentTrial.trophies_list_status, CurrentTrial.participating))
            openTab(SceneNames::TRIAL_USER_MEDALS);
        else
            PanelNoPublicInfo.show();
    });
}

void TrialScreen::retourEvenements()
{
    // leave() shows the circle, so a second press while it is still working does nothing.
    if (!loadingCircle.shown())
        whenFreeToLeave([this] { leave(); });
}

QString TrialScreen::sceneOfFlow() const
{
    return privateFlow() ? SceneNames::TRIAL_CREATE_PRIVATE_REMISE : "";
}

void TrialScreen::leave()
{
    // A scene set by the flow wins over the trial list. When the user came from their own events,
    // those are fetched first and the list opens only once they have arrived.
    loadingCircle.show();
    if (const QString scene = sceneOfFlow(); !scene.isEmpty())
        return scenes().load(scene);
    if (!wizard().FromDisplayOwnEvents)
        return scenes().load(SceneNames::TRIAL_LIST);
    wizard()
        .findOwnEvents(wizard().DisplayPrivateEvents)
        .then(
            this, [](bool) { scenes().load(SceneNames::TRIAL_LIST); },
            [this](const Failure& error) {
                // The circle must be hidden before a retry, as retourEvenements does nothing while
                // it shows.
                loadingCircle.hide();
                // The meta-object gives the name of the concrete screen, cut here to what follows
                // the last "::".
                const QString className = QString(metaObject()->className()).section("::", -1);
                log::error(className + " | retourEvenements error " + error.message());
                reportFailure(error, this, "retourEvenements", [this] { retourEvenements(); });
            });
}

void TrialScreen::hidePanelBloc()
{
    PanelNoPublicInfo.hide();
}

} // namespace velk
