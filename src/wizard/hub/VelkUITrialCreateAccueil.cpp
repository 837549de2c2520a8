/*
 * Runs the home page where an organiser starts an event or opens the catalogue. Starting one
 * prepares the wizard, then looks up whether the organiser already has events of that kind: if so
 * their list opens, if not the creation begins. The loading circle blocks further choices while
 * that lookup runs.
 */
#include "wizard/hub/VelkUITrialCreateAccueil.h"

#include "backend/call/Refusal.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "wizard/hub/HandOver.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateAccueil> scene(VelkParameters::TRIAL_CREATE_ACCUEIL,
                                                        "wizard/hub/CreationHome.qml");

void VelkUITrialCreateAccueil::start()
{
    // Shown at once so that the text is never without a number. The reply replaces it if it holds
    // a value; an empty value or a failed read leaves 30 in place.
    showMaximum("30");
    accepted(VelkUserApiClient::Instance().GetParameterValue(accessToken(),
                                                             VelkParameters::PRIVATE_EVENT_MAX_PARTICIPANTS))
        .then(this, [this](const VelkParameterResponse& reply) {
            if (!reply.data.value.isEmpty())
                showMaximum(reply.data.value);
        });
}

void VelkUITrialCreateAccueil::showMaximum(const QString& maximum) const
{
    PrivateEventText.compose([maximum] { return translate("HomePrivateMaximum", maximum); });
}

void VelkUITrialCreateAccueil::startEvent(bool privateEvent)
{
    if (loadingCircle.shown())
        return;
    // The wizard's trial is prepared before the lookup, because a creation may open as soon as the
    // reply comes.
    privateEvent ? wizard().setupNewPrivateTrial() : wizard().clearCurrentTrial();
    wizard().creation = true;
    GetUserOwnTrials(privateEvent);
}

void VelkUITrialCreateAccueil::GetUserOwnTrials(bool getPrivateEvents)
{
    // Kept for readEventsAgain(), which has no argument to tell which kind was asked for.
    m_privateAsked = getPrivateEvents;
    m_eventsNotRead.hide();
    loadingCircle.show();
    wizard()
        .findOwnEvents(getPrivateEvents)
        .then(
            this,
            [this, getPrivateEvents](bool found) {
                if (found)
                    return scenes().load(VelkParameters::TRIAL_LIST);
                // Makes the hub look the own events up again on leaving, instead of going straight
                // to the list.
                wizard().FromDisplayOwnEvents = true;
                // The public offer is added over this page, which stays underneath and must accept
                // clicks again. When events are found the circle is left on, as the scene is
                // replaced.
                loadingCircle.hide();
                if (getPrivateEvents)
                    scenes().load(VelkParameters::TRIAL_CREATE_PRIVATE);
                else
                    scenes().add(VelkParameters::TRIAL_CREATE_OFFER);
            },
            [this, getPrivateEvents](const Failure& error) {
                loadingCircle.hide();
                reportFailure(error, this, "GetUserOwnTrials",
                              [this, getPrivateEvents] { GetUserOwnTrials(getPrivateEvents); });
                // Without them, there is no telling whether to list them or to start the first.
                showRefusal(m_eventsNotRead, error);
            });
}

void VelkUITrialCreateAccueil::readEventsAgain()
{
    // A second press during a read is ignored, so two lookups never run at once from here.
    if (!loadingCircle.shown())
        GetUserOwnTrials(m_privateAsked);
}

void VelkUITrialCreateAccueil::onClickCatalogue()
{
    if (!loadingCircle.shown())
        browseCatalogue(1);
}

} // namespace velk
