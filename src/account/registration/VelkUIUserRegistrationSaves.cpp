/*
 * Sends the filled-in form to the server and turns the reply into an outcome for whoever opened
 * the form. `save` packs the trial and the typed person into a `RegistrationOutcome` and picks one
 * of four requests. Each path goes through `beginSending`, then ends in `finish` when accepted, or
 * in `fail` or `notSaved` when not. The outcome travels by copy through the callbacks, which
 * overwrite parts of it with what the server answered.
 */
#include "account/registration/VelkUIUserRegistration.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClientGeneric.h"
#include "frame/core/VelkExtensions.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

// Compared with the `error_code` of a failed request; the second is also looked for in
// `error_message`.
constexpr auto alreadyParticipating = "ALREADY_PARTICIPATING";
constexpr auto invalidCredentials = "INVALID_CREDENTIALS_MESSAGE";

} // namespace

// Reads every row as it stands, whether or not the configuration shows it. `id` stays empty
// because the form knows none.
VelkTrialUserBody VelkUIUserRegistration::getActualTrialUser() const
{
    const QDate born = birthDate();
    // A valid date gets a midnight time appended, so 7 April 1990 is sent as "1990-04-07
    // 00:00:00.000"; an invalid one becomes a null string instead of a bare time.
    return {.id = "",
            .email = emailfield.text(),
            .first_name = firstnamefield.text(),
            .last_name = lastnamefield.text(),
            .phone_number = m_phone.number(),
            .bib_number = bibfield.text(),
            .team_number = teamNumber(),
            .info_1 = info1field.text(),
            .info_2 = info2field.text(),
            .gender = genderValue(genderfield.index()),
            .birthdate = born.isValid() ? born.toString("yyyy-MM-dd") + " 00:00:00.000" : QString(),
            .password = passwordfield.text()};
}

// Goes by the configuration's flags and blanks a copy, so the fields themselves keep their text.
VelkTrialUserBody VelkUIUserRegistration::shownTrialUser() const
{
    VelkTrialUserBody person = getActualTrialUser();
    if (!m_form.bibOn)
        person.bib_number = "";
    if (!m_form.info1On)
        person.info_1 = "";
    if (!m_form.info2On)
        person.info_2 = "";
    return person;
}

// The mode decides first, and the password row only matters for the modes left over: row off means
// `SaveAutreParticipant`, row on means `RegisterParticipant`. The outcome carries the unfiltered
// person, while the last three requests send the filtered one.
void VelkUIUserRegistration::save()
{
    const RegistrationOutcome outcome{
        .success = true, .trialId = GetCurrentTrialId(), .participant = getActualTrialUser()};
    if (m_form.mode == RegistrationMode::MeRegistration)
        SaveMyParticipation(outcome);
    else if (m_form.mode == RegistrationMode::PreUserRegistration)
        SavePreUser(outcome, shownTrialUser());
    else if (authentified())
        SaveAutreParticipant(outcome, shownTrialUser());
    else
        RegisterParticipant(outcome, shownTrialUser());
}

// Runs two requests in sequence: the profile fields, then the registration through `AddMeToTrial`.
void VelkUIUserRegistration::SaveMyParticipation(const RegistrationOutcome& outcome)
{
    const VelkTrialUserBody& me = outcome.participant;
    // Pairs a member of `VelkUser` with its new value. Only rows that are switched on are added,
    // so a hidden row cannot overwrite the stored profile.
    VelkUser::ProfileFields names;
    if (m_form.genderOn)
        names.append({&VelkUser::genre, me.gender});
    if (m_form.lastnameOn)
        names.append({&VelkUser::nom, me.last_name});
    if (m_form.firstnameOn)
        names.append({&VelkUser::prenom, me.first_name});
    if (m_form.phoneOn)
        names.append({&VelkUser::phoneNumber, me.phone_number});
    // Must come before the branch below, since `AddMeToTrial` does not call `beginSending` itself.
    // With no row switched on, `names` is empty and equals an untouched `m_savedNames`, so the
    // profile request is skipped.
    beginSending(false);
    // A retry after a refused registration does not send again the names that were saved.
    if (names == m_savedNames)
        return AddMeToTrial(outcome);
    // The registration waits for the names, so that a refusal of either shows on the form.
    VelkUser::Instance().saveProfile(
        names, this, [this, names, outcome](const std::optional<Failure>& failure) {
            if (failure) {
                log::error("VelkUIUserRegistration SaveMyParticipation / " + failure->message());
                return notSaved(failureCause(*failure));
            }
            // Recorded only once the profile was saved. If the registration then fails and the
            // person corrects a name, the lists differ and the profile is sent again.
            m_savedNames = names;
            AddMeToTrial(outcome);
        });
}

// Takes the outcome by value because the rank is added here and the reply handler amends its own
// copy.
void VelkUIUserRegistration::AddMeToTrial(RegistrationOutcome outcome)
{
    const VelkTrialUserBody& me = outcome.participant;
    // `toInt` gives 0 for an empty or non-numeric text, so "12" becomes 12 and "" becomes 0. The
    // rank goes into the outcome only, not into the request body.
    outcome.rank = rankfield.text().toInt();
    const VelkTrialUserMeBody body{me.bib_number, me.info_1, me.info_2, me.team_number,
                                   generalconditionfield.isOn()};
    accepted(VelkTrialUsersAPIClientGeneric::Instance().AddMeToTrial(outcome.trialId, body))
        .then(
            this,
            [this, outcome](const auto& reply) mutable {
                // The bib number in the reply replaces the typed one, so the caller sees the
                // number the server holds.
                outcome.participant.bib_number = reply.data.trial_user.bib_number;
                // The result is taken over only when it has a real id; with an empty or default
                // one, `outcome.result` stays as it was.
                if (const QString& id = reply.data.result.id;
                    !id.isEmpty() && !VelkExtensions::IsDefaultGuid(id))
                    outcome.result = reply.data.result;
                finish(outcome);
            },
            [this](const Failure& error) {
                log::error("VelkUIUserRegistration SaveMyParticipation / " + error.message());
                const auto* refusal = error.as<Refusal>();
                // `refusal` is null when the failure is of another kind, hence the test before
                // reading its code. This path has its own panel, `PanelParticipantExisteUser`,
                // apart from the one used when registering somebody else.
                if (refusal && refusal->error_code == alreadyParticipating)
                    return fail(PanelParticipantExisteUser);
                notSaved(failureCause(error));
            });
}

// Copies the person field by field into the body for pre-registration, which carries no password.
void VelkUIUserRegistration::SavePreUser(const RegistrationOutcome& outcome, const VelkTrialUserBody& person)
{
    const VelkPreUserBody guest{.first_name = person.first_name,
                                .last_name = person.last_name,
                                .email = person.email,
                                .gender = person.gender,
                                .birthdate = person.birthdate,
                                .phone_number = person.phone_number,
                                .bib_number = person.bib_number,
                                .team_number = person.team_number,
                                .info1 = person.info_1,
                                .info2 = person.info_2};
    beginSending(true);
    VelkTrialCreateAPIClient::Instance()
        .SavePreUsers(token(), outcome.trialId, {.users = {guest}})
        .then(
            this, [this, outcome](const VelkTrialUsersResponse2& reply) { takeAddedPeople(outcome, reply); },
            [=, this](const Failure& error) {
                // The closure repeats the request with copies of `outcome` and `person`; the
                // references passed in may be gone by the time the reply arrives.
                reportFailure(error, this, "SavePreUser", [=, this] { SavePreUser(outcome, person); });
                notSaved(failureCause(error));
            });
}

// Sends the person as a list of one, with both mail and SMS notification switched on.
void VelkUIUserRegistration::SaveAutreParticipant(const RegistrationOutcome& outcome,
                                                  const VelkTrialUserBody& person)
{
    beginSending(true);
    VelkTrialUsersAPIClient::Instance()
        .SetTrialUsers(token(), outcome.trialId, {.users = {person}, .send_mail = true, .send_sms = true})
        .then(
            this,
            [this, outcome](VelkTrialUsersResponse2 reply) {
                // A mere pre-registration is not what was asked for.
                reply.data.pre_trial_users_count = 0;
                reply.data.pre_trial_users.clear();
                // With the pre-registrations zeroed, a reply that holds nothing else counts as not
                // added: one pre-registered person and no other count ends in
                // `notSaved("refused")`.
                takeAddedPeople(outcome, reply);
            },
            [=, this](const Failure& error) {
                reportFailure(error, this, "SaveParticipants",
                              [=, this] { SaveAutreParticipant(outcome, person); });
                notSaved(failureCause(error));
            });
}

// Common end of `SavePreUser` and `SaveAutreParticipant`. An existing participation is tested
// first, so it shows its own panel rather than the general refusal.
void VelkUIUserRegistration::takeAddedPeople(RegistrationOutcome outcome,
                                             const VelkTrialUsersResponse2& reply)
{
    const VelkTrialUsersDataResponse& data = reply.data;
    if (data.already_participating_users_count != 0)
        return fail(PanelParticipantExiste);
    // One non-zero count among the four is enough, and an unsure user counts as added too.
    const bool added = data.pre_trial_users_count || data.added_users_count ||
                       data.added_and_registered_users_count || data.unsure_users_count;
    if (!reply.is_success || !added)
        return notSaved("refused");

    // Joined in this order, so `first()` below comes from the earliest list that is not empty. As
    // one person was sent, that entry stands for them.
    const auto people =
        data.pre_trial_users + data.added_users + data.added_and_registered_users + data.unsure_users;
    // The counts can be non-zero while the lists are empty; the typed bib number and e-mail are
    // then kept.
    if (!people.isEmpty()) {
        outcome.participant.bib_number = people.first().bib_number;
        outcome.participant.email = people.first().email;
    }
    // Hidden here because `finish` leaves the circle alone for the sake of `RegisterParticipant`.
    loadingCircle.hide();
    finish(outcome);
}

// Creates the account and the participation in one request, then hands the login tokens to the
// caller through the outcome.
void VelkUIUserRegistration::RegisterParticipant(RegistrationOutcome outcome, const VelkTrialUserBody& person)
{
    const VelkTrialUserBody2 body{.first_name = person.first_name,
                                  .last_name = person.last_name,
                                  .email = person.email,
                                  .phone_number = person.phone_number,
                                  .birthdate = person.birthdate,
                                  .gender = person.gender,
                                  .password = person.password,
                                  .bib_number = person.bib_number,
                                  .team_number = person.team_number,
                                  .info_1 = person.info_1,
                                  .info_2 = person.info_2,
                                  .conditions_accepted =
                                      m_form.generalConditionsOn && generalconditionfield.isOn(),
                                  .client_id = VelkParameters::ClientId,
                                  .client_secret = VelkParameters::ClientSecret};
    // Given to `accepted` as a further condition on the reply, because the outcome's tokens are
    // useless without an access token.
    const auto signsIn = [](const VelkRegisterTrialParticipantResponse2& reply) {
        return !reply.data.login_result.access_token.isEmpty();
    };
    beginSending(true);
    accepted(VelkTrialUsersAPIClient::Instance().RegisterTrialParticipant(outcome.trialId, body), signsIn)
        .then(
            this,
            // The circle goes on turning while the caller signs the account in.
            [this, outcome](const VelkRegisterTrialParticipantResponse2& reply) mutable {
                outcome.participant.bib_number = reply.data.bib_number;
                outcome.tokens = reply.data.login_result;
                finish(outcome);
            },
            [=, this](const Failure& error) {
                const VelkErrorMessage why = errorMessageOf(error);
                // The code may arrive in either field, so both are compared. This case returns
                // before `reportFailure`, since repeating the request with the same password would
                // not help.
                if (why.error_code == invalidCredentials || why.error_message == invalidCredentials) {
                    incorrectPassword.show();
                    return fail(PanelMdpIncorrect);
                }
                reportFailure(error, this, "RegisterParticipant",
                              [=, this] { RegisterParticipant(outcome, person); });
                // Tested after the report, and only to choose the panel: an existing participation
                // shows `PanelParticipantExiste` in place of the general failure.
                if (why.error_code == alreadyParticipating)
                    return fail(PanelParticipantExiste);
                notSaved(failureCause(error));
            });
}

// Opens the sending state that `fail` and `finish` close again; cancelling is unavailable in
// between.
void VelkUIUserRegistration::beginSending(bool showCircle)
{
    hideBlocsPanel();
    m_sending = true;
    ButtonAnnuler.setAvailable(false);
    loadingCircle.setShown(showCircle);
}

// Ends the sending state and leaves the form open, so the person can correct a row and try again.
void VelkUIUserRegistration::fail(const ui::Object& message)
{
    m_sending = false;
    ButtonAnnuler.setAvailable(true);
    loadingCircle.hide();
    message.show();
}

void VelkUIUserRegistration::notSaved(const QString& cause)
{
    // The cause is set before `fail` shows the panel, so it never appears with the cause of an
    // earlier attempt.
    PanelSaveEchec.set("cause", cause);
    fail(PanelSaveEchec);
}

// With a `redir` callback, the caller receives the outcome and closing is left to it; without one,
// the form closes itself.
void VelkUIUserRegistration::finish(const RegistrationOutcome& outcome)
{
    m_sending = false;
    ButtonAnnuler.setAvailable(true);
    if (m_form.redir)
        m_form.redir(outcome);
    else
        closeRegistration();
}

} // namespace velk
