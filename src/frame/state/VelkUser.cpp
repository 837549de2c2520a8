/*
 * Signs the user out, sends profile changes and opens scenes on behalf of the signed-in user's
 * state. A request first takes a token through sessionToken(), which yields none when fetching it
 * ended the sign-in, and ties its continuations to session(). resetUser() renews that owner, so
 * that replies meant for the former sign-in do not reach the cleared state.
 */
#include "frame/state/VelkUser.h"

#include "backend/call/DownloadGate.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/AppLifeCycle.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"

namespace velk {

void VelkUser::VelkAwake()
{
    const auto* lifeCycle = &service<AppLifeCycle>();
    connect(lifeCycle, &AppLifeCycle::lowMemory, this, &VelkUser::OnLowMemory);
    connect(lifeCycle, &AppLifeCycle::resumed, this, [this] {
        if (isCollectionComplete())
            CheckForNewTrophy();
        // Tested again, as the first check may have found that the sign-in is over.
        if (isCollectionComplete())
            CheckUpadteUserResults();
    });
}

std::optional<QString> VelkUser::sessionToken()
{
    // The owner is noted before accessToken(), since that call may refresh the token and sign the
    // user out. resetUser() then renews the session and this pointer turns null. The token itself
    // may still be empty when the refresh found no network.
    const QPointer before = session();
    const QString token = accessToken();
    return before ? std::optional(token) : std::nullopt;
}

std::function<void(const Failure&)> VelkUser::reporting(const QString& operation,
                                                        std::function<void()> repeat)
{
    return [this, operation, repeat = std::move(repeat)](const Failure& failure) {
        log::info("VelkUser " + operation + " / failed");
        // The session is asked for when the failure arrives, not when the continuation is made.
        reportFailure(failure, session(), operation, repeat);
    };
}

void VelkUser::resetUser()
{
    LoggedIn = false;
    // Renewed before the fields are cleared, so that no pending continuation of the old sign-in
    // fills them again.
    m_session.renew();
    m_pictures.clear();
    service<DownloadGate>().forceFree();
    forgetProfile();

    nbImageTrophyLoaded = nbImageTrophyCarrouselLoaded = nb3DTrophyLoaded = nbBackGroundLoaded = 0;
    nbTrophyToBeLoaded = eventNumtoDisplay = trophyIdToDisplay = 0;
    // With the counters at zero the picture tests of isCollectionComplete() hold by themselves, so
    // this flag must fall with them.
    GetUserResultsDone = CheckingForNewTrophy = false;
    selectedCatId = "";
    selectedCatTxt = "";
    catalogueCatId.clear();
    deleteEventList();
    m_resultsComing.clear();
    CatalogCategories.clear();
    CatalogStickers.removeIf([](const Sticker& sticker) { return !sticker.standard; });
    CatalogTrophies.clear();

    VelkConnectionManager::Instance().forgetTokens();
    ErrorOccured = false;
    VelkParameters& parameters = VelkParameters::Start();
    parameters.comeFromFacebook = parameters.FirstSceneLoaded = false;
    // Comes last, so that listeners find the state already cleared.
    Q_EMIT signedOut();
}

void VelkUser::forgetProfile()
{
    id = 0;
    for (QString* text : {&pseudo, &genre, &nom, &prenom, &email, &emailNotConfirmed, &phoneNumber,
                          &preinscriptionOrganizerName, &adressNumber, &adressStreet, &adressCity, &adressCP,
                          &adressCountry, &passwordInscription, &phoneNumberInscription})
        *text = "";
    proUser = authorUser = Userloaded = spriteOrganizerLoaded = spriteProfilLoaded = false;
    spriteOrganizer = spriteProfil = QImage();
    inscriptionDate = service<Clock>().nowLocal();
    Information.reset();
}

bool VelkUser::UpdateUser(QObject* owner, UpdateOutcome outcome)
{
    const auto token = sessionToken();
    if (!token)
        return true;
    // The owner is only watched, and the session stands in when none is given; once it is gone,
    // the outcome is dropped.
    const UpdateOutcome tell = [outcome, alive = QPointer(owner ? owner : session())](const auto& failure) {
        if (outcome && alive)
            outcome(failure);
    };
    // `tell` already carries the check on the first owner, so the retry passes no owner of its
    // own.
    const auto report = reporting("UpdateUser", [this, tell] { UpdateUser(nullptr, tell); });
    accepted(VelkUserApiClient::Instance().PutUserData(*token, prenom, nom, phoneNumber, adressNumber,
                                                       adressStreet, adressCP, adressCity, adressCountry))
        .then(
            session(),
            [tell](const VelkUserInfoResponse&) {
                log::info("VelkUser UpdateUser / saved");
                tell(std::nullopt);
            },
            [report, tell](const Failure& failure) {
                report(failure);
                tell(failure);
            });
    return true;
}

void VelkUser::saveProfile(const ProfileFields& changes, QObject* owner, UpdateOutcome outcome)
{
    // Swapping leaves the old values in the list that is returned, so applying that list undoes
    // the change: with adressCity "Lyon" and a change to "Paris", the member becomes "Paris" and
    // the list holds "Lyon".
    const auto apply = [this](ProfileFields fields) {
        for (auto& [member, value] : fields)
            (this->*member).swap(value);
        Q_EMIT profileChanged();
        return fields;
    };
    const ProfileFields previous = apply(changes);
    // No owner is passed, so the old values come back after a refusal even if the screen has
    // closed; only the screen's own outcome depends on `alive`.
    UpdateUser(nullptr, [=, alive = QPointer(owner)](const std::optional<Failure>& failure) {
        if (failure && isConnectionLost(*failure))
            return;
        if (failure)
            apply(previous);
        if (alive && outcome)
            outcome(failure);
    });
}

bool VelkUser::isScene_CurrentlyLoaded(const QString& name)
{
    return scenes().isLoaded(name);
}

void VelkUser::openUnlessLoaded(const QString& sceneName)
{
    if (!isScene_CurrentlyLoaded(sceneName))
        scenes().load(sceneName);
}

void VelkUser::showMenu()
{
    // Hides the menu only when it is both visible and enabled. A hidden one is shown, and a
    // visible but disabled one stays visible.
    if (canvasMenu)
        canvasMenu->setVisible(!canvasMenu->isVisible() || !canvasMenu->isEnabled());
}

void VelkUser::showIdentificationScene()
{
    scenes().load(VelkParameters::IDENTIFICATION_2);
}

void VelkUser::showNewTrophyScene()
{
    scenes().load("NewTrophy");
}

} // namespace velk
