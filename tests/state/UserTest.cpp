#include "StateTest.h"
#include "backend/results/ResultRecords.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "frame/state/CategoryPictures.h"
#include "platform/async/Worker.h"
#include "platform/http/Client.h"
#include "platform/json/Json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QElapsedTimer>

#include <semaphore>

namespace velk::test {
namespace {

using User = StateTest;
// One more than the results on the server, since the collection also holds the welcome event.
constexpr int trophyCount = demo::participantResultCount + 1;

// The list opens after 5 pictures, while the carrousel waits for one per trophy. Either way the
// pictures of the kind being shown all come before those of the other kind.
TEST_F(User, LoadsThePreferredPicturesFirstAndOpensItsViewEarly)
{
    // Each case names the view, the kind of picture it shows and how many pictures have loaded
    // when it opens.
    for (const auto& [view, first, needed] : {std::tuple("TrophyList", PictureKind::List, 5),
                                              std::tuple("Carrousel", PictureKind::Carrousel, trophyCount)}) {
        user().resetUser();
        // Being the context of the connection, it ends it with each pass, so the second sign-in
        // does not write to the counters of the first.
        QObject watcher;
        QList<PictureKind> order;
        qsizetype beforeOpening = 0;
        QObject::connect(&user(), &VelkUser::pictureLoaded, &watcher, [&](int, PictureKind kind) {
            order << kind;
            // The comparison adds 1 while the first scene is still to be loaded and 0 afterwards,
            // which leaves the number of pictures the opening waited for.
            beforeOpening += !VelkParameters::Start().FirstSceneLoaded;
        });
        startSignIn(demo::participant, view);
        ASSERT_TRUE(opens(view) && collectionLoads());

        EXPECT_EQ(beforeOpening, needed);
        // Each trophy reports two pictures, one for the list and one for the carrousel.
        ASSERT_EQ(order.size(), 2 * trophyCount);
        EXPECT_EQ(order.first(trophyCount).count(first), trophyCount);
        EXPECT_TRUE(std::ranges::is_sorted(user().EventList, std::greater(), &VelkEvent::date));
        for (const auto& event : user().EventList) {
            const auto trophy = event->firstTrophy();
            EXPECT_FALSE(trophy->listPicture().isNull() || trophy->carrouselPicture().isNull());
            // A sticker makes the list picture differ from the plain sprite; without one the two
            // must be equal.
            EXPECT_EQ(trophy->listPicture() != trophy->spriteTrophy, !trophy->sticker_id.isEmpty());
        }
    }
    // The second sign-in found every bundle in the cache.
    QStringList bundles;
    for (const auto& request : server.requests("GET", "/Trophies/"))
        bundles << request.path;
    // Guards the next check, which would hold for an empty list too.
    EXPECT_GT(bundles.size(), 10);
    EXPECT_EQ(bundles.removeDuplicates(), 0);
}

/// Holds a lane, so that what comes to it waits behind.
class LaneHeld {
public:
    // The job blocks its lane until release() is called. It reaches the semaphore through `this`,
    // so the object has to stay at its address, hence no copy or move.
    explicit LaneHeld(detail::Lane lane)
    {
        offMainThread(
            [this] {
                m_lane.acquire();
                return true;
            },
            lane);
    }
    ~LaneHeld() { release(); }
    Q_DISABLE_COPY_MOVE(LaneHeld)

    void release()
    {
        // The flag lets a test release early and the destructor call this again: a second release
        // could raise the binary semaphore above its maximum of 1.
        if (!std::exchange(m_released, true))
            m_lane.release();
    }

private:
    // Starts at 0, so the job blocks at its first acquire.
    std::binary_semaphore m_lane{0};
    bool m_released = false;
};

/// Keeps the worker busy, so that the first picture to come waits there to be decoded.
class Decoding : public StateTest {
protected:
    /// Signs in until the first picture has come and waits for the worker.
    [[nodiscard]] bool firstPictureWaits()
    {
        startSignIn(demo::participant);
        // No request in flight is not enough, as that also holds before the first picture is asked
        // for. Together the two conditions mean that the picture has been downloaded and can only
        // be waiting for the held lane.
        return eventually(
            [this] { return pictureRequests() > 0 && service<http::Client>().inFlight() == 0; });
    }

    qsizetype pictureRequests() const
    {
        return server.requests("GET", "/Trophies/").size() + server.requests("GET", "/png/").size();
    }

    void release() { m_worker.release(); }

private:
    // Built after the StateTest base and destroyed before it, so the lane is already held when a
    // test body starts to sign in.
    LaneHeld m_worker{detail::Lane::Heavy};
};

// The turn to download is given back once a picture is decoded, not once its bytes have come: with
// the worker held there is one request and nothing applied. After the release the pictures are
// applied in the order of the collection.
TEST_F(Decoding, APictureStillDecodingKeepsTheDownloadTurnAndItsPlace)
{
    QObject watcher;
    QList<int> applied;
    QObject::connect(&user(), &VelkUser::pictureLoaded, &watcher, [&](int trophy, PictureKind kind) {
        // Each trophy also reports a carrousel picture, which would put its number in the list
        // twice.
        if (kind == PictureKind::List)
            applied << trophy;
    });
    ASSERT_TRUE(firstPictureWaits());
    EXPECT_EQ(pictureRequests(), 1);
    EXPECT_FALSE(VelkUser::prevDownloadFinished());
    EXPECT_TRUE(applied.isEmpty());

    release();
    ASSERT_TRUE(collectionLoads());
    QList<int> listOrder;
    for (const auto& event : user().EventList)
        listOrder << event->firstTrophy()->Id;
    EXPECT_EQ(applied, listOrder);
}

// Signing out gives the download turn back at once, though the picture is still waiting for the
// worker. When its decoding ends, it must neither be counted nor start the next download.
TEST_F(Decoding, SigningOutWhileAPictureDecodesAppliesNothing)
{
    ASSERT_TRUE(firstPictureWaits());
    user().resetUser();
    EXPECT_TRUE(VelkUser::prevDownloadFinished());
    release();
    // Read straight after the release, the counter would be 0 whether or not a late picture is
    // applied, so another job is run and waited for first.
    ASSERT_TRUE(settled(offMainThread([] { return true; })).settled());
    EXPECT_EQ(user().nbImageTrophyLoaded, 0);
    EXPECT_EQ(pictureRequests(), 1);

    startSignIn(demo::winner);
    ASSERT_TRUE(collectionLoads());
    // A picture left over from the first account would make this more than the 3 of the second.
    EXPECT_EQ(user().nbImageTrophyLoaded, 3);
}

TEST_F(User, RepeatingTheSequenceAddsNothingAndLoadsCategories)
{
    startSignIn(demo::participant);
    ASSERT_TRUE(collectionLoads());
    user().GetUserResultsDone = false;
    user().GetUserInfoSequence("TrophyList");
    ASSERT_TRUE(collectionLoads());
    EXPECT_EQ(user().EventList.size(), trophyCount);
    EXPECT_EQ(user().nbTrophyToBeLoaded, trophyCount);

    ASSERT_TRUE(eventually([] {
        const auto all = user().UserCategories + user().CatalogCategoriesForFilter;
        // The wait covers both lists, since the categories' pictures come after the categories
        // themselves.
        return all.size() == 10 && std::ranges::none_of(all, &QImage::isNull, &VelkUserCategoryInfo::content);
    }));
    EXPECT_EQ(user().CatalogCategoriesForFilter.first().order, 2);

    const QString deleted = user().UserCategories.first().id;
    const auto listsIt = [&](const VelkEventPtr& event) { return event->isInCategory(deleted); };
    // Counted before the deletion, which takes the category off these same events. One PATCH is
    // then expected for each of them.
    const auto affected = std::ranges::count_if(user().EventList, listsIt);
    user().RemoveEventsFromDeletedCategory(deleted);
    ASSERT_TRUE(eventually([&] { return std::ranges::none_of(user().EventList, listsIt); }));
    // With no event in the category, the wait above and the comparison below would pass without
    // testing anything.
    EXPECT_GT(affected, 0);
    EXPECT_EQ(server.requests("PATCH", "/users/me/results/").size(), affected);
}

// The results are read beside the main thread: each is taken once, under the number of its place in the
// reply, even when the sequence runs again while they are being read.
TEST_F(User, TheCollectionIsReadInTheRepliesOrderOnceEach)
{
    // Asked of the server directly, to have the order of the reply to compare the collection with.
    const QJsonValue reply = server.call(demo::participant.email, "GET", "/users/me/results");
    const auto results =
        json::read<VelkUserResultsResponse>(QJsonDocument(reply.toObject()).toJson()).value().data;
    startSignIn(demo::participant);
    // Asks for the results a second time while the sign-in is under way, so that two readings can
    // overlap.
    user().GetUserResults("TrophyList");
    ASSERT_TRUE(collectionLoads());
    // Cleared so that the wait below ends on the new reading and not on the value left by the
    // first.
    user().GetUserResultsDone = false;
    user().GetUserInfoSequence("TrophyList");
    ASSERT_TRUE(eventually([] { return user().GetUserResultsDone; }));

    ASSERT_EQ(user().EventList.size(), results.size() + 1);
    for (qsizetype place = 0; place < results.size(); ++place) {
        const VelkEventPtr event = user().eventWithNumber(int(place));
        ASSERT_TRUE(event) << place;
        // The same result read by itself serves as the reference. Its number is its place in the
        // reply, so the result at index 3 must be found as event 3.
        const VelkEventPtr alone = VelkEvent::readUncounted(results[place], int(place));
        alone->FromDataEventResultReader(results[place]);
        EXPECT_EQ(event->userResultId, results[place].id);
        EXPECT_EQ(std::tie(event->date, event->eventName, event->resultTxt, event->sponsorFileName),
                  std::tie(alone->date, alone->eventName, alone->resultTxt, alone->sponsorFileName));
        EXPECT_TRUE(event->userEvent);
        ASSERT_EQ(event->TrophyList.size(), alone->TrophyList.size());
        if (const VelkcupPtr trophy = event->firstTrophy()) {
            EXPECT_EQ(trophy->Id, place);
            EXPECT_EQ(trophy->image_url, alone->firstTrophy()->image_url);
        }
    }
    EXPECT_TRUE(user().eventOfResult(VelkEvent::welcomeResultId));
    EXPECT_TRUE(std::ranges::is_sorted(user().EventList, std::greater(), &VelkEvent::date));
    EXPECT_EQ(user().nbTrophyToBeLoaded, trophyCount);
}

// While the collection reads a result beside the main thread, it comes as the newest, with a new place, and
// its category is deleted: it enters once, is the one awarded, takes the place and leaves the category.
TEST_F(User, AResultThatComesWhileItIsReadEntersOnceAndUpToDate)
{
    startSignIn(demo::participant);
    ASSERT_TRUE(collectionLoads());
    // The test counts jobs from here on, so none may be left from the sign-in.
    ASSERT_TRUE(eventually([] { return !user().UserCategories.isEmpty() && workOffMainThread() == 0; }));
    const QString category = user().UserCategories.first().id;
    QJsonObject editable;
    // The loop runs to its end, so the last editable result is the one used.
    for (const QJsonValue result : server.data(demo::participant.email, "GET", "/users/me/results").toArray())
        if (result["trial"]["is_result_editable"].toBool())
            editable = result.toObject();
    ASSERT_FALSE(editable.isEmpty());
    const QString id = editable["id"].toString();
    // One more than the stored rank, so a stale reply can be told from a fresh one: a result
    // ranked 3 must end up at 4.
    const int place = editable["rank"].toInt() + 1;
    // Published by the organiser since the collection was read.
    server.data(demo::participant.email, "PATCH", "/users/me/results/" + id,
                QJsonObject{{"discovered", false}, {"categories_id", QJsonArray{category}}});
    // Taken out of the collection here while the server keeps it, so the next reading brings it as
    // a new one.
    user().removeEvent(id);

    // The lane holds the replies in the order they came.
    LaneHeld replies(detail::Lane::Replies);
    const auto waiting = [](int count) {
        // The 1 is the job that holds the lane; `count` is the number of replies waiting behind
        // it.
        return eventually([count] { return workOffMainThread() == 1 + count; });
    };
    user().GetUserResults("TrophyList");
    ASSERT_TRUE(waiting(1));
    // The place changes only once the first reply is waiting, so that reply still carries the old
    // rank and the two asked for next carry the new one.
    server.data(demo::participant.email, "PATCH", "/users/me/results/" + id + "/ranktext",
                QJsonObject{{"rank", place}, {"rank_text", editable["rank_text"]}});
    user().CheckForNewTrophy();
    user().CheckUpadteUserResults();
    ASSERT_TRUE(waiting(3));
    // As the reply to its deletion would.
    offMainThread([] { return true; }, detail::Lane::Replies).then(nullptr, [category](bool) {
        user().RemoveEventsFromDeletedCategory(category);
    });
    replies.release();

    ASSERT_TRUE(opens("Remise"));
    ASSERT_TRUE(
        eventually([] { return workOffMainThread() == 0 && service<http::Client>().inFlight() == 0; }));
    // Both the reading of the collection and the check for new results bring this id, yet it must
    // enter once.
    EXPECT_EQ(std::ranges::count(user().EventList, id, &VelkEvent::userResultId), 1);
    const VelkEventPtr event = user().eventOfResult(id);
    EXPECT_EQ(user().LatestTrophy, event);
    EXPECT_EQ(event->resultNumber, place);
    EXPECT_FALSE(event->isInCategory(category));
}

TEST_F(User, SigningOutMidDownloadLeavesNothingBehind)
{
    // Holds every trophy download, so the sign-out is sure to come while the first one is
    // unanswered.
    server.hold("GET", "/Trophies/", Standin::always);
    startSignIn(demo::participant);
    ASSERT_TRUE(asked("/Trophies/"));
    EXPECT_FALSE(VelkUser::prevDownloadFinished());
    user().genre = "Mme";
    user().resetUser();
    EXPECT_TRUE(VelkUser::prevDownloadFinished());
    EXPECT_EQ(user().genre, "");
    server.clearFaults();
    // Lets the abandoned request end before the counters are read, so that a late reply has had
    // its chance to change them.
    ASSERT_TRUE(eventually([] { return service<http::Client>().inFlight() == 0; }));
    EXPECT_EQ(user().nbImageTrophyLoaded, 0);
    EXPECT_EQ(server.requests("GET", "/Trophies/").size(), 1);

    startSignIn(demo::winner);
    ASSERT_TRUE(collectionLoads());
    EXPECT_EQ(user().nbTrophyToBeLoaded, 3);
}

// The event being downloaded is deleted and other pictures fail. The loading must still finish,
// with failed pictures counted as done and the deleted one left out.
TEST_F(User, ADeletionMidDownloadAndFailedPicturesKeepTheCountersTrue)
{
    server.hold("GET", "/Trophies/imedal-gold");
    server.fault("GET", "/Trophies/icup-gold", "500", Standin::always);
    startSignIn(demo::participant);
    ASSERT_TRUE(asked("/Trophies/imedal-gold"));
    const auto loading = std::ranges::find_if(
        user().EventList, [](const VelkEventPtr& event) { return event->firstTrophy()->spriteisloading; });
    ASSERT_NE(loading, user().EventList.end());
    user().removeEvent((*loading)->userResultId);
    server.clearFaults();
    // clearFaults() lifted this failure along with the hold, so it is set again for the downloads
    // still to come.
    server.fault("GET", "/Trophies/icup-gold", "500", Standin::always);
    ASSERT_TRUE(collectionLoads());
    EXPECT_EQ(user().nbImageTrophyLoaded, trophyCount - 1);

    const VelkEventPtr added = user().addEvent({.id = "later"});
    // A number taken from the size of the list would clash after a deletion: of events 0 to 4,
    // removing 2 leaves four, and 4 is still in use.
    EXPECT_EQ(std::ranges::count(user().EventList, added->number, &VelkEvent::number), 1);
}

// A failed or refused reply for the results is announced once and leaves them marked as not read.
// Revoked tokens lead back to the start view, signed out, before any category is asked for.
TEST_F(User, ASequenceThatCannotGoOnSaysWhy)
{
    int failures = 0;
    QObject::connect(&user(), &VelkUser::signInFailed, [&] { ++failures; });
    for (const char* mode : {"500", "refuse"}) {
        failures = 0;
        server.fault("GET", "/users/me/results", mode);
        startSignIn(demo::participant);
        ASSERT_TRUE(eventually([&] { return failures == 1 && service<http::Client>().inFlight() == 0; }));
        EXPECT_FALSE(user().GetUserResultsDone);
    }

    user().resetUser();
    remember(demo::participant);
    server.revokeTokens();
    // Drops the requests of the earlier sign-ins, so the last check sees those of this sequence
    // alone.
    server.clearRequests();
    user().GetUserInfoSequence("TrophyList");
    ASSERT_TRUE(opens("Demarrage"));
    EXPECT_FALSE(user().LoggedIn);
    EXPECT_THAT(server.requests("GET", "categories"), testing::IsEmpty());
}

TEST_F(User, ChecksLeadToTheAwardOrTheRecoveryPrompt)
{
    // The winner comes last because the lines after the loop use the LatestTrophy its award
    // leaves.
    for (const auto& [account, scene] :
         {std::pair(demo::claimant, "UserTrophyRecover"), std::pair(demo::winner, "Remise")}) {
        user().resetUser();
        startSignIn(account);
        ASSERT_TRUE(collectionLoads());
        const auto known = user().EventList.size();
        user().CheckForNewTrophy();
        EXPECT_TRUE(opens(scene));
        EXPECT_EQ(user().EventList.size(), known);
    }
    // Puts a wrong place in the local copy and keeps the right one, so the check for updates has a
    // difference to repair.
    const int place = std::exchange(user().LatestTrophy->resultNumber, 99);
    user().CheckUpadteUserResults();
    EXPECT_TRUE(eventually([&] { return user().LatestTrophy->resultNumber == place; }));
}

TEST_F(User, AnUpdateTellsItsOutcome)
{
    startSignIn(demo::newcomer);
    ASSERT_TRUE(opens("TrophyList"));
    server.fault("PUT", "/users/me", "refuse");
    for (const bool expected : {false, true}) {
        // Stays empty until the callback runs, which tells an update without an answer yet from
        // one that failed.
        std::optional<bool> saved;
        // The call returns true in both passes, even when the server goes on to refuse: the
        // outcome comes through the callback alone.
        EXPECT_TRUE(user().UpdateUser(nullptr, [&](const auto& failure) { saved = !failure; }));
        ASSERT_TRUE(eventually([&] { return saved.has_value(); }));
        EXPECT_EQ(saved, expected);
    }
}

struct Collector : StateTest {
    Collector() : StateTest("large") {}
};

TEST_F(Collector, AThousandResultsShareTheirPictures)
{
    remember(demo::collectorOf1000);
    QElapsedTimer timer;
    timer.start();
    user().GetUserInfoSequence("TrophyList");
    ASSERT_TRUE(opens("TrophyList"));
    // Recorded in the test report for comparison between runs; no limit is set on it here.
    RecordProperty("millisecondsToList", int(timer.elapsed()));
    ASSERT_TRUE(collectionLoads());

    QSet<qint64> pictures;
    // Copies of a picture keep the same cache key while they share their data, so the set counts
    // distinct pictures and not trophies.
    for (const auto& event : user().EventList)
        pictures << event->firstTrophy()->listPicture().cacheKey();
    EXPECT_GE(user().EventList.size(), 1000);
    EXPECT_LT(pictures.size(), 50);
}

} // namespace
} // namespace velk::test
