/*
 * Turns typed text into a past result, one event or a short list of events. Each change of text
 * clears the previous answer and starts a delayed search, whose reply fills `Result` or
 * `m_trialId`. OnClickConfirm reads these two to choose between the claim question and the event's
 * full list.
 */
#include "account/recovery/VelkUIMedalRecover.h"

#include "account/recovery/VelkUIMedalList.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIMedalRecover> scene(VelkParameters::MEDAL_RECOVER,
                                                  "account/recovery/MedalRecover.qml");

constexpr int mostEvents = 3;

} // namespace

void VelkUIMedalRecover::start()
{
    eventList.setModel(&m_events);
    ResetScene();
}

void VelkUIMedalRecover::OnSearch(const QString& text)
{
    // Ends the search before this one, so that a late reply to older text cannot fill the scene
    // again.
    m_search.renew();
    ResetScene();
    if (!text.isEmpty())
        SearchForTrophyOrEvent(m_search, text);
}

void VelkUIMedalRecover::ResetScene()
{
    ConfirmButton.setAvailable(false);
    TextPrivateEvents.hide();
    TextNoEvents.hide();
    m_events.reset();
    Result.reset();
    m_trialId.clear();
}

Routine VelkUIMedalRecover::SearchForTrophyOrEvent(Owner, QString text)
{
    // Typing "run" quickly renews the owner twice within the pause, so one request goes out and
    // not three.
    co_await seconds(0.2);
    const auto search =
        VelkTrialsAPIClient::Instance().SearchForTrophyOrEvent(accessToken(), text, mostEvents);
    co_await search;
    if (!search.succeeded())
        log::error("error : " + search.failure().message());
    else if (search.value().is_success && search.value().hasData)
        DisplayTrophyOrEvent(search.value().data);
    // Also reached after a failure; confirming then finds neither a result nor an event and does
    // nothing.
    ConfirmButton.setAvailable(true);
}

void VelkUIMedalRecover::DisplayTrophyOrEvent(const VelkcupOrEventData& data)
{
    if (!data.result.id.isEmpty()) {
        Result = data.result;
    } else if (!data.trial.id.isEmpty()) {
        m_trialId = data.trial.id;
        m_events.reset({data.trial});
    } else {
        // `m_trialId` stays empty here, so the user goes on by clicking one of the listed events.
        m_events.reset(data.trials.mid(0, mostEvents));
        TextNoEvents.setShown(data.trials.isEmpty());
        TextPrivateEvents.setShown(data.private_trials_count > 0);
    }
}

void VelkUIMedalRecover::OnClickConfirm()
{
    if (Result)
        m_claim.DisplayRetrieveTrophyPopup(*Result);
    else if (!m_trialId.isEmpty())
        OpenMedalList(m_trialId);
}

// Takes the id by value, as the coroutine outlives the caller's string.
Routine VelkUIMedalRecover::OpenMedalList(QString trialId)
{
    scenes().add(VelkParameters::MEDAL_LIST);
    // The added scene has to exist before Setup can be called on it.
    co_await until([] { return scenes().find<VelkUIMedalList>(); });
    scenes().find<VelkUIMedalList>()->Setup(trialId);
}

} // namespace velk
