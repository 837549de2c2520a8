/*
 * Signs in with the values from the page's address and carries the result's id through a chain of
 * requests: tokens, then the user's name, then the results, then the stage. Each step starts the
 * next only on success, so a failed request stops the chain there and is reported. Create comes
 * last because it needs both m_userName and the event.
 */
#include "collection/web/VelkUITrophyWebSite.h"

#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "trophy/stage/Decoration.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrophyWebSite> scene(WebPage::scene, "collection/web/TrophyWebSite.qml");

} // namespace

void VelkUITrophyWebSite::start()
{
    StageScreen::start();
    if (const std::optional<WebPage::Request> request = service<WebPage>().request())
        ValideInscription(*request);
}

// Takes the request by value, since the caller's copy is gone by the time the coroutine resumes.
Routine VelkUITrophyWebSite::ValideInscription(WebPage::Request request)
{
    co_await seconds(0.7);
    const auto signIn =
        accepted(VelkConnectionAPIClient::Instance().LoginWithCode(request.lastPhoneDigits, request.code));
    co_await signIn;
    if (!signIn.succeeded())
        reportFailure(signIn.failure(), this, "RestartValideInscription");
    else if (VelkConnectionManager::Instance().StoreTokens(signIn.value().data))
        GetUserInfo(request.resultId);
}

void VelkUITrophyWebSite::GetUserInfo(const QString& userResultGuid)
{
    // The copying capture gives the callback its own string, though the parameter is a reference
    // that may end with the caller.
    const auto take = [=, this](const VelkUserInfoResponse& reply) {
        m_userName = reply.data.first_name + ' ' + reply.data.last_name;
        GetUserResults(userResultGuid);
    };
    accepted(VelkUserApiClient::Instance().GetUserData(accessToken()))
        .then(this, take, reporting("GetUserInfo", [=, this] { GetUserInfo(userResultGuid); }));
}

void VelkUITrophyWebSite::GetUserResults(const QString& userResultGuid)
{
    const auto take = [=, this](const VelkUserResultsResponse& reply) {
        const auto result = std::ranges::find(reply.data, userResultGuid, &VelkUserResultsData::id);
        if (result == reply.data.end())
            return;
        // Uncounted, since the 3-D loaders would wait for a list picture that this page never fetches.
        const VelkEventPtr event = VelkEvent::readUncounted(*result);
        event->FromDataEventResultReader(*result);
        Create(event);
    };
    accepted(VelkUserResultsAPIClient::Instance().GetUserResults(accessToken()))
        .then(this, take, reporting("GetUserResults", [=, this] { GetUserResults(userResultGuid); }));
}

Promise<bool>::OnFailure VelkUITrophyWebSite::reporting(const QString& operation,
                                                        std::function<void()> repeat)
{
    // Keeps copies of the operation's name and of repeat, as the handler runs after this call has
    // returned.
    return [=, this](const Failure& error) {
        log::error("VelkUITrophyWebSite " + operation + " / " + error.message());
        reportFailure(error, this, operation, repeat);
    };
}

Routine VelkUITrophyWebSite::Create(VelkEventPtr event)
{
    txtEvent.setText(event->eventName);
    txtEpreuve.setText(event->epreuve);
    txtUser.setText(m_userName);
    txtPlace.compose([event] {
        const QString place = webPlace(*event);
        // The separator needs both sides: "1st place" and "12.5" give "1st place / 12.5", while
        // either alone stands without it.
        return place + (place.isEmpty() || event->resultTxt.isEmpty() ? "" : " / ") + event->resultTxt;
    });

    const VelkcupPtr trophy = event->firstTrophy();
    if (!trophy)
        co_return;
    m_trophy = trophy;
    showBackground(trophy);
    const Promise<bool> placed = placeTrophy(trophy);
    co_await placed;
    // Done before the test, so that loading also ends when the placing failed.
    setLoading(false);
    if (!placed.value())
        co_return;

    // Engraving comes before the default picture goes and the trophy is revealed; a node whose
    // count of texts does not fit is left as it is.
    for (world::Node* node : exhibit.nodes())
        engraveByCount(*node, m_userName, *event);
    treatSpecialAsset(*exhibit.Obj, trophy->Name, service<world::World>());
    DefaultTrophyImg.hide();
    revealTrophy(*trophy);
}

} // namespace velk
