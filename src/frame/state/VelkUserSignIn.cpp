/*
 * Runs the sign-in from the profile to the first scene. The profile is read first, and its arrival
 * starts the results and the photo; both category lists are requested without waiting for it.
 * Results are turned into events beside the main thread and then merged into EventList, after
 * which their pictures are requested. m_resultsComing holds the ids in between, so that other work
 * can wait for them through afterResultsComing(). Any request for a token may end the sign-in, so
 * later steps check for that.
 */
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/async/Worker.h"
#include "platform/device/PictureDecoder.h"
#include "platform/device/Preferences.h"

#include <QSet>

namespace velk {
namespace {

/// A lost connection has its own overlay; any other failure ends the sequence, which screens must learn.
auto endingSignIn(VelkUser* user, std::function<void(const Failure&)> report)
{
    return [user, report = std::move(report)](const Failure& failure) {
        // Reported before the signal, so the error handler has dealt with the failure by the time
        // screens hear of it.
        report(failure);
        if (!isConnectionLost(failure))
            Q_EMIT user->signInFailed();
    };
}

} // namespace

void VelkUser::GetUserInfoSequence(const QString& sceneToOpen)
{
    // Raised before the first request for a token: resetUser() lowers it, which is how the tests
    // below notice a sign-out.
    LoggedIn = true;
    // A refresh that found no network leaves no token, and each call would refresh again by itself: the
    // sequence waits behind the overlay, whose retry starts it anew. A refused refresh has signed out.
    if (accessToken().isEmpty()) {
        const auto& lost = VelkConnectionManager::Instance().lostRefresh();
        if (LoggedIn && lost)
            reporting("GetUserInfo", [=, this] { GetUserInfoSequence(sceneToOpen); })(*lost);
        return;
    }
    GetUserInfo(sceneToOpen);
    // GetUserInfo() may have signed the user out before returning, and so may the call below;
    // hence the test before each request.
    if (LoggedIn && !ErrorOccured)
        GetUserCategories(true);
    if (LoggedIn && !ErrorOccured)
        _GetCatalogCategories(true);
}

void VelkUser::GetUserInfo(const QString& sceneToOpen)
{
    const auto token = sessionToken();
    if (!token)
        return;
    const auto take = [this, sceneToOpen](const VelkUserInfoResponse& reply) {
        // GetUserResults() asks for a token and may thereby end this sign-in. The pointer is then
        // null and the photo is not requested.
        const QPointer signIn = session();
        Information = reply.data;
        // Must come before the results are requested, as takeEvents() reads showWelcomeMedal,
        // which is set here.
        SetUserDataToVelkUser();
        GetUserResults(sceneToOpen);
        if (signIn)
            loadProfilePhoto(sceneToOpen);
    };
    // A reply without data is not accepted, so `take` can rely on having an account to copy.
    accepted(VelkUserApiClient::Instance().GetUserData(*token), [](const VelkUserInfoResponse& reply) {
        return reply.hasData;
    }).then(session(), take, endingSignIn(this, reporting("GetUserInfo", [=, this] {
                                              GetUserInfo(sceneToOpen);
                                          })));
}

void VelkUser::loadProfilePhoto(const QString& sceneToOpen)
{
    const auto token = sessionToken();
    if (!token)
        return;
    const auto take = [this](const QImage& photo) {
        spriteProfil = photo;
        // An empty picture leaves the flag false, yet the signal is still sent.
        spriteProfilLoaded = !spriteProfil.isNull();
        Q_EMIT profileChanged();
    };
    // A failed photo does not raise signInFailed(). Its retry starts again from the profile and
    // thus asks for the results too.
    decodePictureAside(VelkUserApiClient::Instance().GetUserPicture(*token))
        .then(session(), take, reporting("GetUserInfo", [=, this] { GetUserInfo(sceneToOpen); }));
}

void VelkUser::SetUserDataToVelkUser()
{
    if (!Information)
        return;
    const VelkUserData& account = *Information;
    userId = account.id;
    nom = account.last_name;
    prenom = account.first_name;
    proUser = account.pro_user;
    email = account.email;
    emailNotConfirmed = account.pending_email_change_request.email;
    // contactEmail() reads both addresses, so this must follow their assignment.
    service<Preferences>().setText(VelkParameters::LastValidEmail, contactEmail());
    phoneNumber = account.phone_number;
    // An unreadable date leaves the former value in place.
    if (const QDateTime date = readServerDate(account.registration_date); date.isValid())
        inscriptionDate = date;
    adressNumber = account.address_number;
    adressStreet = account.address_street;
    adressCity = account.address_city;
    adressCP = account.address_zip_code;
    adressCountry = account.address_country;
    showWelcomeMedal = account.show_welcome_medal;
    preinscriptionOrganizerName = account.pre_inscription_organizer.name;
    bool readable = false;
    // A version that is not a whole number keeps the former one: "12" is taken, "12a" is not.
    if (const quint32 version = account.pre_inscription_organizer.image.version.toUInt(&readable); readable)
        preinscriptionOrganizerFileVersion = version;
    Userloaded = true;
    Q_EMIT profileChanged();
}

void VelkUser::GetUserResults(const QString& sceneToOpen)
{
    const auto token = sessionToken();
    if (!token)
        return;
    const auto take = [this, sceneToOpen](const VelkUserResultsResponse& reply) {
        readResults(reply.data).then(session(), [this, sceneToOpen](const QList<VelkEventPtr>& events) {
            takeEvents(events);
            LoadImagesTrophy(sceneToOpen);
            // Raised only after takeEvents() has set the number of pictures to wait for. Any
            // earlier, 0 loaded of 0 expected would pass for a complete collection.
            GetUserResultsDone = true;
        });
    };
    accepted(VelkUserResultsAPIClient::Instance().GetUserResults(*token))
        .then(session(), take,
              endingSignIn(this, reporting("GetUserResults", [=, this] { GetUserResults(sceneToOpen); })));
}

Promise<QList<VelkEventPtr>> VelkUser::readResults(const QList<VelkUserResultsData>& results)
{
    // Starts from the ids on their way, so that a repeated request does not read the same results
    // twice.
    QSet<QString> known = m_resultsComing;
    for (const VelkEventPtr& event : std::as_const(EventList))
        known.insert(event->userResultId);
    // The numbers are given here, in the reply's order, so that a result that comes meanwhile takes
    // another.
    QList<std::pair<qsizetype, int>> fresh;
    for (qsizetype index = 0; index < results.size(); ++index) {
        if (const QString& id = results[index].id; !known.contains(id)) {
            fresh.emplace_back(index, unusedEventNumber());
            // Also catches repeats within the reply: with r1 already in the list, a reply of r1,
            // r2, r2, r3 reads only the entries at index 1 and 3, under two consecutive numbers.
            known.insert(id);
            m_resultsComing.insert(id);
        }
    }
    // A thousand records take more than a frame to make. Among the replies, so that they wait behind no
    // picture, and a repeated sequence settles after this one, even with nothing new.
    return offMainThread(
        [reading = Velkcup::Reading::ofApp(), results, fresh] {
            // Runs beside the main thread, so it uses the captured copies and touches no member of
            // the user.
            QList<VelkEventPtr> events;
            for (const auto& [index, number] : fresh) {
                const VelkEventPtr event = VelkEvent::readAside(reading, results[index], number);
                event->userEvent = true;
                event->FromDataEventResultReader(results[index]);
                events << event;
            }
            return events;
        },
        detail::Lane::Replies);
}

void VelkUser::takeEvents(const QList<VelkEventPtr>& events)
{
    // Checked anew, because an event may have joined the list while these were being read.
    QSet<QString> known;
    for (const VelkEventPtr& event : std::as_const(EventList))
        known.insert(event->userResultId);
    for (const VelkEventPtr& event : events) {
        // Done for skipped events as well. An id left here would make
        // RemoveEventsFromDeletedCategory() postpone itself again and again.
        m_resultsComing.remove(event->userResultId);
        if (known.contains(event->userResultId))
            continue;
        event->logReading();
        // An event without a trophy gets no pictures; counting it would keep the collection from
        // ever being complete.
        if (event->firstTrophy())
            ++nbTrophyToBeLoaded;
        EventList << event;
    }
    // Looked up by its fixed result id, so that a repeated sequence adds it only once.
    if (showWelcomeMedal && !eventOfResult(VelkEvent::welcomeResultId))
        EventList << VelkEvent::welcomeEventVersion10(unusedEventNumber());
    sortEvents();
}

void VelkUser::afterResultsComing(std::function<void()> action)
{
    // With nothing on its way the action runs before this call returns; otherwise it runs later,
    // and not at all if the user signs out first.
    if (m_resultsComing.isEmpty())
        return action();
    // The lane settles in order, so this settles once the results on their way are in the list.
    offMainThread([] { return true; }, detail::Lane::Replies).then(session(), [action](bool) { action(); });
}

void VelkUser::LoadImagesTrophy(const QString& sceneToOpen)
{
    bool anyTrophy = false;
    for (const VelkEventPtr& event : std::as_const(EventList)) {
        if (const VelkcupPtr trophy = event->firstTrophy()) {
            trophy->LoadImagesFromWWW(sceneToOpen);
            trophy->LoadImagesCarrouselFromWWW(sceneToOpen);
            anyTrophy = true;
        }
    }
    // The scene name travels with the picture requests. With no trophy there are none, so the
    // scene is opened here.
    if (!anyTrophy)
        openUnlessLoaded(sceneToOpen);
}

} // namespace velk
