/*
 * Runs the popups that offer a spreadsheet template by e-mail or the assisted service. setTrial
 * gives the trial that both the "do not show again" marker and the template request depend on, so
 * it comes before the handlers. The popup's choice leads either to another scene or to the address
 * panel, from which the template is sent.
 */
#include "wizard/guests/GuestImport.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"

namespace velk {

void GuestImport::useRegistrantWording()
{
    TxtPopup1.compose(translation("GuestImportIntro"));
    option2.compose(translation("GuestImportService"));
}

void GuestImport::setTrial(const QString& trialId, bool offer)
{
    // The id comes first, as marker() is built from it.
    trialToShowId = trialId;
    noDemand.setOn(marker().exists());
    Panel2Choix.setShown(offer && !noDemand.isOn());
}

void GuestImport::chooseSpreadsheet(bool spreadsheet)
{
    option1.setOn(spreadsheet);
    option2.setOn(!spreadsheet);
}

void GuestImport::onClickCroix2Choices()
{
    // The toggle only changes the screen when clicked; its state is stored here, on closing or
    // confirming the popup.
    noDemand.isOn() ? marker().write() : marker().remove();
    hidePanels();
}

void GuestImport::onConfirm2Choix()
{
    // Stores the toggle and closes the popup for either choice, before the next scene or panel
    // opens.
    onClickCroix2Choices();
    if (option2.isOn())
        return scenes().add(VelkParameters::SERVICE_PLUS);
    emailExcelResults.setText(VelkUser::Instance().contactEmail());
    PanelExcel.show();
}

void GuestImport::onConfirmSendExcelFile()
{
    if (VelkUIHelp::IsValidEmail(emailExcelResults.text()) && !trialToShowId.isEmpty() &&
        !PanelEnvoiEncours.shown())
        SendTemplateExcelFile();
}

void GuestImport::SendTemplateExcelFile()
{
    PanelEnvoiEncours.show();
    VelkTrialCreateAPIClient::Instance()
        .SendPreUserTemplateFile(accessToken(), trialToShowId, {.send_to = emailExcelResults.text()})
        .then(
            this,
            [this](const VelkEmptyResponse& reply) {
                hidePanels();
                PanelEmailEnvoye.setShown(reply.is_success);
            },
            [this](const Failure& error) {
                // The address panel stays open beneath, with the address still in it.
                PanelEnvoiEncours.hide();
                reportFailure(error, m_screen, "SendTemplateExcelFile", [this] { SendTemplateExcelFile(); });
            });
}

void GuestImport::hidePanels()
{
    for (const ui::Object* panel : {&Panel2Choix, &PanelExcel, &PanelEnvoiEncours, &PanelEmailEnvoye})
        panel->hide();
}

} // namespace velk
