/*
 * Takes an address, checks its form and asks the server to send help to it, for a forgotten
 * password or a forgotten code. ButtonConfirmer does the shared checks and shows the loading
 * circle, then hands over to the subclass's request(). That must end in follow() or fail(), since
 * these two hide the circle again, and a circle left on blocks ButtonConfirmer. The address and
 * some flags pass to the next screen through Preferences, so they are written before the sending
 * starts.
 */
#include "account/forgotten/ReminderRequest.h"

#include "backend/users/VelkUserApiClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {

void ReminderRequest::start()
{
    emailDestinataire.setText(service<Preferences>().text(VelkParameters::LastValidEmail));
}

void ReminderRequest::ButtonConfirmer()
{
    if (loadingCircle.shown())
        return;
    // Marks left by an earlier attempt go first, or an old "unknown address" would stand beside
    // the new result.
    REmailError2.hide();
    REmailError3.hide();
    if (!ui::markFaults({{REmailError, VelkUIHelp::IsValidEmail(emailDestinataire.text())}}))
        return;
    loadingCircle.show();
    request(emailDestinataire.text());
}

// The circle is hidden in always(), ahead of the handlers in then(): the action given to
// reportFailure calls ButtonConfirmer again, which returns at once while the circle is shown.
void ReminderRequest::follow(const Promise<VelkEmptyResponse>& sending, const QString& notFound,
                             const QString& sentScene)
{
    // Only a reply that it was sent opens the sent screen: an unknown address is marked on the field,
    // any other refusal and a lost connection say that nothing was sent.
    sending.always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [=, this](const VelkEmptyResponse& reply) {
                // A refusal can arrive as an ordinary reply with is_success false, so this handler
                // has to tell three cases apart and not just open the next scene.
                if (reply.is_success)
                    scenes().add(sentScene);
                else if (reply.error_code == notFound)
                    REmailError2.show();
                else
                    showFailure(notSent, "refused");
            },
            [this](const Failure& error) {
                reportFailure(error, this, "ButtonConfirmer", [this] { ButtonConfirmer(); });
                showRefusal(notSent, error);
            });
}

// Ends an attempt that stops before follow() is reached, as when the address check finds no
// account.
void ReminderRequest::fail(const ui::Object& mark)
{
    loadingCircle.hide();
    mark.show();
}

namespace {

class VelkUIMotdepasse1 : public ReminderRequest {
    void start() override
    {
        // The base call fills in the last address and would be lost without this line. Of the two
        // texts one is then hidden: with "NewMdp" stored TextNewMdp stays, with anything else
        // TextMdpOublie stays.
        ReminderRequest::start();
        (service<Preferences>().text(VelkParameters::ReinitMdp) == "NewMdp" ? TextMdpOublie : TextNewMdp)
            .hide();
    }

    void request(const QString& address) override
    {
        // ReminderSent::start() reads the address back from here, to show it and to send again.
        // The flags true, false ask for an e-mail and no SMS.
        service<Preferences>().setText(VelkParameters::LastValidEmail, address);
        follow(VelkUserApiClient::Instance().PostPasswordForgotten(address, true, false, ""),
               "EMAIL_NOT_FOUND", VelkParameters::PASSWORD2);
    }

    void ButtonBack() override
    {
        // Only a well-formed address is kept, so a half-typed one does not replace the last good
        // one.
        if (VelkUIHelp::IsValidEmail(emailDestinataire.text()))
            service<Preferences>().setText(VelkParameters::LastValidEmail, emailDestinataire.text());
        scenes().load(VelkParameters::INSCRIPTION_1);
    }

    ui::Object TextMdpOublie{this, "TextMdpOublie"};
    ui::Object TextNewMdp{this, "TextNewMdp"};
};

class VelkUICodeOublie1 : public ReminderRequest {
    void request(const QString& address) override
    {
        // Two calls run in a row under one loading circle: the account is looked up first, and the
        // code is sent only if it exists. A failed lookup never reaches follow(), so it has to go
        // through fail().
        accepted(VelkUserApiClient::Instance().GetEmailExist(address))
            .then(
                this, [this, address](const VelkEmailResponse& reply) { sendCode(address, reply.data); },
                [this](const Failure& error) {
                    log::error("VelkUICodeOublie1 ButtonConfirmer / " + error.message());
                    fail(REmailError3);
                });
    }

    void sendCode(const QString& address, const VelkUserEmailExistBody& account)
    {
        if (!account.exists)
            return fail(REmailError2);
        auto& preferences = service<Preferences>();
        // The sent screen reads these three: the address to show, whether an SMS can go out
        // without asking for a number, and where its back button leads. They stay written even
        // when the sending is then refused.
        preferences.setText(VelkParameters::LastValidEmail, address);
        preferences.setFlag(VelkParameters::IsPhoneExists, account.phone_number_exists);
        preferences.setText(VelkParameters::CodeOublieOrigin, VelkParameters::CODE_FORGOTTEN_1);
        follow(VelkUserApiClient::Instance().PostCodeForgotten(address, true, false, ""), "CODE_NOT_FOUND",
               VelkParameters::CODE_FORGOTTEN);
    }

    void ButtonBack() override { scenes().load(VelkParameters::IDENTIFICATION_2); }
};

const SceneRegistration<VelkUIMotdepasse1> password(VelkParameters::PASSWORD1,
                                                    "account/forgotten/Motdepasse1.qml");
const SceneRegistration<VelkUICodeOublie1> code(VelkParameters::CODE_FORGOTTEN_1,
                                                "account/forgotten/CodeOublie1.qml");

} // namespace
} // namespace velk
