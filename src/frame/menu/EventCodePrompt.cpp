#include "frame/menu/EventCodePrompt.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {

void EventCodePrompt::showIncorrect() const
{
    blocCodeLoadingCircle.hide();
    panelCodeIncorrect.show();
}

void EventCodePrompt::findEvent(OnFound onFound) const
{
    if (busy())
        return;
    showBusy();
    const TrialsParameters filter{
        .open_trials = true, .closed_trials = true, .participated = true, .code = code()};
    accepted(VelkTrialsAPIClient::Instance().GetTrials("", filter, false))
        .then(
            m_screen,
            [this, onFound](const VelkTrialsResponse& reply) {
                if (reply.data.size() != 1)
                    return showIncorrect();
                panelCodeIncorrect.hide();
                blocCodeLoadingCircle.hide();
                hide();
                VelkUser::Instance().trialToRecoverTrophy = reply.data.first();
                onFound(reply.data.first());
            },
            [this](const Failure& error) {
                log::error("VelkUIIdentification - GetTrialsByCode | error : " + error.message());
                showIncorrect();
            });
}

void RegistrationDone::show(const QString& bibNumber, const QString& message) const
{
    const QString usual =
        bibNumber.isEmpty() ? translate("RegistrationComplete") : translate("BibNumberNote");
    TxtEnregistrementReussi.setText(message.isEmpty() ? usual : message);
    NumeroParticipant.setText(bibNumber);
    PanelEnregistrementReussi.show();
}

} // namespace velk
