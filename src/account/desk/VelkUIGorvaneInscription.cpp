/*
 * Checks the desk's form, sends it as a pre-registration and shows the code that comes back.
 * OnClickValider gathers the fields into one request body, and PreRegister runs the call with its
 * loading circle and both outcomes. The circle is also the busy flag, so it has to be hidden
 * however the call ends.
 */
#include "account/desk/VelkUIGorvaneInscription.h"

#include "backend/registration/VelkInscriptionAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"

namespace velk {

const SceneRegistration<VelkUIGorvaneInscription> scene("GorvaneInscription",
                                                        "account/desk/GorvaneInscription.qml");

void VelkUIGorvaneInscription::OnClickValider()
{
    // A press during a pending call stops here, before VerifSaisie runs, so one form is not sent
    // twice.
    if (loadingCircle.shown() || !VerifSaisie())
        return;
    // RSurname holds the first name and RName the family name, as on the profile screen; swapping
    // them to match the words would register people under reversed names.
    PreRegister({
        .first_name = RSurname.text(),
        .last_name = RName.text(),
        .email = REmail.text(),
        .genre = genre(),
        .phone_number = RPhone.text(),
        .number = RDossardNumber.text(),
        .trial_id = TrialId(),
        .organizer = "Le Sablore",
        .prospect_group = ProspectGroup(),
        .send_mails = "false",
        .send_sms = "false",
        .mail_template_name = "pre_register_gorv",
        .from_address = VelkParameters::DeskSenderEmail,
        .mail_subject = "Gorvane : Message important de Lucien MERANDE",
        .reply_to = VelkParameters::ContactEmail,
        .client_id = VelkParameters::ClientId,
        .client_secret = VelkParameters::ClientSecret,
    });
}

void VelkUIGorvaneInscription::PreRegister(const VelkPreRegisterBody& body)
{
    loadingCircle.show();
    VelkInscriptionAPIClient::Instance()
        .PreRegister(accessToken(), body)
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [this](const VelkInscriptionResponse& reply) {
                // With last digits "42" and pin "1234" the operator reads out "42 1234".
                CodePin.setText(reply.data.last_phone_digits + " " + reply.data.pin_code);
                panelRegisterOk.show();
            },
            [this, body](const Failure& error) {
                // The body is captured by copy: the reference points to a temporary of
                // OnClickValider, long gone when the reply arrives. Running the action again sends
                // the same values, whatever the form holds by then.
                reportFailure(error, this, "PreRegister", [this, body] { PreRegister(body); });
                log::error("VelkGorvaneInscription - PreRegister | error : " + error.message());
                showFailure(panelRegisterKO, error);
            });
}

void VelkUIGorvaneInscription::ClearFormulaire()
{
    clearTrialButton();
    hideBlocs();
    clearIdentity();
    RDossardNumber.clear();
}

void VelkUIGorvaneInscription::GotoTrophyList()
{
    scenes().load("GorvaneCheckInscription");
}

} // namespace velk
