#include "frame/menu/EventCodePrompt.h"

#include "account/state/Codes.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"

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
    findEventByCode(code()).then(
        m_screen,
        [this, onFound](const VelkTrialsResponse& reply) {
            panelCodeIncorrect.hide();
            blocCodeLoadingCircle.hide();
            hide();
            VelkUser::Instance().trialToRecoverTrophy = reply.data.first();
            onFound(reply.data.first());
        },
        [this](const Failure&) { showIncorrect(); });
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
