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
    // waits for the save, and a failed save says so.
    nameNotSaved.hide();
    saveNameThen([this] { LaunchTrial(false); }, [this] { nameNotSaved.show(); });
}

void VelkUITrialCreatePrivateEvent::onClickReturn()
{
    if (ValueChanged && !wizard().currentTrial->id.isEmpty())
        saveNameThen([this] { clickReturnCallback(true); });
    else if (!busy())
        clickReturnCallback(true);
}

void VelkUITrialCreatePrivateEvent::saveNameThen(std::function<void()> next, std::function<void()> failed)
{
    if (busy())
        return;
    const QString name = eventName.text();
    nameError.setText(name.isEmpty() ? translate("DesignationNameMissing") : translate("EventNameTooShort"));
    if (!ui::markFaults({{nameError, name.size() >= 2}}))
        return;
    if (!ValueChanged)
        return next();
    setBusy(true);
    // Stored once: an edit made while it is on its way marks the name as changed again.
    ValueChanged = false;
    wizard().currentTrial->event_name = name;
    wizard().save(wizard().currentTrial).then(this, [this, next, failed](bool saved) {
        setBusy(false);
        if (!saved) {
            ValueChanged = true;
            return failed ? failed() : void();
        }
        PanelRecap.show();
        next();
    });
}

} // namespace velk
