/*
 * Signs in with the typed code, or mails the administrators a request for one. The two halves run
 * apart, each with its own loading circle, which doubles as the guard against a second press.
 * Errors of the sign-in half end in showCodeError(), which takes the circle down as it shows the
 * text.
 */
#include "account/code/VelkUIIdentificationDemo.h"

#include "account/state/Codes.h"
#include "account/state/SignIn.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIIdentificationDemo> scene(VelkParameters::IDENTIFICATION_DEMO,
                                                        "account/code/IdentificationDemo.qml");

} // namespace

void VelkUIIdentificationDemo::start()
{
    VelkParameters::instance()->ShowEventCodePopup = false;
    connect(&VelkUser::Instance(), &VelkUser::signInFailed, this,
            [this] { showCodeError(translation("ErrorOccuredTryAgain")); });
}

void VelkUIIdentificationDemo::OnClickValidateCode()
{
    if (LoadingCircle.shown())
        return;
    const QString text = InputCode.text();
    if (text.isEmpty())
        return showCodeError(translation("PleaseEnterACode"));

    // Text that does not read as a participant's code, or whose phone part is not all digits, is
    // sent whole as codeA with an empty phone.
    auto code = ParticipantCode::read(text);
    if (!code || !VelkUIHelp::IsDigitsOnly(code->phone))
        code = {.codeA = text};
    LoadingCircle.show();
    signInAfter(VelkConnectionAPIClient::Instance().LoginWithCode(code->phone, code->codeA),
                VelkParameters::ACCUEIL)
        .then(this, {}, [this](const Failure& error) {
            // A code is wrong only when the back end answered; one that got no answer checked nothing.
            showCodeError(byCause(error, "DemoCodeLost", "InvalidCode"));
        });
}

void VelkUIIdentificationDemo::showCodeError(std::function<QString()> text)
{
    // This also frees the validate button, since OnClickValidateCode() returns at once while the
    // circle is shown.
    LoadingCircle.hide();
    InputCodeError.compose(std::move(text));
    InputCodeError.show();
}

void VelkUIIdentificationDemo::OnClickSendMail()
{
    if (LoadingCircleBloc.shown())
        return;
    // Only the address is checked; an empty message is still sent.
    if (!VelkUIHelp::IsValidEmail(InputEmail.text()))
        return EmailError.show();

    const SendMailToAdminBody mail{"DEMANDE CODE DEMO ORGANISATEUR",
                                   InputContent.text() + " \r\n Email renseigné : " + InputEmail.text()};
    m_sendError.hide();
    LoadingCircleBloc.show();
    // The circle goes on either outcome, and a failure leaves BlocGetCode open, so the same
    // request can be sent again.
    accepted(VelkTrialCreateAPIClient::Instance().SendMailToAdminUnregistered(mail))
        .always(this, [this] { LoadingCircleBloc.hide(); })
        .then(
            this,
            [this](const VelkEmptyResponse&) {
                BlocGetCode.hide();
                BlocDemandSent.show();
            },
            [this](const Failure&) { m_sendError.show(); });
}

void VelkUIIdentificationDemo::OnClickReturn()
{
    scenes().load(VelkParameters::DEMARRAGE);
}

} // namespace velk
