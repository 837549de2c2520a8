/*
 * Lets the user ask for help by mail, with contact details that start from the account and can be
 * changed. Sending builds one text from the account, the fields and the four toggles, then shows
 * either the confirmation or the error panel. The spinner marks a request under way.
 */
#include "wizard/service/VelkUIServicePlus.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUIServicePlus> scene(VelkParameters::SERVICE_PLUS,
                                                 "wizard/service/ServicePlus.qml");

bool VelkUIServicePlus::privateFlow()
{
    return wizard().FromCreatePrivateTrial;
}

// Needs a current trial in the wizard. The unconfirmed address is offered only when the account
// has no confirmed one.
void VelkUIServicePlus::start()
{
    const VelkUser& user = VelkUser::Instance();
    eventName.setText(wizard().currentTrial->event_name);
    email.setText(user.email.isEmpty() ? user.emailNotConfirmed : user.email);
    phoneNumber.setText(user.phoneNumber);
}

// Gives the account's address and phone number next to those typed in the form, so a difference
// between them is visible. Each toggle is written as "True" or "False", and the lines are joined
// with CRLF.
QString VelkUIServicePlus::mailBody() const
{
    const VelkUser& user = VelkUser::Instance();
    const auto asked = [](const ui::Toggle& help) { return QString(help.isOn() ? "True" : "False"); };
    return QStringList{
        "Utilisateur: " + user.nom + " " + user.prenom,
        "email user:" + user.email + " / " + user.emailNotConfirmed,
        "email fourni:" + email.text(),
        "Téléphone user:" + user.phoneNumber,
        "Téléphone fourni:" + phoneNumber.text(),
        "id:" + QString::number(user.id),
        "Demande aide pour l'évènement:" + eventName.text(),
        "Demande aide pour la création d'évènement:" + asked(eventCreateHelp),
        "Demande aide pour la liste d'équipes:" + asked(teamHelp),
        "Demande aide pour la saisie des résultats:" + asked(resultsHelp),
        "Demande aide pour la création de médailles:" + asked(medalHelp),
        "COMMENTAIRES:" + comments.text(),
    }
        .join("\r\n");
}

void VelkUIServicePlus::onClickSendButton()
{
    // A second tap while the mail is being sent is ignored, so it is not sent twice.
    if (loadingCircle.shown())
        return;
    loadingCircle.show();
    const VelkUser& user = VelkUser::Instance();
    const SendMailToAdminBody mail{"DEMANDE SERVICE PLUS " + user.nom + " " + user.prenom, mailBody()};
    accepted(VelkTrialCreateAPIClient::Instance().SendMailToAdmin(accessToken(), mail))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this, [this](const auto&) { PanelDemandSended.show(); },
            [this](const Failure& error) { showFailure(PanelSendError, error); });
}

// Hides both panels, so the caller need not know which one is open.
void VelkUIServicePlus::hideBlocs()
{
    PanelDemandSended.hide();
    PanelSendError.hide();
}

} // namespace velk
