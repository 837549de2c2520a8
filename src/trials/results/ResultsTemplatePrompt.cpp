/*
 * Takes the user from the offer of the prompt to the answer to the template request. The choice
 * made in Panel3Choix opens the form in PanelExcel, changes scene or just closes, and a valid
 * address in the form sends the request, whose outcome decides the panel shown last. A marker
 * stored per trial id remembers that the prompt should not be offered again. The trial is held by
 * reference, so each step reads its owner's current one.
 */
#include "trials/results/ResultsTemplatePrompt.h"

#include "backend/call/Refusal.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "frame/core/StopMarker.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

StopMarker stopDemand(const QString& trialId)
{
    return StopMarker(trialId, "R");
}

void setStopDemand(const QString& trialId, bool stop)
{
    // Without an id, the marker could not be tied to one trial.
    if (trialId.isEmpty())
        return;
    const StopMarker marker = stopDemand(trialId);
    const QString label =
        QString("VelkUIUserTrialUserList ") + (stop ? "_StoreStopDemand" : "_deleteStopDemand");
    if (stop ? marker.write() : marker.remove())
        log::info(label + " | " + marker.path());
    else
        log::error(label + " | Error Exception: " + marker.path());
}

} // namespace

void ResultsTemplatePrompt::offer()
{
    const bool wanted =
        m_trial.user_trial.input_results_permitted && m_trial.trial_type.result_assignment_mode != "None";
    // The marker silences only this automatic opening: onClickAide shows the panel whatever it
    // says.
    if (wanted && !wizard().DisplayPrivateEvents && !stopDemand(m_trial.id).exists())
        onClickAide();
}

void ResultsTemplatePrompt::onClickAide()
{
    noDemand.setOn(stopDemand(m_trial.id).exists());
    Panel3Choix.show();
}

void ResultsTemplatePrompt::hide() const
{
    for (const ui::Object* panel :
         {&Panel3Choix, &PanelExcel, &PanelEnvoiEncours, &PanelEmailEnvoye, &PanelDistributionImpossible1,
          &PanelDistributionImpossible2, &PanelDistributionImpossible3})
        panel->hide();
}

void ResultsTemplatePrompt::onClickCroix3Choices()
{
    // Stored both ways: a toggle switched off removes the marker, so the prompt is offered again.
    setStopDemand(m_trial.id, noDemand.isOn());
    hide();
}

void ResultsTemplatePrompt::onConfirm3Choix()
{
    // Confirming stores the toggle just as closing does; TypeThem then needs nothing more.
    onClickCroix3Choices();
    if (m_option == Template)
        showTemplateForm();
    else if (m_option == Service)
        scenes().add(SceneNames::SERVICE_PLUS);
}

void ResultsTemplatePrompt::showTemplateForm() const
{
    // Without bib numbers, only a filled template can tell the participants apart.
    const bool hasBibs = m_trial.use_bib_number || m_trial.bib_number_requested;
    // Without bibs the toggle is forced on and hidden, yet SendTemplateExcelFile still reads it.
    prefillToggle.setOn(!hasBibs || wizard().FromCreatePrivateTrial);
    prefillToggle.setShown(hasBibs);
    const VelkUser& user = VelkUser::Instance();
    emailExcelResults.setText(user.email.isEmpty() ? user.emailNotConfirmed : user.email);
    PanelExcel.show();
}

void ResultsTemplatePrompt::onConfirmSendExcelFile()
{
    // While PanelEnvoiEncours shows, a request is on its way, and a second press sends nothing.
    if (VelkUIHelp::IsValidEmail(emailExcelResults.text()) && !m_trial.id.isEmpty() &&
        !PanelEnvoiEncours.shown())
        SendTemplateExcelFile();
}

void ResultsTemplatePrompt::SendTemplateExcelFile()
{
    hide();
    PanelEnvoiEncours.show();
    const VelkTrialResultTemplateFileBody body{emailExcelResults.text(), prefillToggle.isOn()};
    // The hide is registered ahead of the outcome handlers, because it also closes the panels they
    // show.
    accepted(
        VelkTrialUsersAPIClient::Instance().SendTrialResultsTemplateFile(accessToken(), m_trial.id, body))
        .always(this, [this] { hide(); })
        .then(
            this, [this](const auto&) { PanelEmailEnvoye.show(); },
            [this](const Failure& error) {
                // A retry reads the address and the toggle again from the form.
                reportFailure(error, this, "SendTemplateExcelFile", [this] { SendTemplateExcelFile(); });
                log::error("VelkUITrailUserList - SendTemplateExcelFile | error : " + error.message());
                if (const auto* refusal = error.as<Refusal>())
                    showRefusal(refusal->error_code);
                else if (!isConnectionLost(error))
                    velk::showFailure(PanelDistributionImpossible3, error);
            });
}

void ResultsTemplatePrompt::showRefusal(const QString& errorCode) const
{
    if (errorCode == "TRIAL_TYPE_NOT_FOUND")
        PanelDistributionImpossible1.show();
    else if (errorCode.isEmpty())
        PanelDistributionImpossible2.show();
    else
        velk::showFailure(PanelDistributionImpossible3, "refused");
}

} // namespace velk
