/*
 * Shows and stores which of four automatic e-mails a trial sends, and its organiser address. OK, a
 * change of trial and the test mails all go through checkAndStore, which checks the address if
 * asked, sends the settings and answers whether they were stored. A private event's address has to
 * belong to an account, while another's only has to be well formed. After a success the settings
 * are copied into the local records of that trial, and the waiting step goes on; after a failure
 * the user stays on the screen.
 */
#include "wizard/guests/VelkUITrialCreateCommuinication.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateCommuinication> scene(VelkParameters::TRIAL_CREATE_COMMUNICATION,
                                                               "wizard/guests/TrialCreateCommunication.qml");

bool sameAddress(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Every save of a trial carries these settings too, so a record left out here would revert them.
void updateCurrentTrial(const QString& trialId, const VelkCommunicationConfigBody& settings)
{
    // Selects by id, so the caller can pass over all records, and one trial's settings do not
    // spread to the event or to its other trials.
    const auto update = [&](VelkTrialsData& trial) {
        if (trial.id != trialId)
            return;
        trial.control_email = settings.email;
        trial.send_mail_1 = settings.send_mail_1;
        trial.send_mail_2 = settings.send_mail_2;
        trial.send_mail_3 = settings.send_mail_3;
        trial.send_mail_4 = settings.send_mail_4;
    };
    update(*wizard().currentTrial);
    for (const TrialPtr& trial : std::as_const(wizard().ChildsTrial))
        update(*trial);
    // The manager's cached lists hold separate copies of the trials, which would otherwise show
    // the old settings on the next visit.
    for (QList<VelkTrialsData>& cached : VelkTrialsManager::Instance().ChildrenTrialsByParentId)
        std::ranges::for_each(cached, update);
}

} // namespace

VelkUITrialCreateCommuinication::VelkUITrialCreateCommuinication()
    : WizardSection(VelkParameters::CREATE_TRIAL_COMMUNICATION_MANAGER)
{
}

void VelkUITrialCreateCommuinication::fill()
{
    setMailsSending(false);
    Email1.compose(translation(privateFlow() ? "MailInvitationPrivate" : "MailInvitationPublic"));
    PanelTextInfo.setShown(!privateFlow());
    PanelSenderName.setShown(privateFlow());
    trialToShow = m_choice.open();
    // Has to follow open, which may have shown this same drop-down.
    if (privateFlow())
        PanelEventChildren.hide();
    // Without a trial, open has already started a creation or reported the failure, and the fields
    // stay as they are.
    if (trialToShow)
        DisplayCommunicationConfig();
}

void VelkUITrialCreateCommuinication::DisplayCommunicationConfig()
{
    Email1.setOn(trialToShow->send_mail_1);
    Email2a.setOn(trialToShow->send_mail_2);
    Email3.setOn(trialToShow->send_mail_3);
    Email4.setOn(trialToShow->send_mail_4);
    OrganizerMail.setText(trialToShow->control_email);
    // Checks the stored address at once, so that a private event shows its sender's name or the
    // error from the start.
    if (!trialToShow->control_email.isEmpty())
        CheckOrganizerMail(trialToShow->control_email);
}

void VelkUITrialCreateCommuinication::OnOrganizerMailEndEdit(const QString& email)
{
    // A public event's address is not checked here but when the settings are about to be stored.
    if (trialToShow && trialToShow->private_event)
        lookUpAccount(email);
}

Promise<bool> VelkUITrialCreateCommuinication::CheckOrganizerMail(const QString& mail)
{
    // Needs trialToShow to be set; callers test it or have just filled it.
    return trialToShow->private_event ? lookUpAccount(mail) : Promise<bool>::resolved(checkForm(mail));
}

// Answers true only if an account was found and the field still holds the address that was asked
// about.
Promise<bool> VelkUITrialCreateCommuinication::lookUpAccount(const QString& mail)
{
    const Promise<bool> known;
    const auto conclude = [this, mail, known](bool found, const QString& name,
                                              std::function<QString()> why = translation("MailsNoAccount")) {
        // A late answer for a replaced address leaves the screen alone and counts as not passed,
        // so nothing is stored on the strength of it.
        const bool current = mail == OrganizerMail.text();
        if (current) {
            OrganizerMailError.compose(why);
            OrganizerMailError.setShown(!found);
            OrganizerNameText.setText(name);
        }
        known.resolve(found && current);
    };
    // An empty address fails without a request, and the error is shown at once.
    if (mail.isEmpty()) {
        conclude(false, "");
        return known;
    }
    // The address is the key, so that leaving the field and then pressing OK can share one lookup.
    m_accountLookUp
        .share(mail,
               [&] { return accepted(VelkUserApiClient::Instance().GetUserByEmail(accessToken(), mail)); })
        .then(
            this,
            [conclude](const GetUserByEmailResponse& reply) {
                conclude(true, reply.data.first_name + " " + reply.data.last_name);
            },
            [conclude](const Failure& error) {
                // Only the back end's answer tells that the address is no account's.
                conclude(false, "",
                         error.as<Refusal>() ? translation("MailsNoAccount")
                                             : byCause(error, "MailsAccountLost", "MailsAccountNotChecked"));
            });
    return known;
}

bool VelkUITrialCreateCommuinication::checkForm(const QString& mail)
{
    if (VelkUIHelp::IsValidEmail(mail))
        return true;
    OrganizerMailError.compose(translation("MailAddressInvalid"));
    OrganizerMailError.show();
    return false;
}

bool VelkUITrialCreateCommuinication::ValidateControlEmail()
{
    // An empty address in the private flow goes on to the account lookup, which shows the error.
    return privateFlow() ? !OrganizerMail.text().isEmpty() : checkForm(OrganizerMail.text());
}

bool VelkUITrialCreateCommuinication::addressChanged() const
{
    const QString address = OrganizerMail.text();
    // An empty field does not count as a change, since updateBdd puts the user's contact address
    // in its place. Case is ignored, so "Ann" and "ann" are equal.
    return !address.isEmpty() && !sameAddress(address, trialToShow->control_email);
}

void VelkUITrialCreateCommuinication::OnClickOK()
{
    // Leaves without a request when there is no trial to store, or when nothing changed and the
    // address passes the quick test.
    if (!trialToShow || (!_ValueChanged && ValidateControlEmail()))
        return leave();
    const QString address = OrganizerMail.text();
    // OK is stricter than the other two callers: an empty address is checked too, and so is an
    // unchanged one that differs from the current event's.
    const bool check =
        address.isEmpty() || addressChanged() || !sameAddress(address, wizard().currentTrial->control_email);
    checkAndStore(check).then(this, [this](bool stored) {
        if (stored)
            leave();
    });
}

void VelkUITrialCreateCommuinication::OnChildSelect(int dropdownIndex)
{
    if (TrialChoice::isShown(dropdownIndex))
        return;
    // Stores before switching, because the switch loads the scene again and the edits on screen
    // would be lost.
    checkAndStore(addressChanged()).then(this, [this, dropdownIndex](bool stored) {
        stored ? m_choice.switchTo(dropdownIndex) : m_choice.restore();
    });
}

void VelkUITrialCreateCommuinication::onClickSendTestMails()
{
    if (MailsSending || !trialToShow)
        return;
    // Set before the check starts, so a second click during the check or the storing is ignored.
    setMailsSending(true);
    checkAndStore(addressChanged()).then(this, [this](bool stored) {
        // The test request carries only the recipient and the trial's id, so the mails can follow
        // the screen only once its settings are stored.
        stored ? SendTestMails() : setMailsSending(false);
    });
}

Promise<bool> VelkUITrialCreateCommuinication::checkAndStore(bool check)
{
    // A second call while a save runs answers false at once, and its caller does not go on.
    if (saving())
        return Promise<bool>::resolved(false);
    loadingCircle.show();
    const Promise<bool> outcome;
    // Tied to the outcome itself, so a refused address, a failed request and a success all hide
    // the spinner.
    outcome.always(this, [this] { loadingCircle.hide(); });
    const auto checked = check ? CheckOrganizerMail(OrganizerMail.text()) : Promise<bool>::resolved(true);
    checked.then(this,
                 [this, outcome](bool passed) { passed ? updateBdd(outcome) : outcome.resolve(false); });
    return outcome;
}

void VelkUITrialCreateCommuinication::updateBdd(const Promise<bool>& outcome)
{
    const QString address = OrganizerMail.text();
    // The body is a snapshot: edits made during the request do not alter what is later copied into
    // the records.
    const VelkCommunicationConfigBody body{address.isEmpty() ? VelkUser::Instance().contactEmail() : address,
                                           Email1.isOn(), Email2a.isOn(), Email3.isOn(), Email4.isOn()};
    accepted(
        VelkTrialCreateAPIClient::Instance().UpdateCommunicationConfig(accessToken(), trialToShow->id, body))
        .then(VelkUser::Instance().session(),
              [id = trialToShow->id, body](const VelkCommunicationConfigResponse&) {
                  updateCurrentTrial(id, body);
              })
        .then(
            this,
            [this, outcome, body](const VelkCommunicationConfigResponse&) {
                // trialToShow is a copy that updateCurrentTrial does not reach; with the old
                // address in it, addressChanged would still report a change.
                trialToShow->control_email = body.email;
                _ValueChanged = false;
                outcome.resolve(true);
            },
            [this, outcome](const Failure& error) {
                reportFailure(error, this, "onClickBackPanel", [this] { onClickBackPanel(); });
                // Set before the outcome is resolved, so the code that waits for it can already
                // read the cause.
                wizard().saveFailure = failureCause(error);
                outcome.resolve(false);
            });
}

void VelkUITrialCreateCommuinication::SendTestMails()
{
    loadingCircle.show();
    const QString recipient = VelkUser::Instance().contactEmail();
    accepted(VelkTrialCreateAPIClient::Instance().SendTestMailToOrganizer(accessToken(), {recipient},
                                                                          trialToShow->id))
        .always(this,
                [this] {
                    setMailsSending(false);
                    loadingCircle.hide();
                })
        .then(
            this,
            [this, recipient](const VelkEmptyResponse&) {
                emailDestinataire.setText(recipient);
                PanelMailsEnvoyes.show();
            },
            [this](const Failure& error) {
                log::error("VelkUITrialCreateCommuinication | test mails : " + error.message());
                showFailure(PanelMailsNonEnvoyes, error);
            });
}

void VelkUITrialCreateCommuinication::setMailsSending(bool sending)
{
    // The flag and the button's text change together here; fill calls this with false to start
    // from the idle state.
    MailsSending = sending;
    TxtSendButton.compose(translation(sending ? "MailsSending" : "MailsSendToMe"));
}

} // namespace velk
