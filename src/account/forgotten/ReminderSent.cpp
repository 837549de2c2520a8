/*
 * Lets the user have the help sent again, by e-mail or by SMS, each at most once per visit. The
 * buttons all lead to sendOnce(), which uses up the channel, calls the subclass's send() and turns
 * the outcome into the label of the button. The subclasses supply the server call, the wording and
 * the way back. The address and the phone flag come from Preferences, where the previous screen
 * left them.
 */
#include "account/forgotten/ReminderSent.h"

#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

class VelkUIMotdepasse2 : public ReminderSent {
    Promise<VelkEmptyResponse> send(const QString& address, bool bySms, const QString& phone) override
    {
        return VelkUserApiClient::Instance().PostPasswordForgotten(address, !bySms, bySms, phone);
    }
    QString emailSentLabel() const override { return translate("ReSendingEmail..."); }
    QString smsFailedLabel(const Failure&) const override { return translate("SmsSendFailure..."); }
    void ButtonBack() override { scenes().load(VelkParameters::PASSWORD1); }
};

class VelkUICodeOublie : public ReminderSent {
    Promise<VelkEmptyResponse> send(const QString& address, bool bySms, const QString& phone) override
    {
        // The typed number goes along only with an SMS; an e-mail request carries an empty one.
        return VelkUserApiClient::Instance().PostCodeForgotten(address, !bySms, bySms, bySms ? phone : "");
    }
    QString emailSentLabel() const override { return translate("SendingEmail..."); }
    QString smsFailedLabel(const Failure& error) const override
    {
        // This one refusal has its own wording; any other failure gets the general SMS text.
        return errorMessageOf(error).error_code == "CODE_NOT_FOUND" ? translate("SmsCodeSendFailure...")
                                                                    : translate("SmsSendFailure...");
    }
    void ButtonBack() override
    {
        // The origin was stored by the screen that led here. INSCRIPTION_1 goes back there; any
        // other value, CODE_FORGOTTEN_1 included, goes to the sign-in by code.
        if (service<Preferences>().text(VelkParameters::CodeOublieOrigin) == VelkParameters::INSCRIPTION_1)
            ButtonConnexion();
        else
            ButtonJaiUnCode();
    }
};

const SceneRegistration<VelkUIMotdepasse2> password(VelkParameters::PASSWORD2,
                                                    "account/forgotten/Motdepasse2.qml");
const SceneRegistration<VelkUICodeOublie> code(VelkParameters::CODE_FORGOTTEN,
                                               "account/forgotten/CodeOublie.qml");

} // namespace

void ReminderSent::start()
{
    emailTxt.setText(service<Preferences>().text(VelkParameters::LastValidEmail));
    isPhoneExists = service<Preferences>().flag(VelkParameters::IsPhoneExists);
}

void ReminderSent::ButtonRenvoyerEmail()
{
    sendOnce(false);
}

void ReminderSent::ButtonEnvoyerSms()
{
    // Without a known number the first press opens blocPhone to ask for one. Once an SMS was
    // tried, m_smsUsed steers the press into sendOnce(), which ignores it, so the popup does not
    // open again for nothing.
    if (isPhoneExists || m_smsUsed)
        sendOnce(true);
    else
        blocPhone.show();
}

void ReminderSent::ButtonBlocPhoneSendSms()
{
    blocPhone.hide();
    sendOnce(true);
}

void ReminderSent::sendOnce(bool bySms)
{
    // exchange() sets the flag and returns its old value in one step. The first press gets false
    // and goes on; the second gets true and returns. The flag is set before the call, so presses
    // during the wait are ignored too.
    if (std::exchange(bySms ? m_smsUsed : m_emailUsed, true))
        return;
    // The reference names a member of this screen, not a local, so the handlers below can still
    // use it after this function has returned.
    const ui::Label& button = bySms ? EnvoyerSMS : RenvoyerEmail;
    button.set("used", true);
    accepted(send(emailTxt.text(), bySms, InputPhoneNumber.text()))
        .then(
            this,
            [this, &button, bySms](const VelkEmptyResponse&) {
                button.compose([=, this] { return bySms ? translate("SendingSms...") : emailSentLabel(); });
            },
            [this, &button, bySms](const Failure& error) {
                // The message may have left all the same, so a retry does not send another.
                reportFailure(error, this, bySms ? "ButtonEnvoyerSms" : "ButtonRenvoyerEmail", [] {});
                // The inner closure holds its own copy of the error, because the label may be
                // composed after this handler's reference has ended.
                button.compose(
                    [=, this] { return bySms ? smsFailedLabel(error) : translate("EmailSendFailure..."); });
            });
}

void ReminderSent::ButtonConnexion()
{
    scenes().load(VelkParameters::INSCRIPTION_1);
}

void ReminderSent::ButtonJaiUnCode()
{
    scenes().load(VelkParameters::IDENTIFICATION_2);
}

} // namespace velk
