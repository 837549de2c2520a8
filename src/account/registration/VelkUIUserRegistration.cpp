/*
 * Runs the registration form: shows the fields that its configuration asks for, checks them and
 * passes them on to be saved. configure stores the configuration in `m_form`, and formatBlocUser
 * lays the rows out from it; choosing a child trial changes what `m_form` requests and lays them
 * out again. The checks let hidden rows pass, so the layout has to follow `m_form` before validate
 * runs. The email check works beside this and sets the password label and the NewUser preference.
 */
#include "account/registration/VelkUIUserRegistration.h"

#include "account/registration/RegistrationRules.h"
#include "backend/trials/VelkTrialHelper.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Browser.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIUserRegistration> scene(VelkParameters::USER_REGISTRATION_2,
                                                      "account/registration/UserRegistration2.qml");

// Smallest lengths that still pass: a password of 7 characters is accepted, one of 6 is marked.
constexpr int shortestName = 3;
constexpr int shortestPassword = 7;
constexpr int shortestPhone = 6;

void showRow(const ui::Field& field, bool on, bool required, std::function<QString()> label)
{
    field.setShown(on);
    // The star is added as the label is composed, so it survives a new translation. A configured
    // label that already ends in one, such as "Bib*", does not get a second.
    field.composeLabel([required, label = std::move(label)] {
        const QString text = label();
        return required && !text.endsWith('*') ? text + '*' : text;
    });
}

/// A hidden row passes, and so does an empty one that is not required.
bool passes(const ui::Field& field, bool required, bool valid = true)
{
    // `valid` counts for a shown row with text in it; callers may therefore compute it from an
    // empty field without harm.
    return !field.shown() || (field.text().isEmpty() ? !required : valid);
}

bool passesLength(const ui::Field& field, bool required, int shortest)
{
    return passes(field, required, field.text().size() >= shortest);
}

} // namespace

VelkUIUserRegistration::VelkUIUserRegistration() : Screen(VelkParameters::USER_REGISTRATION_MANAGER) {}

void VelkUIUserRegistration::start()
{
    m_phone.PopulatePhoneCodesDropDown();
}

void VelkUIUserRegistration::configure(RegistrationConfiguration configuration)
{
    // Everything below reads `m_form`, so it is filled first.
    m_form = std::move(configuration);
    if (!m_form.title.isEmpty())
        m_title.setText(m_form.title);
    EventNameTitle.setText(m_form.EventNameTitle);
    ShowPanelCreateParticipant(true);
    // Set last, because ShowPanelCreateParticipant(true) empties this field along with the others.
    bibfield.setText(m_form.bibNumber);
}

// With `clear` false the typed values stay, except those that fillFromUser writes again when users
// register themselves.
void VelkUIUserRegistration::ShowPanelCreateParticipant(bool clear)
{
    PanelNouveauParticipant.show();
    if (clear)
        clearFields();
    // A neutral label until emailAnalyse knows whether the address has an account.
    showPasswordLabel("Password");
    formatBlocUser();
    if (m_form.trialOn)
        GetChildsTrials();
}

void VelkUIUserRegistration::clearFields()
{
    // Index 0 is the prompt or the empty option, so it means that nothing is chosen.
    for (const ui::Choice* choice : {&trialfield, &genderfield, &teamfield})
        choice->setIndex(0);
    for (const ui::Field* field :
         {&lastnamefield, &firstnamefield, &birthdayfield, &emailfield, &passwordfield, &bibfield,
          &info1field, &info2field, &rankfield, &ranktextfield})
        field->clear();
    m_phone.showStored({});
    generalconditionfield.setOn(false);
}

// Leaves the password row out, so that a change of trial does not undo the label set by the email
// check.
void VelkUIUserRegistration::formatBlocUser()
{
    const RegistrationConfiguration& form = m_form;
    trialfield.setShown(form.trialOn);
    genderfield.setShown(form.genderOn);
    showRow(lastnamefield, form.lastnameOn, form.lastnameRequired, translation("SignUpLastName"));
    showRow(firstnamefield, form.firstnameOn, form.firstnameRequired, translation("SignUpFirstName"));
    showRow(birthdayfield, form.birthdayOn, form.birthdayRequired, translation("RegistrationBirthday"));
    showRow(emailfield, form.emailOn, form.emailRequired, translation("SignInEmail"));
    PanelPhone.setShown(form.phoneOn);
    showRow(m_phone.field, form.phoneOn, form.phoneRequired, translation("PhoneNumberLabel"));
    showTeams();
    // A label from the configuration comes first, with the translated key as the fallback.
    showRow(bibfield, form.bibOn, form.bibRequired, ownOr(form.bibLabel, "BibNumberFull"));
    showRow(info1field, form.info1On, form.info1Required, ownOr(form.info1Label, "RegistrationExtra"));
    showRow(info2field, form.info2On, form.info2Required, ownOr(form.info2Label, "RegistrationExtra"));
    showRow(rankfield, form.rankOn, form.rankRequired, translation("RegistrationRank"));
    showRow(ranktextfield, form.rankTextOn, form.rankTextRequired, translation("RegistrationRankText"));
    PanelGeneralConditions.setShown(form.generalConditionsOn);
    // Done at each layout in this mode, so the account's values return after a change of trial.
    if (form.mode == RegistrationMode::MeRegistration)
        fillFromUser();
}

void VelkUIUserRegistration::showPasswordLabel(const QString& key)
{
    showRow(passwordfield, m_form.passwordOn, m_form.passwordRequired, translation(key));
}

void VelkUIUserRegistration::showTeams()
{
    QStringList names;
    for (const VelkTeam& team : std::as_const(m_form.teams))
        names << team.team_name;
    // The prompt takes index 0, which is why teamNumber subtracts one.
    teamfield.composeOptions([prompt = ownOr(m_form.teamLabel, "SelectYourTeam"), names] {
        return QStringList{prompt()} + names;
    });
    teamfield.setShown(m_form.teamOn);
}

void VelkUIUserRegistration::fillFromUser()
{
    const VelkUser& user = VelkUser::Instance();
    genderfield.setIndex(genderOption(user.genre));
    lastnamefield.setText(user.nom);
    firstnamefield.setText(user.prenom);
    emailfield.setText(user.email);
    m_phone.showStored(user.phoneNumber);
    onFieldValueChange(user.nom);
}

void VelkUIUserRegistration::GetChildsTrials()
{
    const TrialsParameters filter{.open_trials = true};
    accepted(VelkTrialsAPIClient::Instance().GetChildsTrials(token(), filter, m_form.trialId, authentified()))
        .then(
            this,
            [this](const VelkTrialsResponse& reply) {
                // A reply without data leaves the drop-down as it was.
                if (reply.hasData)
                    showTrials(reply.data, "NoTrialChoice");
            },
            [this](const Failure& error) {
                reportFailure(error, this, "GetChildsTrials", [this] { GetChildsTrials(); });
                // Also empties `DropTrial`, so the line that gives the reason cannot be picked as
                // a trial.
                showTrials({}, "OfflineChoice");
            });
}

void VelkUIUserRegistration::showTrials(const QList<VelkTrialsData>& trials, const QString& whenNoneKey)
{
    // Kept in the order of the options: option 1 is `DropTrial[0]`, after the prompt.
    DropTrial = trials;
    trialfield.composeOptions([trials, whenNoneKey] {
        return QStringList{translate("Label_SelectionnezVotreEpreuve")} +
               (trials.isEmpty() ? QStringList{translate(whenNoneKey)}
                                 : VelkUIHelp::GetSubtrialsNamesToDisplay(trials));
    });
}

void VelkUIUserRegistration::onTrialChange(int value)
{
    // Refuses the prompt and also the reason shown for an empty list, where 1 > 0, and puts the
    // prompt back.
    if (value < 1 || value > DropTrial.size())
        return trialfield.setIndex(0);
    const VelkTrialsData& trial = DropTrial.at(value - 1);
    // The recovery scenes take their trial from here.
    VelkUser::Instance().trialToRecoverTrophy = trial;
    // Has to come before formatBlocUser, which shows the rows by what `m_form` now requests.
    m_form.askWhatIsRequestedBy(trial);
    forgetSuggestions();
    incorrectTrial.hide();
    formatBlocUser();
}

QString VelkUIUserRegistration::GetCurrentTrialId() const
{
    // With the prompt selected the index is -1, for which `value` gives an empty record; its empty
    // id is what validate marks as a missing trial.
    return m_form.trialOn ? DropTrial.value(trialfield.index() - 1).id : m_form.trialId;
}

QString VelkUIUserRegistration::teamNumber() const
{
    // The prompt gives an empty number in the same way, through index -1.
    return m_form.teamOn ? m_form.teams.value(teamfield.index() - 1).team_number : QString();
}

QDate VelkUIUserRegistration::birthDate() const
{
    // The current local year settles two-digit years, so the latest year that is not in the future
    // is taken.
    return parseBirthDate(birthdayfield.shownText(), service<Clock>().nowLocal().date().year());
}

QString VelkUIUserRegistration::token() const
{
    // Child trials can be read without signing in; the token is then empty, and the call is told
    // so by its last argument.
    return authentified() ? accessToken() : "";
}

namespace {

/// As they travel, whatever the language of their labels; the first option is none.
const QStringList genderValues{QString(), "M.", "Mme"};

} // namespace

int VelkUIUserRegistration::genderOption(const QString& gender)
{
    // "Mme" gives 2. A value not in the list gives -1 from indexOf, which max turns into 0, the
    // empty option.
    return gender.isEmpty() ? 0 : std::max(int(genderValues.indexOf(gender)), 0);
}

QString VelkUIUserRegistration::genderValue(int option)
{
    // The reverse of genderOption; an index outside the list gives an empty text.
    return genderValues.value(option);
}

QString VelkUIUserRegistration::asName(const QString& text)
{
    return titleCase(text);
}

// Checks the form while it is still being filled in: `required` is false throughout, so an empty
// row is not marked but a badly written one is.
void VelkUIUserRegistration::hideSelectedInput()
{
    ui::markFaults({
        {incorrectLastName, passesLength(lastnamefield, false, shortestName)},
        {incorrectFirstName, passesLength(firstnamefield, false, shortestName)},
        {incorrectBirthday, passes(birthdayfield, false, birthDate().isValid())},
        {incorrectEmail, passes(emailfield, false, VelkUIHelp::IsValidEmail(emailfield.text()))},
        {incorrectPassword, passesLength(passwordfield, false, shortestPassword)},
    });
}

bool VelkUIUserRegistration::validate()
{
    const RegistrationConfiguration& form = m_form;
    // The whole list is worked out before markFaults receives it, so one press refreshes each of
    // these marks and does not stop at the first fault.
    return ui::markFaults({
        {incorrectTrial, !GetCurrentTrialId().isEmpty()},
        {incorrectGender, !form.genderOn || genderfield.index() > 0},
        {incorrectLastName, passesLength(lastnamefield, form.lastnameRequired, shortestName)},
        {incorrectFirstName, passesLength(firstnamefield, form.firstnameRequired, shortestName)},
        {incorrectBirthday, passes(birthdayfield, form.birthdayRequired, birthDate().isValid())},
        {incorrectEmail, passes(emailfield, form.emailRequired, VelkUIHelp::IsValidEmail(emailfield.text()))},
        {incorrectPassword, passesLength(passwordfield, form.passwordRequired, shortestPassword)},
        {incorrectPhone, passesLength(m_phone.field, form.phoneRequired, shortestPhone)},
        {incorrectBib, passes(bibfield, form.bibRequired)},
        {incorrectInfo1, passes(info1field, form.info1Required)},
        {incorrectInfo2, passes(info2field, form.info2Required)},
        {incorrectRank, passes(rankfield, form.rankRequired)},
        {incorrectRankText, passes(ranktextfield, form.rankTextRequired)},
        {incorrectGeneralConditions, !form.generalConditionsOn || generalconditionfield.isOn()},
    });
}

void VelkUIUserRegistration::ConfirmButton()
{
    // Keeps a second press from sending the form again while the first is under way.
    if (m_sending)
        return;
    auto& preferences = service<Preferences>();
    // Stored for the recovery search, which reads it later. A hidden rank counts as 0, and so does
    // text that is not a number, since toInt gives 0 for it.
    preferences.setInteger(VelkParameters::Rank, m_form.rankOn ? rankfield.text().toInt() : 0);
    // Clears a score from an earlier recovery, which the same search would otherwise read with
    // this rank.
    preferences.setText(VelkParameters::OriginalScore, "");
    if (validate())
        save();
    else
        Q_EMIT faultsMarked();
}

void VelkUIUserRegistration::emailAnalyse()
{
    // A half-typed address sends no request, and label and preference keep their last state.
    if (!VelkUIHelp::IsValidEmail(emailfield.text()))
        return;
    // Shared by reply and failure, so that label and preference change together. A failed check
    // counts as an unknown address: the label asks for a new password and NewUser becomes "true".
    const auto take = [this](bool exists) {
        showPasswordLabel(exists ? "Password" : "NewPwd");
        service<Preferences>().setText(VelkParameters::NewUser, exists ? "false" : "true");
    };
    // Renewing the scope drops the reply for an address checked earlier, which could otherwise
    // arrive late and set the label for the wrong one.
    accepted(VelkUserApiClient::Instance().GetEmailExist(emailfield.text()))
        .then(
            m_emailCheck.renew(), [take](const VelkEmailResponse& reply) { take(reply.data.exists); },
            [take](const Failure&) { take(false); });
}

void VelkUIUserRegistration::onClicAnnuler()
{
    finish({});
}

void VelkUIUserRegistration::hideBlocsPanel()
{
    // Hides all four notices, so the caller need not know which one is open.
    for (const ui::Object* panel :
         {&PanelParticipantExiste, &PanelParticipantExisteUser, &PanelSaveEchec, &PanelMdpIncorrect})
        panel->hide();
}

void VelkUIUserRegistration::onPasswordForgotten()
{
    // The password scene is loaded after these are written, so that the typed address and the
    // cleared values are in place when it starts.
    auto& preferences = service<Preferences>();
    preferences.setText(VelkParameters::LastValidEmail, emailfield.text());
    preferences.setFlag(VelkParameters::IsPhoneExists, false);
    preferences.setText(VelkParameters::ReinitMdp, "");
    scenes().load(VelkParameters::PASSWORD1);
}

void VelkUIUserRegistration::OnclickConditionsGenerales()
{
    // The address comes from the configuration, so the page can differ from one form to the next.
    service<Browser>().open(m_form.GeneralConditionslabelLink);
}

} // namespace velk
