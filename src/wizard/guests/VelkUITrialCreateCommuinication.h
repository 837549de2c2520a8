/*
 * Declares the section for a trial's automatic e-mails and organiser address. fill asks the trial
 * chooser which trial to show, and the handlers then work on that copy. The section has no save of
 * its own: OK, the change of trial and the test mails store through checkAndStore, whose promise
 * tells them whether to go on.
 */
#pragma once

#include "backend/users/UserRecords.h"
#include "platform/async/InFlight.h"
#include "wizard/guests/TrialChoice.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The four automatic e-mails of a trial and the address that they come from. These settings have a request
/// of their own, and reach the trial's records once it has succeeded.
class VelkUITrialCreateCommuinication : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateCommuinication();

    // The suffix is the state that was clicked, not the one wanted: the On handlers switch the
    // mail off and the Off handlers switch it on.
    Q_INVOKABLE void onClickEmail1_On() { Email1.setOn(false); }
    Q_INVOKABLE void onClickEmail1_Off() { Email1.setOn(true); }
    Q_INVOKABLE void onClickEmail2a_On() { Email2a.setOn(false); }
    Q_INVOKABLE void onClickEmail2a_Off() { Email2a.setOn(true); }
    Q_INVOKABLE void onClickEmail3_On() { Email3.setOn(false); }
    Q_INVOKABLE void onClickEmail3_Off() { Email3.setOn(true); }
    Q_INVOKABLE void onClickEmail4_On() { Email4.setOn(false); }
    Q_INVOKABLE void onClickEmail4_Off() { Email4.setOn(true); }

    Q_INVOKABLE void OnOrganizerMailEndEdit(const QString& email);
    Q_INVOKABLE void OnChildSelect(int dropdownIndex);
    Q_INVOKABLE void onClickSendTestMails();
    Q_INVOKABLE void hideBlocs()
    {
        PanelMailsEnvoyes.hide();
        PanelMailsNonEnvoyes.hide();
    }
    void OnClickOK() override;

protected:
    void fill() override;

private:
    void DisplayCommunicationConfig();
    Promise<bool> CheckOrganizerMail(const QString& mail);
    Promise<bool> lookUpAccount(const QString& mail);
    bool checkForm(const QString& mail);
    // A quick test that decides if an unchanged screen may be left; it does not look up an
    // account.
    bool ValidateControlEmail();
    bool addressChanged() const;

    /// Stores the settings on screen, with `check` only once the address has passed. The spinner shows
    /// meanwhile.
    Promise<bool> checkAndStore(bool check);
    // Settles the given promise once the request has ended, true for stored and false for failed.
    void updateBdd(const Promise<bool>& outcome);
    void SendTestMails();
    void setMailsSending(bool sending);

    // Empty while the event is not stored or its trials could not be read; the handlers test it
    // before using it.
    std::optional<VelkTrialsData> trialToShow;
    // Covers the whole run from the click to the end of the request, including the check and the
    // storing.
    bool MailsSending = false;
    InFlight<GetUserByEmailResponse> m_accountLookUp;
    TrialChoice m_choice{this};

    ui::Object PanelTextInfo{this, "PanelTextInfo"};
    // The same item as the drop-down of m_choice, held here so that the private flow can hide it.
    ui::Object PanelEventChildren{this, "ChildrenDropdown"};
    ui::Toggle Email1{this, "Email1"};
    ui::Toggle Email2a{this, "Email2a"};
    ui::Toggle Email3{this, "Email3"};
    ui::Toggle Email4{this, "Email4"};
    ui::Field OrganizerMail{this, "OrganizerMail"};
    ui::Label OrganizerMailError{this, "OrganizerMailError"};
    ui::Object PanelSenderName{this, "PanelSenderName"};
    ui::Label OrganizerNameText{this, "OrganizerNameText"};
    ui::Label TxtSendButton{this, "TxtSendButton"};
    ui::Object PanelMailsEnvoyes{this, "PanelMailsEnvoyes"};
    ui::Object PanelMailsNonEnvoyes{this, "PanelMailsNonEnvoyes"};
    ui::Label emailDestinataire{this, "emailDestinataire"};
};

} // namespace velk
