/*
 * Carries out the launch, the deletion and the exit of an event's hub. LaunchTrial() runs twice
 * for one launch: with false it leads to a popup telling what is ready to be sent, with true it
 * launches. The loading circle doubles as the busy state, and while it is shown neither a launch
 * nor a deletion starts. Leaving goes through clickReturnCallback(), which picks the next scene.
 * All of it works on the wizard's current trial, which must be set before start().
 */
#include "wizard/hub/HubScreen.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

// Zero or fewer mails gives one wording for both kinds of event. Three mails for a private event
// give HubReadyMailsPrivate with 3.
QString readyText(int mails, bool privateEvent)
{
    if (mails <= 0)
        return translate("HubReadyNoMails");
    return translate(privateEvent ? "HubReadyMailsPrivate" : "HubReadyMailsPublic", mails);
}

QString launchedText(int mails, bool privateEvent)
{
    if (mails <= 0)
        return translate("HubLaunchedNoMails");
    return translate(privateEvent ? "HubLaunchedMailsPrivate" : "HubLaunchedMailsPublic", mails);
}

// start() sets one of these two flags; both are cleared here so that the next scene does not find
// itself inside a creation flow.
void leaveFlowFor(const QString& scene)
{
    wizard().FromCreatePrivateTrial = false;
    wizard().FromCreatePublicTrial = false;
    scenes().load(scene);
}

} // namespace

void HubScreen::start()
{
    auto& holder = wizard();
    // The hub is the bottom of the back stack, so steps left from an earlier visit are dropped.
    holder.ResetPreviousScenes();
    holder.currentChildTrialNum = VelkTrialCreateManager::theEvent;
    holder.FromCreatePrivateTrial = m_private;
    holder.FromCreatePublicTrial = !m_private;
    // Comes before the early return below, because the event's trials are followed whether or not
    // it has been launched.
    watchTrialsRead();

    const VelkLaunchedTrial& stamp = holder.currentTrial->launched_trial;
    // An empty id means that the event has not been launched, so the launch button stays.
    if (stamp.id.isEmpty())
        return;
    LaunchTrialButton.hide();
    // The date is copied, since `stamp` refers into the current trial and the label may keep the
    // lambda for longer.
    LaunchedTrialPanel.compose([date = stamp.date] {
        return translate("HubLaunchedOn").replace("<date>", VelkUIHelp::GetShownDate(date));
    });
    LaunchedTrialPanel.show();
}

void HubScreen::watchTrialsRead()
{
    m_trials.start();
    // Unread, the event's trials would seem to be none. Reported here too, so that the connection overlay's
    // retry is this one, which follows the new read.
    wizard().childrenRead.then(
        this, [this](const VelkTrialsResponse&) { m_trials.succeed(); },
        [this](const Failure& error) {
            m_trials.fail(error, [this] { readTrialsAgain(); },
                          {.origin = this, .operation = "GetChildsTrials", .popup = &m_trialsNotRead});
        });
}

void HubScreen::readTrialsAgain()
{
    // The order matters: watching first would follow the read that has already failed.
    wizard().GetChildsTrials();
    watchTrialsRead();
}

void HubScreen::setBusy(bool busy) const
{
    loadingCircle.setShown(busy);
    PanelCroixGrise.setShown(!busy);
}

void HubScreen::LaunchTrial(bool launch)
{
    if (busy())
        return;
    const QString eventId = wizard().currentTrial->id;
    // An event that was never saved has no id to launch, so the popup for an incomplete event is
    // shown without sending a request.
    if (eventId.isEmpty())
        return showFailure(BlocEventIncomplet, QString());
    setBusy(true);
    // These are the popups of the first stage; they close before the second stage shows its own
    // result.
    BlocEventMail.hide();
    BlocEventNoMail.hide();
    // The launching sign belongs to the second stage only; the first shows just the loading
    // circle.
    launchingLoader.setShown(launch);
    accepted(VelkTrialCreateAPIClient::Instance().LaunchTrial(
                 accessToken(), {.launch = launch, .send_mails = true}, eventId))
        .always(this,
                [this] {
                    setBusy(false);
                    launchingLoader.hide();
                })
        .then(
            this,
            [this, launch](const VelkLaunchTrialResponse& reply) {
                showLaunchOutcome(launch, reply.data.mails_sent_count);
            },
            [this](const Failure& error) { showFailure(BlocEventIncomplet, error); });
}

void HubScreen::showLaunchOutcome(bool launched, int mails) const
{
    // A private event with 0 mails uses BlocEventNoMail, whereas a public one with 0 stays on
    // BlocEventMail with the wording for no mails. Both arms are labels of the same type, so the
    // reference binds to the member and nothing is copied.
    const ui::Label& ready = m_private && mails <= 0 ? BlocEventNoMail : BlocEventMail;
    const ui::Label& popup = launched ? BlocEventComplet : ready;
    popup.compose([launched, mails, privateEvent = m_private] {
        return launched ? launchedText(mails, privateEvent) : readyText(mails, privateEvent);
    });
    popup.show();
}

void HubScreen::onClickEventCompleteContinue()
{
    if (busy())
        return;
    BlocEventComplet.hide();
    clickReturnCallback(true);
}

void HubScreen::onClickDustbin()
{
    if (busy())
        return;
    // An unsaved event has nothing to delete on the server, so the screen is left without a
    // question.
    if (wizard().currentTrial->id.isEmpty())
        clickReturnCallback(true);
    else
        PanelSupression.show();
}

void HubScreen::DeleteTrial()
{
    if (busy())
        return;
    setBusy(true);
    // For a public event the question stays up while the request runs; for a private one it is
    // closed at once.
    PanelSupression.setShown(!m_private);
    accepted(VelkTrialCreateAPIClient::Instance().DeleteTrial(accessToken(), wizard().currentTrial->id))
        .always(this, [this] { setBusy(false); })
        .then(
            this, [this](const VelkEmptyResponse&) { clickReturnCallback(true); },
            [this](const Failure& error) {
                log::error(sceneName() + " | error : " + error.message());
                // The question is closed before the refusal is shown, so another try starts from
                // the dustbin again.
                PanelSupression.hide();
                showFailure(m_notDeleted, error);
            });
}

void HubScreen::clickReturnCallback(bool success)
{
    if (!success)
        return;
    // An organiser who did not come by way of their own events goes straight to the list.
    // Otherwise the events are looked up again, as the last one may just have been deleted: the
    // list if some remain, the creation home if none do.
    if (!wizard().FromDisplayOwnEvents)
        return leaveFlowFor(SceneNames::TRIAL_LIST);

    PanelSupression.hide();
    setBusy(true);
    wizard().findOwnEvents(m_private).then(
        this,
        [](bool found) { leaveFlowFor(found ? SceneNames::TRIAL_LIST : SceneNames::TRIAL_CREATE_ACCUEIL); },
        [this](const Failure& error) {
            // Only a failure lifts the busy state, since on success the scene is replaced. The
            // retry passes true, because false would return at once.
            setBusy(false);
            reportFailure(error, this, "clickReturnCallback", [this] { clickReturnCallback(true); });
        });
}

} // namespace velk
