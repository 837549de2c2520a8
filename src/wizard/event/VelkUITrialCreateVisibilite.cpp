/*
 * Edits an event's access code, its public and restricted registration toggles, and who may see
 * its three lists. A code is checked with the back end when its edit ends, and the promise of that
 * check is shared with OK, which waits for it before saving. A code that is taken or could not be
 * checked is emptied from the field, and OK then stays on the screen.
 */
#include "wizard/event/VelkUITrialCreateVisibilite.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateVisibilite> scene(SceneNames::TRIAL_CREATE_VISIBILITE,
                                                           "wizard/event/Visibility.qml");

/// Participants, everybody, organisers.
const QList<int> statusOfOption{1, 2, 0};

void showStatus(const ui::Choice& choice, int status)
{
    // The option is the status's position in the list: 1 gives 0, 2 gives 1, 0 gives 2. An
    // unlisted status gives -1, raised to 0, the first option.
    choice.setIndex(std::max<int>(0, statusOfOption.indexOf(status)));
}

} // namespace

void VelkUITrialCreateVisibilite::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    m_acceptedCode = event.code;
    eventCode.setText(event.code);
    // The code can no longer be edited once the event has a launched trial.
    eventCode.set("readOnly", !event.launched_trial.id.isEmpty());
    showStatus(visibleParticipants, event.participants_list_status);
    showStatus(visibleTrophies, event.trophies_list_status);
    showStatus(visibleResults, event.results_status);
    visible.setOn(event.is_public);
    restriction.setOn(event.limited_registration);
}

void VelkUITrialCreateVisibilite::setPublic(bool isPublic)
{
    visible.setOn(isPublic);
    OnInputValueChanged();
}

// The handler is named after the state that was clicked, so this one turns the toggle on, which
// needs a pro user.
void VelkUITrialCreateVisibilite::onClickVisibleOff()
{
    if (VelkUser::Instance().proUser)
        setPublic(true);
    else
        PanelOptionReservee.show();
}

void VelkUITrialCreateVisibilite::onCodeEndEdit(const QString& code)
{
    // The record's code is compared too, because save writes the field's text there.
    if (code.isEmpty() || code == m_acceptedCode || code == wizard().currentTrial->code)
        return;
    const Promise<bool> check;
    // A newer check replaces the older one here, while the older keeps its own promise and still
    // settles it.
    m_codeCheck = check;
    // An answer about a text that has been replaced since changes nothing.
    const auto drop = [this, check, code](bool taken) {
        const bool replaced = eventCode.text() != code;
        if (!replaced) {
            eventCode.clear();
            panelCodeExiste.setShown(taken);
        }
        // True means that the field was left alone, so a waiting OK may go on and look at the
        // newer text.
        check.resolve(replaced);
    };
    accepted(VelkTrialCreateAPIClient::Instance().CheckCode(accessToken(), code))
        .then(
            this,
            [this, check, code, drop](const VelkCheckCodeResponse& taken) {
                if (taken.data)
                    return drop(true);
                m_acceptedCode = code;
                check.resolve(true);
            },
            [this, drop, code](const Failure& error) {
                log::error("VelkUITrialCreateVisibilite CheckCode | error : " + error.message());
                // An unchecked code is not kept, and the user is told so.
                if (eventCode.text() == code)
                    showFailure(m_codeNotChecked, error);
                drop(false);
            });
}

void VelkUITrialCreateVisibilite::OnClickOK()
{
    // With no check pending, the ordinary OK of the base class applies.
    if (!m_codeCheck || m_codeCheck->settled())
        return WizardSection::OnClickOK();
    if (saving())
        return;
    loadingCircle.show();
    m_codeCheck->then(this, [this](bool kept) {
        loadingCircle.hide();
        if (!kept)
            return;
        // The field may have changed during the wait.
        if (m_codeCheck->settled())
            onCodeEndEdit(eventCode.text());
        OnClickOK();
    });
}

Promise<bool> VelkUITrialCreateVisibilite::save()
{
    // These two are set on the event's record alone, before the call that saves it; the other
    // settings are passed as a function over the trials.
    wizard().currentTrial->code = eventCode.text();
    wizard().currentTrial->limited_registration = restriction.isOn();
    return wizard().saveEventAndTrials([this](VelkTrialsData& trial) {
        trial.is_public = visible.isOn();
        // Reverses showStatus: index 2 gives status 0. The index has to be within 0 to 2.
        trial.participants_list_status = statusOfOption[visibleParticipants.index()];
        trial.trophies_list_status = statusOfOption[visibleTrophies.index()];
        trial.results_status = statusOfOption[visibleResults.index()];
    });
}

void VelkUITrialCreateVisibilite::hideBlocs()
{
    panelCodeExiste.hide();
    PanelOptionReservee.hide();
}

} // namespace velk
