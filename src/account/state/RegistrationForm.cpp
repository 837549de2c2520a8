/*
 * Builds the configuration of a registration form from a trial and a mode, opens the form's scene
 * and hands the configuration over once that scene is in place. The caller may change the
 * configuration between registrationFor and openRegistrationForm. The outcome travels back through
 * redir.
 */
#include "account/state/RegistrationForm.h"

#include "frame/core/VelkParameters.h"
#include "platform/async/Routine.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"

namespace velk {

namespace {

// The configuration is taken by value, so it lives in the coroutine across the wait. The scene is
// looked for only when no change is pending; if the form is not found then, nothing is configured.
Routine handOver(Owner, RegistrationConfiguration configuration)
{
    co_await until([] { return !scenes().changesPending(); });
    if (auto* form = scenes().find<RegistrationForm>(VelkParameters::USER_REGISTRATION_MANAGER))
        form->configure(std::move(configuration));
}

} // namespace

void RegistrationConfiguration::askWhatIsRequestedBy(const VelkTrialsData& trial)
{
    bibOn = trial.bib_number_requested;
    bibLabel = trial.bib_label;
    teamOn = trial.team_requested;
    teamLabel = trial.team_label;
    teams = trial.teams;
    info1On = trial.info_1_requested;
    info1Label = trial.info_1_label;
    info2On = trial.info_2_requested;
    info2Label = trial.info_2_label;
}

RegistrationConfiguration registrationFor(const VelkTrialsData& trial, RegistrationMode mode, redirect redir)
{
    using enum RegistrationMode;
    RegistrationConfiguration form;
    form.mode = mode;
    form.trialId = trial.id;
    form.EventNameTitle = trial.event_name;
    form.redir = std::move(redir);
    form.askWhatIsRequestedBy(trial);

    // An organiser invites to the very trial on show, and cannot accept its terms for somebody else.
    if (mode != PreUserRegistration) {
        form.trialOn = trial.children_trials_count > 0;
        form.GeneralConditionslabelLink = trial.terms_and_conditions_url;
        form.generalConditionsOn = !trial.terms_and_conditions_url.isEmpty();
    }
    // Must follow both the copying of the teams and the setting of trialOn. With two child trials
    // the list is emptied while teamOn stays as it was; with none the list is kept.
    if (form.trialOn)
        form.teams.clear(); // They come with the trial that is chosen.
    if (form.teamOn) {
        for (const VelkTeam& team : std::as_const(form.teams))
            log::info("Team= " + team.team_name);
    }

    // OtherParticipant shows the email row without requiring it, and MeRegistration leaves it out.
    form.emailOn = mode != MeRegistration;
    form.emailRequired = mode == PreUserRegistration || mode == NewAccount;
    form.birthdayRequired = mode == MeRegistration || mode == NewAccount;
    form.passwordOn = form.passwordRequired = mode == NewAccount;
    return form;
}

void openRegistrationForm(QObject* owner, RegistrationConfiguration configuration)
{
    // The QPointer turns null when owner is destroyed, so a late outcome cannot call into a screen
    // that is gone. An empty redir closes the form too.
    configuration.redir = [owner = QPointer(owner),
                           redir = std::move(configuration.redir)](const RegistrationOutcome& outcome) {
        if (owner && redir)
            redir(outcome);
        else
            closeRegistrationForm();
    };
    scenes().add(VelkParameters::USER_REGISTRATION_2);
    handOver(Owner{&scenes()}, std::move(configuration));
}

void closeRegistrationForm()
{
    scenes().unload(VelkParameters::USER_REGISTRATION_2);
}

void closeFormOrShowResult(const RegistrationOutcome& outcome)
{
    if (outcome.result)
        scenes().load(VelkParameters::instance()->FirstScenePreference);
    else
        closeRegistrationForm();
}

} // namespace velk
