/*
 * Lets the back end's answer about an address decide whether the user signs in or goes on to the
 * second sign-up step. The end of editing, the main button and the recovery buttons all go through
 * lookUp and act on reply.data.exists; m_signingUp steers the look and the prefilling, not that
 * decision. VelkUser carries the typed address and password between the steps, so keepTypedTexts
 * runs before the scene changes.
 */
#include "account/signin/VelkUIInscription1.h"

#include "backend/call/Refusal.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIInscription1> scene(VelkParameters::INSCRIPTION_1,
                                                  "account/signin/Inscription1.qml");

} // namespace

// With inscription set, a kept address comes back only together with a kept password: an address
// kept with an empty password leaves both fields blank. Without it, a kept address is enough, and
// the stored LastValidEmail fills in when there is none.
void VelkUIInscription1::start()
{
    const VelkUser& user = VelkUser::Instance();
    setSigningUp(VelkParameters::instance()->inscription);
    // A sign-up starts blank, but not when the user comes back to one that is under way.
    if (m_signingUp ? !user.passwordInscription.isEmpty() : !user.email.isEmpty()) {
        REmail.setText(user.email);
        RPassword.setText(user.passwordInscription);
    } else if (!m_signingUp) {
        REmail.setText(service<Preferences>().text(VelkParameters::LastValidEmail));
    }
    if (!m_signingUp)
        onEndEditEmail();
}

// Shared by address, so that leaving the field and then pressing a button need not ask twice. The
// request is passed as a function for share to call.
Promise<VelkEmailResponse> VelkUIInscription1::lookUp(const QString& address)
{
    return m_lookUp.share(address,
                          [&] { return accepted(VelkUserApiClient::Instance().GetEmailExist(address)); });
}

// The value is set before the signal, because QML reads m_signingUp again on lookChanged; a bare
// assignment would leave the old look on screen.
void VelkUIInscription1::setSigningUp(bool signingUp)
{
    m_signingUp = signingUp;
    Q_EMIT lookChanged();
}

// A failed check is just logged and the look stays as it was. The address is captured by value, so
// the one stored is the one that was checked, whatever the field holds by then.
void VelkUIInscription1::onEndEditEmail()
{
    const QString address = REmail.text();
    if (address.isEmpty())
        return;
    lookUp(address).then(
        m_lookCheck.renew(),
        [this, address](const VelkEmailResponse& reply) {
            setSigningUp(!reply.data.exists);
            if (reply.data.exists)
                service<Preferences>().setText(VelkParameters::LastValidEmail, address);
        },
        [](const Failure& error) {
            log::error("VelkUIInscription1 onEndEditEmail | error : " + error.message());
        });
}

// The circle doubles as a lock: while it shows, another press returns early. It stays up from the
// look-up into the sign-in, so each path that keeps the user here has to hide it:
// continueAsNewUser, showRefusedSignIn and the failure callback.
void VelkUIInscription1::ButtonNext()
{
    const QString address = REmail.text();
    REmailError.setShown(!VelkUIHelp::IsValidEmail(address));
    if (REmailError.shown() || loadingCircle.shown())
        return;

    txtCircle.setText("");
    loadingCircle.show();
    lookUp(address).then(
        this,
        [this, address](const VelkEmailResponse& reply) {
            if (!reply.data.exists)
                return continueAsNewUser();
            RPasswordError.hide();
            txtCircle.compose(translation("LogingIn..."));
            // An account without a password must still be refused with the reason why.
            const QString password = RPassword.text().isEmpty() ? "p" : RPassword.text();
            signIn(address, password).then(this, {}, [this](const Failure& error) {
                showRefusedSignIn(error);
            });
        },
        [this](const Failure& error) {
            reportFailure(error, this, "ButtonNext", [this] { ButtonNext(); });
            loadingCircle.hide();
            showRefusal(NoConnexionDialogBox, error);
        });
}

void VelkUIInscription1::continueAsNewUser()
{
    loadingCircle.hide();
    RPasswordError.setShown(!IsValidLenght(RPassword.text(), 5));
    if (RPasswordError.shown())
        return;
    keepTypedTexts();
    scenes().load(VelkParameters::INSCRIPTION_2);
}

// A Refusal gives an empty reason, which matches neither text and so ends at showFailure. Other
// errors are matched by their message, case and spelling included, so these literals have to stay
// equal to what the error carries.
void VelkUIInscription1::showRefusedSignIn(const Failure& error)
{
    loadingCircle.hide();
    const QString reason = error.as<Refusal>() ? QString() : error.message();
    if (reason.contains("Email uses with Code")) {
        BlocCodeOrientation.show();
    } else if (reason.contains("Email used with FB")) {
        BlocFacebookOrientation.show();
    } else {
        showFailure(failureCause(error));
        log::info("Connexion échouée");
    }
}

void VelkUIInscription1::ButtonBack()
{
    keepTypedTexts();
    scenes().load(VelkParameters::DEMARRAGE);
}

void VelkUIInscription1::keepTypedTexts() const
{
    VelkUser::Instance().email = REmail.text();
    VelkUser::Instance().passwordInscription = RPassword.text();
}

// The preferences are written before action runs, as action may load another scene. A failed
// look-up marks the address just as an unknown one does; only the log tells them apart.
void VelkUIInscription1::withKnownAddress(std::function<void(const QString&)> action)
{
    const auto refuse = [this] {
        REmailError.show();
        BlocCodeOrientation.hide();
    };
    const QString address = REmail.text();
    if (!VelkUIHelp::IsValidEmail(address))
        return refuse();

    lookUp(address).then(
        m_recovery.renew(),
        [=](const VelkEmailResponse& reply) {
            if (!reply.data.exists)
                return refuse();
            service<Preferences>().setText(VelkParameters::LastValidEmail, address);
            service<Preferences>().setFlag(VelkParameters::IsPhoneExists, reply.data.phone_number_exists);
            action(address);
        },
        [refuse](const Failure& error) {
            log::error("VelkUIInscription1 GetEmailExist | error : " + error.message());
            refuse();
        });
}

void VelkUIInscription1::askForPassword(const QString& kind)
{
    withKnownAddress([kind](const QString&) {
        service<Preferences>().setText(VelkParameters::ReinitMdp, kind);
        scenes().load(VelkParameters::PASSWORD1);
    });
}

void VelkUIInscription1::ButtonCodeOublie()
{
    withKnownAddress([this](const QString& address) { sendForgottenCode(address); });
}

void VelkUIInscription1::sendForgottenCode(const QString& address)
{
    const auto tellSent = [] {
        service<Preferences>().setText(VelkParameters::CodeOublieOrigin, VelkParameters::INSCRIPTION_1);
        scenes().add(VelkParameters::CODE_FORGOTTEN);
    };
    VelkUserApiClient::Instance()
        .PostCodeForgotten(address, true, false, "")
        .then(
            this,
            [this, tellSent](const VelkEmptyResponse& reply) {
                // This request does not go through accepted, so a reply that says no arrives here
                // too and is_success has to be tested.
                if (reply.is_success)
                    return tellSent();
                log::warning("VelkUIInscription1 ButtonCodeOublie | " + reply.error_code);
                velk::showFailure(codeNotSent, "refused");
            },
            [this](const Failure& error) {
                reportFailure(error, this, "ButtonCodeOublie", [this] { ButtonCodeOublie(); });
                showRefusal(codeNotSent, error);
            });
}

void VelkUIInscription1::ButtonCodeBloc()
{
    BlocCodeOrientation.hide();
    scenes().load(VelkParameters::IDENTIFICATION_2);
}

void VelkUIInscription1::noEmailAdressFromFB()
{
    loadingCircle.hide();
    BlocCOnnexionFBEchouee.show();
}

} // namespace velk
