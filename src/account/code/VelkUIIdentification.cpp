/*
 * Turns keypad presses or a typed code into a sign-in, and an event code into a registration. Both
 * ways of giving a participant's code meet in ValideInscription(), which waits before it sends the
 * request. Text that does not read as such a code goes to GetTrialsByCode() and, if an event is
 * found, on to the registration form. The code sign-in and the event search share m_busy, so
 * neither starts while the other runs.
 */
#include "account/code/VelkUIIdentification.h"

#include "account/state/SignIn.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Clock.h"
#include "platform/device/Haptics.h"
#include "platform/device/Preferences.h"
#include "platform/http/Message.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIIdentification> scene(VelkParameters::IDENTIFICATION_2,
                                                    "account/code/Identification2.qml");

constexpr int separatorKey = 11;
// Counts the leading "A" that the separator puts in, so a full code is that letter and two digits.
constexpr int codeLength = 3;

/// The closing date is compared, as it is written, with the local time. One that does not read never comes.
bool isClosed(const VelkTrialsData& trial)
{
    const QDate day = QDate::fromString(VelkUIHelp::GetDate(trial.closing_date), "dd/MM/yyyy");
    const QTime time = QTime::fromString(VelkUIHelp::GetTime(trial.closing_date), "HH:mm");
    const QDateTime now = service<Clock>().nowLocal();
    // Pairs compare the day first, and the time only when the days are equal: at 18:01 a closing
    // at 18:00 today has passed, and one at 08:00 tomorrow has not. Without the validity check a
    // null date would sort before any real day and read as closed.
    return day.isValid() && std::pair(day, time) < std::pair(now.date(), now.time());
}

} // namespace

void VelkUIIdentification::start()
{
    inputCode.focus();
    connect(&VelkUser::Instance(), &VelkUser::signInFailed, this, [this] {
        closeRegistrationForm();
        setBusy(false);
        showFailure(NoConnexionDialogBox, "refused");
    });
}

void VelkUIIdentification::OnClickNumber(int num)
{
    // Digits go to the phone part until the separator opens codeA: the keys 1, 2, 3, 4, 11, 5, 6
    // give "1234" and "A56", shown as "1234 - A56". A second separator adds nothing.
    if (num != separatorKey)
        (m_keys.codeA.isEmpty() ? m_keys.phone : m_keys.codeA) += QString::number(num);
    else if (m_keys.codeA.isEmpty())
        m_keys.codeA = "A";
    showKeys();
    if (m_keys.codeA.size() == codeLength)
        ValideInscription({m_pendingSignIn.renew()}, std::nullopt);
}

void VelkUIIdentification::OnEffaceNumber()
{
    (m_keys.codeA.isEmpty() ? m_keys.phone : m_keys.codeA).chop(1);
    // A sign-in may still be waiting out its delay under this scope, for a code that has just lost
    // a character.
    m_pendingSignIn.renew();
    showKeys();
}

void VelkUIIdentification::OnAnnuleNumber()
{
    if (txtCode.text().isEmpty())
        return ButtonBack();
    if (m_busy)
        return;
    m_keys = {};
    m_pendingSignIn.renew();
    showKeys();
}

void VelkUIIdentification::showKeys()
{
    txtCode.setText(m_keys.codeA.isEmpty() ? m_keys.phone : m_keys.phone + " - " + m_keys.codeA);
}

void VelkUIIdentification::setBusy(bool busy)
{
    m_busy = busy;
    txtCode.setShown(!busy);
    loadingCircle.setShown(busy);
}

void VelkUIIdentification::onClickJeParticipe()
{
    if (const auto typed = ParticipantCode::read(inputCode.text()))
        ValideInscription({m_pendingSignIn.renew()}, typed);
    else
        GetTrialsByCode(inputCode.text());
}

Routine VelkUIIdentification::ValideInscription(Owner, std::optional<ParticipantCode> typed)
{
    co_await seconds(0.7);
    // Checked after the wait and not before it, as another request may have set the flag in the
    // meantime.
    if (m_busy)
        co_return;
    setBusy(true);
    const ParticipantCode code = typed.value_or(m_keys);
    signInAfter(VelkConnectionAPIClient::Instance().LoginWithCode(code.phone, code.codeA),
                VelkParameters::ACCUEIL)
        .then(this, {}, [this](const Failure& error) { codeFailed(error); });
}

void VelkUIIdentification::codeFailed(const Failure& error)
{
    setBusy(false);
    service<Haptics>().vibrate();
    const QString& why = error.message();
    // Only a lost connection opens the dialog. After a refused code the device just vibrates, and
    // the keys stay in place to be corrected.
    if (why == http::NoConnectionError || why == http::UnknownHostError || why == http::UnknownError) {
        // Typing the last key again then tries again.
        OnEffaceNumber();
        showFailure(NoConnexionDialogBox, "lost");
    }
}

void VelkUIIdentification::login(const QString& email, const QString& password)
{
    signInAfter(VelkConnectionAPIClient::Instance().LoginWithEmailPassword(email, password),
                VelkParameters::ACCUEIL)
        .then(
            this,
            [email](const auto&) { service<Preferences>().setText(VelkParameters::LastValidEmail, email); },
            [this](const Failure& error) {
                if (error.as<Refusal>() || failureCause(error) == "lost")
                    showFailure(NoConnexionDialogBox, error);
            });
}

void VelkUIIdentification::GetTrialsByCode(const QString& codeT)
{
    if (m_busy)
        return;
    setBusy(true);
    findEventByCode(codeT)
        .always(this, [this] { setBusy(false); })
        .then(
            this, [this](const VelkTrialsResponse& reply) { formatSceneRegistration(reply.data.first()); },
            [this](const Failure& error) { showFailure(panelCodeIncorrect, codeFailureCause(error)); });
}

void VelkUIIdentification::formatSceneRegistration(const VelkTrialsData& trial)
{
    panelCodeIncorrect.hide();
    // Kept in the shared user because registrationCallBack() reads the event back from there when
    // the form is done.
    VelkUser::Instance().trialToRecoverTrophy = trial;
    service<Preferences>().setText(VelkParameters::TrialEventName, trial.event_name);
    openRegistrationForm(this,
                         registrationFor(trial, RegistrationMode::NewAccount,
                                         [this](const auto& outcome) { registrationCallBack(outcome); }));
}

void VelkUIIdentification::registrationCallBack(const RegistrationOutcome& outcome)
{
    if (!outcome.tokens)
        return closeRegistrationForm();
    VelkConnectionManager::Instance().StoreTokens(*outcome.tokens);
    auto& preferences = service<Preferences>();
    preferences.setText(VelkParameters::LastValidEmail, outcome.participant.email);

    VelkUser& user = VelkUser::Instance();
    const auto& trial = user.trialToRecoverTrophy;
    // The trophy choice is offered only for a closed event and, if that event has teams, only with
    // a team number. An event that closed yesterday, has two teams and gets an empty team_number
    // therefore takes the ordinary way to "Accueil2".
    if (!trial || !isClosed(*trial) || (!trial->teams.isEmpty() && outcome.participant.team_number.isEmpty()))
        return user.GetUserInfoSequence("Accueil2");
    preferences.setInteger(VelkParameters::Rank, 0);
    preferences.setText(VelkParameters::OriginalScore, "");
    preferences.setText(VelkParameters::LanchUserInfoSequence, "true");
    scenes().add(VelkParameters::USER_TROPHY_RECOVERY_CHOICE);
}

void VelkUIIdentification::CodeOublie()
{
    scenes().load(VelkParameters::CODE_FORGOTTEN_1);
}

void VelkUIIdentification::ButtonBack()
{
    scenes().load(VelkParameters::DEMARRAGE);
}

} // namespace velk
