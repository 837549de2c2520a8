/*
 * Edits the name, description and number of trials of the current event. The OK button and the
 * photo leave by the same path: `save` copies the inputs to the wizard and stores the event, then
 * missing trials are created, and only then the next screen opens. `follow` also gets the tapped
 * action, as the retry for a failed save.
 */
#include "wizard/event/VelkUITrialCreateDesignation.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "wizard/section/SectionDownloads.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateDesignation> scene(SceneNames::TRIAL_CREATE_DESIGNATION,
                                                            "wizard/event/Designation.qml");

constexpr int usualMostTrials = 20;

} // namespace

void VelkUITrialCreateDesignation::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    eventName.setText(event.event_name);
    eventDescription.setText(event.description);
    QStringList counts;
    // At least 20 choices and at most 1000: an event with 35 trials gets 1 to 35, and one without
    // trials gets 1 to 20 and starts at the first.
    for (int count = 1; count <= std::clamp(event.children_trials_count, usualMostTrials, 1000); ++count)
        counts << QString::number(count);
    nbTrials.setOptions(counts);
    nbTrials.setIndex(std::clamp(event.children_trials_count, 1, int(counts.size())) - 1);

    for (int index = 0; index < wizard().ChildsTrial.size(); ++index)
        wizard().UpdateTrial(index);
    // Without an id there is no picture to ask for.
    if (!event.id.isEmpty())
        showWhenDownloaded(this, eventPhoto,
                           VelkTrialsAPIClient::Instance().GetTrialPicture(accessToken(), event.id));
}

bool VelkUITrialCreateDesignation::ValidateEventName(const QString& text) const
{
    // The message is composed before the check, even for a good name: "" is missing, "A" too
    // short, and "AB" passes.
    nameError.compose(translation(text.isEmpty() ? "DesignationNameMissing" : "EventNameTooShort"));
    return ui::markFaults({{nameError, text.size() >= 2}});
}

void VelkUITrialCreateDesignation::OnClickOK()
{
    onSingleTap([this] {
        if (ValidateEventName(eventName.text()))
            saveWithTrials([this] { leave(); }, [this] { OnClickOK(); });
    });
}

void VelkUITrialCreateDesignation::onClickPhotoChange()
{
    OnInputValueChanged();
    onSingleTap([this] {
        saveWithTrials(forwardTo(SceneNames::TRIAL_PICTURE_CHOOSE), [this] { onClickPhotoChange(); });
    });
}

Promise<bool> VelkUITrialCreateDesignation::save()
{
    auto& holder = wizard();
    holder.currentTrial->event_name = eventName.text();
    holder.currentTrial->description = eventDescription.text();
    // The first option is 1, so index 4 means 5 trials. `saveWithTrials` reads this number after
    // the save.
    holder.nbTrials = nbTrials.index() + 1;
    return holder.save(holder.currentTrial);
}

void VelkUITrialCreateDesignation::saveWithTrials(Action next, Action retry)
{
    const auto createTrials = [this, next] {
        // A single trial needs no creation step, so the next screen opens at once.
        if (wizard().nbTrials == 1)
            return next();
        loadingCircle.show();
        wizard().createMissingTrials(wizard().nbTrials).then(this, [this, next](bool created) {
            loadingCircle.hide();
            // On failure the user stays on this screen and sees the wizard's reason.
            created ? next() : showFailure(PanelEchecCreation, wizard().saveFailure);
        });
    };
    follow(save(), createTrials, retry);
}

} // namespace velk
