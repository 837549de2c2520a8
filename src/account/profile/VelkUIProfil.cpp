/*
 * Shows the user's profile and runs the popups that change it: identity, address, e-mail,
 * password, photo and sign-out. VelkUser holds the data; its profileChanged signal redraws the
 * page. Each confirm method marks faults first and calls the server only with a valid form.
 * Changing the e-mail takes the most steps: a request, a possible resend when the address is the
 * user's own pending one, then a confirmation popup with its own resend button.
 */
#include "account/profile/VelkUIProfil.h"

#include "backend/push/VelkPushNotification.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIProfil> scene(VelkParameters::PROFILE, "account/profile/Profil.qml");

// Counts characters as typed, so spaces count too.
bool hasAtLeast(const ui::Field& field, int characters)
{
    return field.text().size() >= characters;
}

// Both addresses are set: email is what the page shows, and emailNotConfirmed is what
// emailChangeFailed() later compares with to recognise the user's own pending change. The signal
// comes last, so listeners see all of it.
void takePendingEmail(const QString& address)
{
    VelkUser& user = VelkUser::Instance();
    user.email = user.emailNotConfirmed = address;
    service<Preferences>().setText(VelkParameters::LastValidEmail, address);
    Q_EMIT user.profileChanged();
}

} // namespace

void VelkUIProfil::start()
{
    connect(&VelkUser::Instance(), &VelkUser::profileChanged, this, &VelkUIProfil::updateProfilInfos);
    // The signal tells only of later changes, so the first display needs its own call.
    updateProfilInfos();
}

void VelkUIProfil::updateProfilInfos()
{
    const VelkUser& user = VelkUser::Instance();
    // The picture has its own loaded flag and is shown even while the rest of the profile is still
    // missing.
    if (user.spriteProfilLoaded)
        ProfilImage.setImage(user.spriteProfil);
    if (!user.Userloaded)
        return;
    prenomNom.setText(user.prenom + ' ' + user.nom);
    email.setText(user.email);
    phoneNumber.setText(user.phoneNumber);
    // A number ending in a space is a dialling code with no digits, such as "+33 ", and is hidden
    // like an empty one.
    phoneNumber.setShown(!user.phoneNumber.isEmpty() && !user.phoneNumber.endsWith(' '));
    InscriptionDate.compose(
        [day = user.inscriptionDate.date()] { return translate("MemberSinceThe") + '\n' + spelledDay(day); });
}

void VelkUIProfil::showInfosPerso()
{
    const VelkUser& user = VelkUser::Instance();
    RName.setText(user.nom);
    RSurname.setText(user.prenom);
    // Listed here rather than at the start, since the popup's content is made when first shown.
    m_phone.PopulatePhoneCodesDropDown();
    // Must follow the populating, which ends by clearing the stored number and which supplies the
    // list that the dialling code is looked up in.
    m_phone.showStored(user.phoneNumber);
    // Marks from an earlier opening would otherwise show against freshly filled fields.
    for (const ui::Object* mark : {&RNameError, &RSurnameError, &RPhoneError})
        mark->hide();
    CanvasInfoPerso.show();
}

void VelkUIProfil::BlocInfosPersoConfirm()
{
    // The phone may be left empty, but once begun it needs 8 characters: "" passes, "6123456" is
    // marked. A number shown as a hint also leaves the field empty, and so passes.
    if (!ui::markFaults({{RNameError, hasAtLeast(RName, 3)},
                         {RSurnameError, hasAtLeast(RSurname, 2)},
                         {RPhoneError, m_phone.field.text().isEmpty() || hasAtLeast(m_phone.field, 8)}}))
        return;
    // The popup closes before the saving is done, so a failure shows in m_notSaved on the page
    // instead.
    CanvasInfoPerso.hide();
    update({{&VelkUser::nom, RName.text()},
            {&VelkUser::prenom, RSurname.text()},
            {&VelkUser::phoneNumber, m_phone.number()}});
}

void VelkUIProfil::showAdresse()
{
    const VelkUser& user = VelkUser::Instance();
    // Refilled from the user at each opening, so edits that were cancelled do not come back.
    RAdresseNum.setText(user.adressNumber);
    RAdresseStreet.setText(user.adressStreet);
    RAdressCity.setText(user.adressCity);
    RAdressePostalCode.setText(user.adressCP);
    RAdressCountry.setText(user.adressCountry);
    for (const ui::Object* mark : {&RAdresseNumError, &RAdresseStreetError, &RAdressCityError,
                                   &RAdressePostalCodeError, &RAdressCountryError})
        mark->hide();
    CanvasAdresse.show();
}

void VelkUIProfil::BlocAdressConfirm()
{
    // All five fields go into one call, unlike two calls joined by &&, which would stop at the
    // first fault. A postal code of "7500" is marked, "75001" passes.
    if (!ui::markFaults({{RAdresseNumError, hasAtLeast(RAdresseNum, 1)},
                         {RAdresseStreetError, hasAtLeast(RAdresseStreet, 3)},
                         {RAdressCityError, hasAtLeast(RAdressCity, 3)},
                         {RAdressePostalCodeError, hasAtLeast(RAdressePostalCode, 5)},
                         {RAdressCountryError, hasAtLeast(RAdressCountry, 5)}}))
        return;
    CanvasAdresse.hide();
    update({{&VelkUser::adressNumber, RAdresseNum.text()},
            {&VelkUser::adressStreet, RAdresseStreet.text()},
            {&VelkUser::adressCity, RAdressCity.text()},
            {&VelkUser::adressCP, RAdressePostalCode.text()},
            {&VelkUser::adressCountry, RAdressCountry.text()}});
}

void VelkUIProfil::update(const Fields& changes)
{
    // An empty optional means that the profile was saved, and then nothing is said here.
    VelkUser::Instance().saveProfile(changes, this, [this](const std::optional<Failure>& failure) {
        if (failure)
            showFailure(m_notSaved, *failure);
    });
}

void VelkUIProfil::BlocEmailConfirm()
{
    const QString address = REmail.text();
    // This mark is set only by the server's answer, so the field checks below do not take it away.
    REmailError2.hide();
    // While a change is pending the checks are skipped altogether, and the marks stay as they are.
    if (m_emailBusy.shown() || !ui::markFaults({{REmailError, VelkUIHelp::IsValidEmail(address)},
                                                {RNewEmailError, Remail2.text() == address}}))
        return;
    m_emailBusy.show();
    // The first step is tied to the session and not to this screen, so an accepted address is
    // recorded even if the user has left the page. It handles success only; a failure passes on to
    // the last step.
    accepted(VelkUserApiClient::Instance().PostUserEmailChange(accessToken(), address))
        .then(VelkUser::Instance().session(), [address](const auto&) { takePendingEmail(address); })
        .always(this, [this] { m_emailBusy.hide(); })
        .then(
            this, [this](const auto&) { showEmailConfirmation(); },
            [this, address](const Failure& error) { emailChangeFailed(error, address); });
}

void VelkUIProfil::emailChangeFailed(const Failure& error, const QString& address)
{
    // Shared by the first request and the resend, hence a closure that can be copied into the
    // later handler.
    const auto report = [this](const Failure& failure) {
        log::error("VelkUIProfil BlocEmailConfirm / " + failure.message());
        reportFailure(failure, this, "BlocEmailConfirm", [this] { BlocEmailConfirm(); });
    };
    if (errorMessageOf(error).error_code != "EMAIL_ALREADY_USED") {
        report(error);
        // A lost connection has its overlay; any other refusal says that the address was not changed.
        if (!isConnectionLost(error))
            showFailure(m_emailNotChanged, error);
        return;
    }
    // The address belongs to another account, unless it equals the one this user is still waiting
    // to confirm.
    if (address != VelkUser::Instance().emailNotConfirmed)
        return REmailError2.show();

    // It is the user's own change, still to be confirmed.
    m_emailBusy.show();
    // The first call's always() has already hidden the circle, so it was shown again for this
    // second call, which needs its own always().
    accepted(VelkUserApiClient::Instance().PostUserEmailChangeResend(accessToken()))
        .always(this, [this] { m_emailBusy.hide(); })
        .then(
            this, [this](const auto&) { showEmailConfirmation(); },
            [this, report](const Failure& failure) {
                // Trying again restarts at BlocEmailConfirm, with the fields still filled in. The
                // server then refuses the address as before, and that leads back to this resend.
                report(failure);
                resendFailed(failure);
            });
}

void VelkUIProfil::resendFailed(const Failure& error)
{
    if (!isConnectionLost(error))
        showFailure(m_notSent, error);
}

void VelkUIProfil::showEmailConfirmation()
{
    // The fields are emptied only here, after a success; until then a new attempt needs them.
    REmail.clear();
    Remail2.clear();
    CanvasEmail.hide();
    // Reset before the label is composed, since the label counts from it.
    m_resent = 0;
    showResendLabel();
    CanvasEmailConfirmation.show();
}

void VelkUIProfil::showResendLabel() const
{
    // One " ...OK" is added for each resend that succeeded: after two, the label ends in " ...OK
    // ...OK".
    TxtResend.compose([this] { return translate("ProfileResend") + QString(" ...OK").repeated(m_resent); });
}

void VelkUIProfil::BlocEmailConfirmationSendMail()
{
    m_resendBusy.show();
    accepted(VelkUserApiClient::Instance().PostUserEmailChangeResend(accessToken()))
        .always(this, [this] { m_resendBusy.hide(); })
        .then(
            this,
            [this](const auto&) {
                ++m_resent;
                showResendLabel();
            },
            [this](const Failure& error) {
                reportFailure(error, this, "BlocEmailConfirmationSendMail",
                              [this] { BlocEmailConfirmationSendMail(); });
                resendFailed(error);
            });
}

void VelkUIProfil::BlocMotdePasseConfirm()
{
    // The current password only has to be present; the 6-character minimum applies to the new one.
    if (m_passwordBusy.shown() || !ui::markFaults({{RPasswordError, hasAtLeast(RPassword, 1)},
                                                   {RNewPasswordError, hasAtLeast(RNewPassword, 6)}}))
        return;
    // Tested before the circle is shown: returning after it would leave the circle on, and the
    // guard above would then refuse every later press.
    const auto token = VelkUser::Instance().sessionToken();
    if (!token)
        return;
    m_passwordBusy.show();
    accepted(VelkUserApiClient::Instance().PatchUpdatePassword(*token, RPassword.text(), RNewPassword.text()))
        .always(this, [this] { m_passwordBusy.hide(); })
        .then(
            this,
            [this](const auto&) {
                // Cleared on success only. After a failure both stay, because another attempt
                // reads them from the fields again.
                RPassword.clear();
                RNewPassword.clear();
                CanvasMdp.hide();
            },
            [this](const Failure& error) { passwordChangeFailed(error); });
}

void VelkUIProfil::passwordChangeFailed(const Failure& error)
{
    // Recognised by the message text and not by a code, so it depends on the server's exact
    // wording. A wrong current password is marked on its field and is not reported further.
    if (errorMessageOf(error).error_message == "Invalid password")
        return RPasswordError.show();
    // A lost connection has the overlay and its retry; a refusal says so.
    reportFailure(error, this, "BlocMotdePasseConfirm", [this] { BlocMotdePasseConfirm(); });
    showRefusal(m_passwordNotChanged, error);
}

void VelkUIProfil::choosePhoto()
{
    CanvasPhoto.hide();
    scenes().add(VelkParameters::PHOTO_CADRAGE);
}

void VelkUIProfil::BlocDeconnexionConfirm()
{
    // Push is unregistered first, while the user's data is still in place; resetUser() then clears
    // it before the start scene loads.
    VelkPushNotification::Unregister();
    VelkUser::Instance().resetUser();
    scenes().load(VelkParameters::DEMARRAGE);
}

} // namespace velk
