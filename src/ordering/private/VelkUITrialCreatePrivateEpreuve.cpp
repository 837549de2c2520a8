/*
 * Fills, checks and saves the form of a private event. Saving runs in a fixed order: the fields go
 * into a copy of the event, a changed code is checked with the back end, and only then is the
 * shared record overwritten and stored. A fault or failure along the way keeps the user on the
 * form. Checking a code also happens when its typing ends, and both uses share one request.
 */
#include "ordering/private/VelkUITrialCreatePrivateEpreuve.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "wizard/section/SectionDownloads.h"
#include "wizard/state/TrialDates.h"
#include "wizard/trial/ResultTypes.h"

namespace velk {

const SceneRegistration<VelkUITrialCreatePrivateEpreuve> scene(SceneNames::TRIAL_CREATE_PRIVATE_EPREUVE,
                                                               "ordering/private/PrivateForm.qml");

void VelkUITrialCreatePrivateEpreuve::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    eventName.setText(event.event_name);
    trialName.setText(event.name);
    m_type.load(event);
    trialDescription.setText(event.description);
    trialCode.setText(event.code);
    // Once the event is launched, its code can no longer be edited.
    trialCode.set("readOnly", !event.launched_trial.id.isEmpty());
    m_date.show(event.date);
    // An event without an id has not been stored, so there is no picture to ask for.
    if (!event.id.isEmpty())
        showWhenDownloaded(this, eventPhoto,
                           VelkTrialsAPIClient::Instance().GetTrialPicture(accessToken(), event.id));
}

void VelkUITrialCreatePrivateEpreuve::OnClickOK()
{
    saveThen([this] { leave(); });
}

void VelkUITrialCreatePrivateEpreuve::OnClickChangePicture()
{
    OnInputValueChanged();
    // The picture scene opens only after a successful save.
    saveThen(forwardTo(SceneNames::TRIAL_PICTURE_CHOOSE));
}

void VelkUITrialCreatePrivateEpreuve::onResultFormatEndEdit(const QString& text)
{
    // Only warns: the typed text stays, and an empty format is accepted here.
    if (!text.isEmpty() && !resultFormatFromTyped(text))
        PanelFormatIncorrect.show();
}

void VelkUITrialCreatePrivateEpreuve::onCodeEndEdit(const QString& text)
{
    if (!text.isEmpty() && text != wizard().currentTrial->code)
        checkCode(text);
}

Promise<bool> VelkUITrialCreatePrivateEpreuve::checkCode(const QString& code)
{
    const Promise<bool> free;
    const auto request = m_codeCheck.share(
        code, [&] { return accepted(VelkTrialCreateAPIClient::Instance().CheckCode(accessToken(), code)); });
    const auto decide = [this, free, code](bool answered, bool taken) {
        const bool usable = answered && !taken;
        // A late answer must not erase newer typing, so the field is cleared only while it still
        // holds the checked code. A taken code gives answered and taken both true: the field
        // empties and the panel shows. After a failure answered is false, so the field empties but
        // the panel stays hidden.
        if (!usable && trialCode.text() == code) {
            trialCode.clear();
            PanelCodeExist.setShown(answered);
        }
        // Resolved on each outcome, because saveThen() waits for it.
        free.resolve(usable);
    };
    request.then(
        this, [decide](const auto& reply) { decide(true, reply.data); },
        [this, decide, code](const Failure& error) {
            log::error("VelkUITrialCreatePrivateEpreuve CheckCode | error : " + error.message());
            // An unchecked code is not kept, and the user is told so.
            if (trialCode.text() == code)
                showFailure(m_codeNotChecked, error);
            // Must come after showFailure, as decide() empties the field that the test above
            // compares.
            decide(false, false);
        });
    return free;
}

// Writes an edited, readable date to both the start and the closing date, and answers whether the
// date may stand. T sorts after a space, so without the replacement 2030-05-01T08:00 would rank
// after 2030-05-01 09:00.
bool VelkUITrialCreatePrivateEpreuve::writeDate(VelkTrialsData& event) const
{
    const std::optional<QString> typed = m_date.read();
    if (m_date.edited() && typed)
        event.date = event.closing_date = *typed;
    // Stored dates sort as texts.
    const bool toCome =
        typed && QString(event.date).replace('T', ' ') > storedDate(service<Clock>().nowUtc());
    // A launched event passes even when its date is over, so its other fields remain editable.
    return toCome || !event.launched_trial.id.isEmpty();
}

std::optional<VelkTrialsData> VelkUITrialCreatePrivateEpreuve::checkedEvent() const
{
    // Works on a copy, so a rejected form leaves the wizard's record as it was.
    VelkTrialsData event = *wizard().currentTrial;
    event.event_name = eventName.text();
    event.name = trialName.text();
    event.description = trialDescription.text();
    event.code = trialCode.text();
    // The conditions short-circuit, so a later field is not checked until the earlier ones pass.
    if (!ui::markFaults({{eventNameError, !event.event_name.isEmpty()}}) ||
        !ui::markFaults({{trialNameError, !event.name.isEmpty()}}) || !m_type.writeTo(event.trial_type)) {
        scrollViewObject.scrollToTop();
        return {};
    }
    if (!ui::markFaults({{codeError, !event.code.isEmpty()}}) ||
        !ui::markFaults({{dateError, writeDate(event)}}))
        return {};
    return event;
}

// next is taken by value because the coroutine has to keep it across its waits.
Routine VelkUITrialCreatePrivateEpreuve::saveThen(Action next)
{
    if (saving())
        co_return;
    const std::optional<VelkTrialsData> event = checkedEvent();
    if (!event)
        co_return;
    loadingCircle.show();
    // Holding the pointer ties the save to this record, even if the wizard's current trial is
    // replaced during a wait.
    const TrialPtr record = wizard().currentTrial;
    // Case is ignored: with "AB12" stored, typing "ab12" counts as the event's own code and skips
    // the check.
    const bool ownCode = event->code.compare(record->code, Qt::CaseInsensitive) == 0;
    Promise<bool> step = ownCode ? Promise<bool>::resolved(true) : checkCode(event->code);
    co_await step;
    if (step.value()) {
        // The cast assigns only the VelkTrialsData part and leaves anything else in the record
        // alone.
        static_cast<VelkTrialsData&>(*record) = *event;
        // Reusing step lets the final test cover both stages: it is false after a refused code and
        // after a failed save alike.
        step = wizard().createTrialType(record);
        co_await step;
    }
    loadingCircle.hide();
    if (step.value())
        next();
}

} // namespace velk
