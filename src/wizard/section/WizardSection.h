#pragma once

#include "frame/router/RouterTargets.h"
#include "platform/scene/Screen.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

/// A form of the wizard (SectionPage.qml). Any edit by the user marks it as changed. OK then saves and goes
/// back, a failed save offers a retry, and going back without saving asks first.
class WizardSection : public Screen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool privateFlow READ privateFlow CONSTANT)

public:
    using Screen::Screen;

    /// Called by itself for the inputs that exist when the scene opens, but for those tagged "NotSaved".
    Q_INVOKABLE void OnInputValueChanged() { _ValueChanged = true; }
    Q_INVOKABLE virtual void OnClickOK();
    Q_INVOKABLE virtual void onClickBackPanel();
    void goBack() override { onClickBackPanel(); }

    static bool privateFlow() { return wizard().FromCreatePrivateTrial; }

protected:
    using Action = std::function<void()>;

    /// Shows the holder's records in the inputs.
    virtual void fill() {}
    /// Writes the inputs into the records and sends them.
    virtual Promise<bool> save() { return Promise<bool>::resolved(true); }
    /// Where OK and back lead.
    virtual void leave();

    void start() override;
    bool saving() const { return loadingCircle.shown(); }
    /// Shows the spinner until `outcome`. Then does `next`, or opens the save error, which does `retry`.
    void follow(const Promise<bool>& outcome, Action next, Action retry);
    /// An action that opens a scene from which going back returns here.
    Action forwardTo(const QString& scene) const;
    /// Does `action` a moment later, unless a second tap follows or a save is under way.
    Routine onSingleTap(Action action);

    bool _ValueChanged = false;
    ui::Object loadingCircle{this, "loadingCircle"};

private:
    void watchInputs();

    int nbclic = 0;
};

} // namespace velk
