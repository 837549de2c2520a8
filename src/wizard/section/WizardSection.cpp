/*
 * Gives wizard forms their shared behaviour: noticing edits, saving on OK, and asking before
 * changes are lost. Opening fills the inputs and then watches them; an edit sets _ValueChanged,
 * which decides whether OK saves and whether going back asks first.
 */
#include "wizard/section/WizardSection.h"

#include "frame/core/VelkParameters.h"
#include "platform/scene/ItemSearch.h"
#include "wizard/section/SectionOverlays.h"

#include <QMetaMethod>

namespace velk {

void WizardSection::start()
{
    fill();
    watchInputs();
    // Reset last, so that whatever fill() did to the inputs does not count as an edit.
    _ValueChanged = false;
}

void WizardSection::watchInputs()
{
    const QMetaMethod changed =
        staticMetaObject.method(staticMetaObject.indexOfMethod("OnInputValueChanged()"));
    for (const QQuickItem* item : findItems(
             root(), [](const QQuickItem*) { return true; }, Look::Everywhere)) {
        for (const char* userEdit :
             {"edited(QString)", "chosen(int)", "toggled()", "tappedOn()", "tappedOff()"}) {
            // The index is -1 for an item without this signal, so each input is connected only
            // through the signals it has.
            const int signal = item->metaObject()->indexOfSignal(userEdit);
            if (signal >= 0 && tagOf(item) != "NotSaved")
                connect(item, item->metaObject()->method(signal), this, changed);
        }
    }
}

void WizardSection::OnClickOK()
{
    // The retry calls the virtual OnClickOK(), so a subclass's own checks run again.
    if (!_ValueChanged)
        leave();
    else if (!saving())
        follow(
            save(), [this] { leave(); }, [this] { OnClickOK(); });
}

void WizardSection::onClickBackPanel()
{
    if (_ValueChanged)
        scenes().add(VelkParameters::POPUP_CONFIRM_OK);
    else
        leave();
}

void WizardSection::leave()
{
    wizard().NavigateBackward();
}

void WizardSection::follow(const Promise<bool>& outcome, Action next, Action retry)
{
    loadingCircle.show();
    outcome.then(this, [this, next, retry](bool saved) {
        loadingCircle.hide();
        if (saved)
            return next();
        offerSaveRetry(this, retry);
    });
}

WizardSection::Action WizardSection::forwardTo(const QString& scene) const
{
    return [from = sceneName(), scene] { wizard().NavigateForward(from, scene); };
}

// The first tap waits 0.2 s; a second one in that time raises the count to 2 and returns. The
// first then skips the action and waits 0.2 s more before resetting the count, so further taps are
// swallowed too.
Routine WizardSection::onSingleTap(Action action)
{
    if (saving() || ++nbclic > 1)
        co_return;
    co_await seconds(0.2);
    if (nbclic == 1 && !saving())
        action();
    else
        co_await seconds(0.2);
    nbclic = 0;
}

} // namespace velk
