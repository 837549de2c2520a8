/*
 * Finds a participant by race and bib, fills the form from the record, and saves the corrected
 * details with the medal order packed into the notes. ButtonVoir() starts a search, and
 * showParticipant() keeps the record whose id and code later serve the save and the handover. Once
 * an edit sets dataChanged, askToSave() holds back a new search, the trophy list and the handover
 * until the form is cleared. Confirming or cancelling an order changes only comments, which the
 * next save sends.
 */
#include "account/desk/VelkUIGorvaneCheckInscription.h"

#include "account/state/SignIn.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Haptics.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIGorvaneCheckInscription> scene("GorvaneCheckInscription",
                                                             "account/desk/GorvaneCheckInscription.qml");

QString codeOf(const VelkTrialUsersByNumberData& user)
{
    return user.last_phone_digits + " " + user.pin_code;
}

} // namespace

bool VelkUIGorvaneCheckInscription::askToSave() const
{
    panelEnregistrer.setShown(dataChanged);
    return dataChanged;
}

void VelkUIGorvaneCheckInscription::ButtonVoir()
{
    if (askToSave())
        return;
    // Leaves the race and the bib, which are read just below; ClearFormulaire() would empty them
    // before the search.
    ClearFormulaireSaufRecherche();
    const QString race = category();
    const QString bib = RDossardNumber.text();
    if (race.isEmpty() || bib.isEmpty())
        return showBlocEchecRecherche();

    // A failure clears the form, so the retry puts back what was searched for.
    const auto retry = [this, race, bib] {
        OnClickCategory(race);
        RDossardNumber.setText(bib);
        ButtonVoir();
    };
    loadingCircle.show();
    accepted(VelkTrialUsersAPIClient::Instance().GetTrialUsersByNumber(accessToken(), TrialId(), bib))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [this](const VelkTrialUsersByNumberResponse& reply) {
                // A bib can bring back several accounts: the first fills the form, the second is
                // only described, and any further one is not shown.
                const auto& users = reply.data.users;
                if (users.isEmpty())
                    return showBlocEchecRecherche();
                showParticipant(users[0]);
                if (users.size() > 1)
                    showOtherAccount(users[1]);
            },
            [this, retry](const Failure& error) {
                // The retry holds the race and bib by value, so the clearing in
                // showBlocEchecRecherche() below does not touch them.
                reportFailure(error, this, "ButtonVoir", retry);
                log::error("VelkUIGorvaneCheckInscription - GetTrialUsersByNumber | error : " +
                           error.message());
                showBlocEchecRecherche();
            });
}

void VelkUIGorvaneCheckInscription::showParticipant(const VelkTrialUsersByNumberData& user)
{
    m_participant = user;
    participantCard.show();
    CodePin.setText(codeOf(user));
    AppInstallee.compose(translation(user.has_logged_in ? "DeskAppInstalled" : "DeskAppMissing"));
    AppInstallee.set("installed", user.has_logged_in);

    // Anything but "Mme", an empty value included, counts as mister. The button handlers would
    // mark an edit here; setMister() does not.
    setMister(user.genre != "Mme");
    REmail.setText(user.email);
    RName.setText(user.last_name);
    RSurname.setText(user.first_name);
    RPhone.setText(user.phone_number);
    RAdresseNum.setText(user.address_number);
    RAdresseStreet.setText(user.address_street);
    RAdressCity.setText(user.address_city);
    RAdressePostalCode.setText(user.address_zip_code);
    RAdressCountry.setText(user.address_country);

    // Notes of "Cde Médaille Gravée#Réglée#Taille 52" set both flags and leave "Taille 52" in the
    // comment field. The raw text goes to comments, so a save that does not touch the order sends
    // it back unchanged.
    const MedalOrder order = MedalOrder::read(user.notes);
    setOrder(order.engraved, order.paid);
    RComments.setText(order.comment);
    SyntheseCommande.compose([order] { return order.summary(); });
    comments = user.notes;
    VerifSaisie();
}

void VelkUIGorvaneCheckInscription::showOtherAccount(const VelkTrialUsersByNumberData& user) const
{
    AutreCompteContenu.compose([user] {
        return user.first_name + " " + user.last_name + "\n" + user.email + "\n" +
               translate(user.has_logged_in ? "DeskOtherAppInstalled" : "DeskOtherAppMissing") + codeOf(user);
    });
    AutreCompteTitre.show();
}

void VelkUIGorvaneCheckInscription::showBlocEchecRecherche()
{
    log::info("VelkUIGorvaneCheckInscription | nobody was found");
    // Has to come before the panel is shown, because the clearing runs hideBlocs(), which hides
    // that same panel.
    ClearFormulaire();
    BlocEchecRecherche.show();
}

void VelkUIGorvaneCheckInscription::setOrder(bool engraved, bool paid)
{
    BtnGrave = engraved;
    BtnPaid = paid;
    Q_EMIT orderChanged();
}

bool VelkUIGorvaneCheckInscription::BlocAdressConfirm() const
{
    using VelkUIHelp::IsValidLenght;
    return ui::markFaults({
        {RAdresseNumError, IsValidLenght(RAdresseNum.text(), 1)},
        {RAdresseStreetError, IsValidLenght(RAdresseStreet.text(), 3)},
        {RAdressCityError, IsValidLenght(RAdressCity.text(), 3)},
        {RAdressePostalCodeError, IsValidLenght(RAdressePostalCode.text(), 5)},
        {RAdressCountryError, IsValidLenght(RAdressCountry.text(), 5)},
    });
}

void VelkUIGorvaneCheckInscription::ButtonConfirm()
{
    if (BtnGrave && !BlocAdressConfirm())
        return;
    panelCommande.hide();
    panelConfirmCommand.show();
}

void VelkUIGorvaneCheckInscription::ButtonConfirmCommande()
{
    // The last two values mark order and payment as present, so the summary tells both. Engraved,
    // unpaid and "Taille 52" give the notes "Cde Médaille Gravée#Non Réglée#Taille 52".
    const MedalOrder order{BtnGrave, BtnPaid, RComments.text(), true, true};
    if (!BtnGrave || BlocAdressConfirm())
        keepNotes(order.notes(), order);
}

void VelkUIGorvaneCheckInscription::ButtonAnnuleCommande()
{
    // Keeps the comment alone, without the order and payment parts, while the empty MedalOrder
    // makes the summary say that there is no order.
    keepNotes(RComments.text(), {});
}

void VelkUIGorvaneCheckInscription::keepNotes(const QString& notes, const MedalOrder& shown)
{
    comments = notes;
    SyntheseCommande.compose([shown] { return shown.summary(); });
    OnDatachange();
    hideBlocs();
}

void VelkUIGorvaneCheckInscription::OnClickEnregistrer()
{
    if (!VerifSaisie())
        return;
    // An empty id means that no participant is open, as before a search or after a clearing, so
    // there is no account to update.
    if (m_participant.id.isEmpty())
        return showFailure(panelRegisterKO, "refused");
    // The values are matched by position, first name (RSurname) before last name (RName); swapping
    // two of these strings would still compile.
    Register({RSurname.text(), RName.text(), REmail.text(), genre(), RPhone.text(), RAdresseNum.text(),
              RAdresseStreet.text(), RAdressePostalCode.text(), RAdressCity.text(), RAdressCountry.text(),
              comments});
}

void VelkUIGorvaneCheckInscription::OnClickEnregistrerModif()
{
    // Closes the question first, or it would stay open when VerifSaisie() finds a fault.
    hideBlocs();
    OnClickEnregistrer();
}

void VelkUIGorvaneCheckInscription::Register(const UpdateUserBody& body)
{
    hideBlocs();
    loadingCircle.show();
    accepted(VelkUserApiClient::Instance().UpdateUserData(accessToken(), m_participant.id, body))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this, [this](const auto&) { panelRegisterOk.show(); },
            [this, body](const Failure& error) {
                reportFailure(error, this, "Register", [this, body] { Register(body); });
                log::error("VelkUIGorvaneCheckInscription UpdateUserData| error : " + error.message());
                showFailure(panelRegisterKO, error);
            });
}

void VelkUIGorvaneCheckInscription::hideBlocs()
{
    DeskScreen::hideBlocs();
    for (const ui::Object* panel :
         {&panelEnregistrer, &panelCommande, &BlocEchecRecherche, &panelConfirmCommand})
        panel->hide();
}

void VelkUIGorvaneCheckInscription::ClearFormulaire()
{
    ClearFormulaireSaufRecherche();
    clearTrialButton();
    RDossardNumber.clear();
}

void VelkUIGorvaneCheckInscription::ClearFormulaireSaufRecherche()
{
    hideBlocs();
    clearIdentity();
    for (const ui::Field* field :
         {&RAdresseNum, &RAdresseStreet, &RAdressCity, &RAdressePostalCode, &RAdressCountry})
        field->clear();
    setOrder(false, false);
    m_participant = {};
    comments.clear();
    // Comes after the fields are emptied, so that an edit reported while emptying them does not
    // leave the form marked as changed.
    dataChanged = false;
    SyntheseCommande.setText("");
    participantCard.hide();
    AutreCompteTitre.hide();
}

void VelkUIGorvaneCheckInscription::GotoInscription()
{
    scenes().load("GorvaneInscription");
}

void VelkUIGorvaneCheckInscription::GotoTrophyList()
{
    if (!askToSave())
        scenes().load(VelkParameters::instance()->FirstScenePreference);
}

void VelkUIGorvaneCheckInscription::GotoUserAccount()
{
    if (askToSave() || m_participant.last_phone_digits.isEmpty() || m_participant.pin_code.isEmpty())
        return;
    VelkUser& user = VelkUser::Instance();
    connect(
        &user, &VelkUser::signInFailed, this, [] { scenes().load(VelkParameters::DEMARRAGE); },
        Qt::SingleShotConnection);

    loadingCircle.show();
    // A reply without an access token is treated as a failure, so the current user is not reset
    // for a sign-in that cannot go on.
    const auto hasToken = [](const VelkConnectionResponse& reply) {
        return !reply.data.access_token.isEmpty();
    };
    accepted(VelkConnectionAPIClient::Instance().LoginWithCode(m_participant.last_phone_digits,
                                                               m_participant.pin_code),
             hasToken)
        .then(
            this,
            [&user](const VelkConnectionResponse& reply) {
                // Must come before signInWith(), or the reset would fall on the participant's new
                // sign-in.
                user.resetUser();
                signInWith(reply.data, VelkParameters::ACCUEIL);
            },
            [this](const Failure& error) {
                reportFailure(error, this, "GotoUserAccount", [this] { GotoUserAccount(); });
                service<Haptics>().vibrate();
                // Hidden on failure only; after a success the circle stays up while the sign-in
                // goes on.
                loadingCircle.hide();
            });
}

} // namespace velk
