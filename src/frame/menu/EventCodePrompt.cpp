/*
 * Looks a typed event code up and reports the result in the popup, and fills the popup that
 * confirms a registration. The loading circle doubles as the busy flag: findEvent does nothing
 * while it shows, and both outcomes hide it. The found event is in the user state before onFound
 * runs.
 */
#include "frame/menu/EventCodePrompt.h"

#include "account/state/Codes.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"

namespace velk {

void EventCodePrompt::showIncorrect(const QString& cause) const
{
    blocCodeLoadingCircle.hide();
    showFailure(panelCodeIncorrect, cause);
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
        [this](const Failure& error) { showIncorrect(codeFailureCause(error)); });
}

void RegistrationDone::show(const QString& bibNumber, const QString& message) const
{
    // A message wins over both usual texts; the note about the bib appears only when there is a
    // number.
    TxtEnregistrementReussi.compose([=] {
        if (!message.isEmpty())
            return message;
        return bibNumber.isEmpty() ? translate("RegistrationComplete") : translate("BibNumberNote");
    });
    NumeroParticipant.setText(bibNumber);
    PanelEnregistrementReussi.show();
}

} // namespace velk
