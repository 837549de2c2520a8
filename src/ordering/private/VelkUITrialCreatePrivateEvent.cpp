#include "ordering/private/VelkUITrialCreatePrivateEvent.h"

#include "frame/core/I18n.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUITrialCreatePrivateEvent> scene(SceneNames::TRIAL_CREATE_PRIVATE,
                                                             "ordering/private/PrivateHub.qml");

void VelkUITrialCreatePrivateEvent::start()
{
    HubScreen::start();
    PanelRecap.setShown(!wizard().currentTrial->id.isEmpty());
    eventName.setText(wizard().currentTrial->event_name);
}

void VelkUITrialCreatePrivateEvent::open(const QString& SceneToOpen)
{
    saveNameThen([this, SceneToOpen] { wizard().NavigateForward(sceneName(), SceneToOpen); });
}

void VelkUITrialCreatePrivateEvent::onClickLaunchTrial()
{
    // A new event has no id to launch until it is stored, and the launch's mails carry the name: the dry run
    // waits for the save.
    saveNameThen([this] { LaunchTrial(false); });
}

void VelkUITrialCreatePrivateEvent::onClickReturn()
{
    if (ValueChanged && !wizard().currentTrial->id.isEmpty())
        saveNameThen([this] { clickReturnCallback(true); });
    else if (!busy())
        clickReturnCallback(true);
}

void VelkUITrialCreatePrivateEvent::retrySave()
{
    nameNotSaved.hide();
    if (const auto next = m_afterSave)
        saveNameThen(next);
}

void VelkUITrialCreatePrivateEvent::saveNameThen(std::function<void()> next)
{
    if (busy())
        return;
    const QString name = eventName.text();
    nameError.compose(translation(name.isEmpty() ? "DesignationNameMissing" : "EventNameTooShort"));
    if (!ui::markFaults({{nameError, name.size() >= 2}}))
        return;
    if (!ValueChanged)
        return next();
    setBusy(true);
    // Stored once: an edit made while it is on its way marks the name as changed again.
    ValueChanged = false;
    wizard().currentTrial->event_name = name;
    wizard().save(wizard().currentTrial).then(this, [this, next](bool saved) {
        setBusy(false);
        if (!saved) {
            // Every way out that waited for the name says that it failed, and its retry goes on the same way.
            ValueChanged = true;
            m_afterSave = next;
            nameNotSaved.set("cause", wizard().saveFailure);
            return nameNotSaved.show();
        }
        PanelRecap.show();
        next();
    });
}

} // namespace velk
