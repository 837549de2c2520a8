/*
 * Declares a form with three layers of state: the record as it was found, the edits in the fields,
 * and the order being taken. The order's two flags follow its buttons and are exposed to QML.
 * Confirming turns them and the comment field into the text of comments, and a save sends that
 * text without looking at the flags.
 */
#pragma once

#include "account/desk/DeskScreen.h"
#include "account/desk/MedalOrder.h"
#include "backend/participants/ParticipantRecords.h"
#include "backend/users/UserRecords.h"

namespace velk {

/// The desk's operator finds a participant by race and bib, corrects their details, records their medal order
/// and its payment, and may hand the device over to them.
class VelkUIGorvaneCheckInscription : public DeskScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool engraved MEMBER BtnGrave NOTIFY orderChanged)
    Q_PROPERTY(bool paid MEMBER BtnPaid NOTIFY orderChanged)

public:
    Q_INVOKABLE void ButtonVoir();

    Q_INVOKABLE void ButtonCommande() { panelCommande.show(); }
    // Each of these four changes one flag and passes the other on as it stands. None of them marks
    // an edit: that happens in keepNotes(), when the order is confirmed or cancelled.
    Q_INVOKABLE void OnClickGrave() { setOrder(true, BtnPaid); }
    Q_INVOKABLE void OnClickNotGrave() { setOrder(false, BtnPaid); }
    Q_INVOKABLE void OnClickPaid() { setOrder(BtnGrave, true); }
    Q_INVOKABLE void OnClickNotPaid() { setOrder(BtnGrave, false); }
    Q_INVOKABLE void ButtonConfirm();
    Q_INVOKABLE void ButtonConfirmCommande();
    Q_INVOKABLE void ButtonAnnuleCommande();

    Q_INVOKABLE void OnClickEnregistrer();
    Q_INVOKABLE void OnClickEnregistrerModif();
    // Clearing the form also resets dataChanged, so askToSave() no longer holds the operator back.
    Q_INVOKABLE void OnClickNePasEnregistrerModif() { ClearFormulaire(); }
    Q_INVOKABLE void ButtonEnregistrementReussi() { ClearFormulaire(); }

    Q_INVOKABLE void GotoInscription();
    Q_INVOKABLE void GotoTrophyList();
    Q_INVOKABLE void GotoUserAccount();

    // Only raises the flag; ClearFormulaireSaufRecherche() is what lowers it.
    void OnDatachange() override { dataChanged = true; }
    void hideBlocs() override;

Q_SIGNALS:
    void orderChanged();

private:
    /// True, after asking whether to save them, when there are unsaved edits.
    bool askToSave() const;
    void showParticipant(const VelkTrialUsersByNumberData& user);
    void showOtherAccount(const VelkTrialUsersByNumberData& user) const;
    void showBlocEchecRecherche();
    void setOrder(bool engraved, bool paid);
    bool BlocAdressConfirm() const;
    // `notes` is what a save will send, and `shown` serves the summary alone, so cancelling passes
    // an empty order with the bare comment.
    void keepNotes(const QString& notes, const MedalOrder& shown);
    void Register(const UpdateUserBody& body);
    void ClearFormulaire();
    void ClearFormulaireSaufRecherche();

    // Stays as the search returned it: corrections live in the fields, and an empty id means that
    // nobody is open.
    VelkTrialUsersByNumberData m_participant;
    QString comments; ///< The notes to save.
    bool BtnGrave = false;
    bool BtnPaid = false;
    bool dataChanged = false;

    ui::Object participantCard{this, "Participant"};
    ui::Label AppInstallee{this, "AppInstallee"};
    ui::Label SyntheseCommande{this, "SyntheseCommande"};
    ui::Object AutreCompteTitre{this, "AutreCompteTitre"};
    ui::Label AutreCompteContenu{this, "AutreCompteContenu"};
    ui::Object panelCommande{this, "panelCommande"};
    ui::Object panelConfirmCommand{this, "panelConfirmCommand"};
    ui::Object panelEnregistrer{this, "panelEnregistrer"};
    ui::Object BlocEchecRecherche{this, "BlocEchecRecherche"};
    ui::Field RAdresseNum{this, "RAdresseNum"};
    ui::Field RAdresseStreet{this, "RAdresseStreet"};
    ui::Field RAdressCity{this, "RAdressCity"};
    ui::Field RAdressePostalCode{this, "RAdressePostalCode"};
    ui::Field RAdressCountry{this, "RAdressCountry"};
    ui::Field RComments{this, "RComments"};
    ui::Object RAdresseNumError{this, "RAdresseNumError"};
    ui::Object RAdresseStreetError{this, "RAdresseStreetError"};
    ui::Object RAdressCityError{this, "RAdressCityError"};
    ui::Object RAdressePostalCodeError{this, "RAdressePostalCodeError"};
    ui::Object RAdressCountryError{this, "RAdressCountryError"};
};

} // namespace velk
