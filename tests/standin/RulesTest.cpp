#include "standin_support/Standin.h"
#include "support/Support.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

// Googletest builds a new fixture for each test, so every test starts with a server of its own and
// none sees what another has changed.
class StandinRules : public testing::Test {
protected:
    QJsonValue as(const demo::Account& account, const QString& method, const QString& path,
                  const QJsonValue& body = {})
    {
        // Passes on the data of a reply. Tests that look for a refusal use server.call instead,
        // where is_success and error_code can be read.
        return server.data(account.email, method, path, body);
    }

    QJsonValue organise(const QString& method, const QString& path, const QJsonValue& body = {})
    {
        return as(demo::organiser, method, path, body);
    }

    /// Posts one value for each of the trial's first participants.
    QJsonValue post(const QString& trial, const QStringList& values, bool store)
    {
        const QJsonValue people = organise("GET", "/trials/" + trial + "/users/forResults");
        QJsonArray scores;
        // Values and participants are paired by position, so there must not be more values than
        // people. An id that a person lacks is sent as an empty string, and an empty value means
        // no result.
        for (int i = 0; i < values.size(); ++i) {
            scores << QJsonObject{{"trial_user_id", people[i]["trial_user"]["id"].toString()},
                                  {"pre_user_id", people[i]["pre_user"]["id"].toString()},
                                  {"results", QJsonArray{values[i]}}};
        }
        return post(trial, scores, store);
    }

    QJsonValue post(const QString& trial, const QJsonArray& scores, bool store)
    {
        // With change_results false the server works out the outcome without keeping it, so the
        // same scores can be previewed first and stored afterwards.
        return organise("PATCH", "/trials/results/" + trial,
                        QJsonObject{{"scores", scores}, {"show_rank", true}, {"change_results", store}});
    }

    // Results added, updated and deleted, in this order.
    static QList<int> counts(const QJsonValue& outcome)
    {
        return {outcome["results_added_count"].toInt(), outcome["results_updated_count"].toInt(),
                outcome["results_deleted_count"].toInt()};
    }

    // Lines such as "1 Médaille d'or", in the order of the reply and not sorted by rank.
    static QStringList podium(const QJsonValue& outcome)
    {
        QStringList lines;
        for (const QJsonValue result : outcome["results"].toArray())
            lines << QString::number(result["rank"].toInt()) + " " + result["trophy"]["name"].toString();
        return lines;
    }

    Standin server;
};

TEST_F(StandinRules, RanksTimesAndAwardsOnlyOnceConfirmed)
{
    // The equal times share rank 2, the blank one gets no result, and the last is ranked 4 because
    // three people were faster.
    const QStringList times{"00:59:30", "01:02:00", "", "01:02:00", "01:10:00"};
    const QJsonValue preview = post(demo::raceDay.id, times, false);
    EXPECT_THAT(podium(preview), ElementsAre("1 Médaille d'or", "2 Médaille d'argent", "2 Médaille d'argent",
                                             "4 Médaille finisher"));
    EXPECT_THAT(counts(preview), ElementsAre(4, 0, 0));
    // The preview counted four results, yet the runner must not hear of any before they are
    // stored.
    EXPECT_TRUE(as(demo::runner, "GET", "/users/me/results/new").isUndefined());

    post(demo::raceDay.id, times, true);
    const QJsonValue won = as(demo::runner, "GET", "/users/me/results/new");
    EXPECT_EQ(won["rank_text"].toString(), "00:59:30");
    // Marks the result as seen, so that the last check of this test can tell whether a later
    // correction brings it back as new.
    as(demo::runner, "PATCH", "/users/me/results/" + won["id"].toString(), QJsonObject{{"discovered", true}});

    // The third value was blank and is now added, the fourth is now blank and so deleted. Updates
    // come without a new time as well: 01:10:00 moves up from rank 4 to rank 3.
    const QStringList corrected{"00:59:30", "01:02:00", "01:20:00", "", "01:10:00"};
    EXPECT_THAT(counts(post(demo::raceDay.id, corrected, true)), ElementsAre(1, 2, 1));
    // Sending the same values once more must change nothing, so an organiser can repeat a request
    // without harm.
    EXPECT_THAT(counts(post(demo::raceDay.id, corrected, true)), ElementsAre(0, 0, 0));
    EXPECT_TRUE(as(demo::runner, "GET", "/users/me/results/new").isUndefined());
}

TEST_F(StandinRules, RanksPointsDownwardsAndTeamsAsOne)
{
    // More points are better here: 13 comes first, 11 second and 9 third, listed in the order in
    // which they were posted.
    EXPECT_THAT(podium(post(demo::privateEvent.id, QStringList{"9", "13", "11"}, true)),
                ElementsAre("3 Médaille de bronze", "1 Médaille d'or", "2 Médaille d'argent"));

    const auto line = [](const char* team, const char* place) {
        return QJsonObject{{"team_number", team}, {"results", QJsonArray{place}}};
    };
    // Two lines add four results, since a team's place goes to its members. The places are kept as
    // given: 5 stays 5 although just two teams have one, and the team left out has no result.
    EXPECT_THAT(counts(post(demo::teamEvent.id, QJsonArray{line("1", "5"), line("3", "1")}, true)),
                ElementsAre(4, 0, 0));
    const QJsonValue teams = organise("GET", QString("/trials/teams/") + demo::teamEvent.id);
    EXPECT_EQ(teams[0]["result"]["rank"].toInt(), 5);
    EXPECT_TRUE(teams[1]["result"].isUndefined());
    EXPECT_EQ(teams[2]["result"]["rank"].toInt(), 1);
}

TEST_F(StandinRules, AnUnpaidEventIsNeitherPreviewedNorDistributed)
{
    const QString results = QString("/trials/results/") + demo::unpaidEvent.id;
    const QJsonValue people =
        organise("GET", QString("/trials/%1/users/forResults").arg(demo::unpaidEvent.id));
    const QJsonArray scores{QJsonObject{{"trial_user_id", people[0]["trial_user"]["id"].toString()},
                                        {"results", QJsonArray{"00:30:00"}}}};
    // Both the preview and the real request are refused with the same code. The count below falls
    // back to -1, so that a missing field isn't mistaken for zero results.
    for (const bool store : {false, true}) {
        const QJsonValue reply = server.call(demo::organiser.email, "PATCH", results,
                                             QJsonObject{{"scores", scores}, {"change_results", store}});
        EXPECT_FALSE(reply["is_success"].toBool()) << store;
        EXPECT_EQ(reply["error_code"].toString(), "RESULT_DISTRIBUTION_NOT_PAID") << store;
    }
    EXPECT_EQ(
        organise("GET", QString("/trials/statistics/") + demo::unpaidEvent.id)["results_count"].toInt(-1), 0);
}

TEST_F(StandinRules, RecoveryAttachesALoneMatchAndOffersSeveral)
{
    // Enters the bib number in the claimant's own participation first, because the search for lost
    // results that follows goes by it.
    const auto recover = [&](const QString& trial, const char* bib) {
        as(demo::claimant, "PATCH", "/trials/users/update/me/" + trial, QJsonObject{{"bib_number", bib}});
        return as(demo::claimant, "POST", "/users/me/results/recover/" + trial, QJsonObject{}).toArray();
    };
    const auto waiting = [&] {
        return as(demo::claimant, "GET", "/users/me/results/recover").toArray().size();
    };
    ASSERT_EQ(waiting(), 2);

    EXPECT_EQ(recover(demo::closedEvent.id, "999").size(), 0);
    // A single match is attached at once, which is why one event fewer is waiting below. An
    // unknown number finds nothing, and the -1 would reveal an empty reply.
    EXPECT_EQ(recover(demo::closedEvent.id, demo::loneBib).at(0)["score"].toInt(-1), 0);
    // Two results share this number, so the server offers both and the event goes on waiting until
    // one of them is claimed.
    const QJsonArray candidates = recover(demo::otherClosedEvent.id, demo::sharedBib);
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(waiting(), 1);

    const QString claim = "/users/me/results/recover/" + candidates[1]["user_result"]["id"].toString();
    EXPECT_EQ(server.call(demo::claimant.email, "PATCH", claim, QJsonObject{})["rank"].toInt(), 3);
    EXPECT_EQ(waiting(), 0);
    // The same claim from another account is turned down, so knowing the id of a result isn't
    // enough to take it.
    EXPECT_EQ(server.call(demo::newcomer.email, "PATCH", claim, QJsonObject{})["error_code"].toString(),
              "FORBIDDEN");
}

TEST_F(StandinRules, DecliningOrJoiningConsumesAnInvitation)
{
    const auto invitation = [&] { return as(demo::invited, "GET", "/users/me/invitations"); };
    ASSERT_EQ(invitation()["trial"]["id"].toString(), demo::teamEvent.id);
    // Declining is sent without an account: the id of the invitation alone is enough. After it,
    // the next invitation comes to the front.
    server.data({}, "POST",
                "/trials/preusers/" + invitation()["pre_trial_user"]["id"].toString() + "/unregister");

    ASSERT_EQ(invitation()["trial"]["id"].toString(), demo::openEvent.id);
    const QString join = QString("/trials/%1/users/me").arg(demo::openEvent.id);
    // The request has an empty body, so the bib number is one that the server already holds for
    // this guest.
    EXPECT_EQ(as(demo::invited, "POST", join, QJsonObject{})["trial_user"]["bib_number"].toString(), "12");
    EXPECT_TRUE(invitation().isUndefined());
    EXPECT_EQ(server.call(demo::invited.email, "POST", join, QJsonObject{})["error_code"].toString(),
              "ALREADY_PARTICIPATING");
}

TEST_F(StandinRules, AnEventKeepsItsGuestsThroughSplittingAndFolding)
{
    const QString event = demo::draftEvent.id;
    // Adds a race to the event and returns its id. The flag is set for the first race, when the
    // event itself has to be split.
    const auto addRace = [&](bool first) {
        return organise("POST", "/trials/create/new",
                        QJsonObject{{"parent_trial_id", event}, {"parent_to_child", first}})["id"]
            .toString();
    };
    const QString first = addRace(true);
    const QString second = addRace(false);
    const QString third = addRace(false);
    const QJsonObject launch{{"send_mails", true}};
    // The launch has to be refused at this stage. The fallback is true, so a reply without the
    // field fails the check instead of passing for a refusal.
    EXPECT_FALSE(
        server.call(demo::organiser.email, "POST", "/trials/launch/" + event, launch)["is_success"].toBool(
            true));

    // With the middle race gone, the third moves up and its order changes from 3 to 2, leaving no
    // gap.
    organise("DELETE", "/trials/delete/" + second);
    EXPECT_EQ(organise("POST", "/trials/search/" + event, QJsonObject{})[1]["order"].toInt(), 2);
    organise("DELETE", "/trials/delete/" + third);
    organise("DELETE", "/trials/delete/" + first);

    // Without races the event is a single one again and still counts two mails, so its guests have
    // survived both the splitting and the folding.
    const QJsonValue dryRun = organise("POST", "/trials/launch/" + event, launch);
    EXPECT_EQ(dryRun["mails_sent_count"].toInt(), 2);
    EXPECT_EQ(dryRun["trial"]["children_trials_count"].toInt(-1), 0);
    EXPECT_TRUE(dryRun["trial"]["launched_trial"].isUndefined());
    // The mails were counted but none was sent, although the request asks for them.
    EXPECT_TRUE(server.outbox().isEmpty());
}

TEST_F(StandinRules, CataloguePagesHoldEveryTrophyOnce)
{
    // A set holds each id once, so a trophy repeated in place of another would leave it short.
    // Three pages of 100 can reach 300 trophies at most, and a larger catalogue would need more
    // pages here.
    QSet<QString> ids;
    for (const int page : {0, 1, 2}) {
        const QString path = QString("/catalog/trophies/0?Page=%1&Count=100&OnlyFree=False").arg(page);
        for (const QJsonValue trophy : as(demo::newcomer, "GET", path)["trophies"].toArray()) {
            ids << trophy["id"].toString();
            EXPECT_TRUE(trophy["file"]["trophy_url"].toString().startsWith(server.rootUrl() + "/Trophies/"));
        }
    }
    EXPECT_EQ(ids.size(), demo::catalogueSize);
}

} // namespace
} // namespace velk::test
