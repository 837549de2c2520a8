// Every operation succeeds against the stand-in server, and its reply reads as the record it is meant to be.

#include "backend/BackendTest.h"
#include "backend/banners/VelkPubApiClient.h"
#include "backend/call/Refusal.h"
#include "backend/categories/VelkCategoryAPIClient.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClientGeneric.h"
#include "backend/push/VelkNotificationApiClient.h"
#include "backend/registration/VelkInscriptionAPIClient.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "backend/signin/VelkFacebookAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "backend/users/VelkUserAPIClientGeneric.h"
#include "backend/users/VelkUserApiClient.h"
#include "standin_support/Standin.h"

#include <QUuid>

#include <source_location>

namespace velk::test {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The length is given because the text contains a zero byte, where a plain literal would end. The
// line break and the dashes resemble the start of a multipart boundary and must come back
// unchanged.
const QByteArray jpeg("\xFF\xD8\xFF\xE0\0\r\n--", 9);
const QByteArray png("\x89PNG\r\n\x1A\n\0", 9);
// Has no account until a test registers one, as SignIn and FindingAndJoining do.
const QString stranger = "zoe+club@example.org";

class ClientsOnStandin : public BackendTest {
protected:
    ClientsOnStandin() { VelkParameters::overrideServer(standin.apiUrl()); }

    /// The data of an operation that must be accepted, or its whole reply when that has no envelope.
    template <class Record>
    static auto ok(const Promise<Record>& operation,
                   std::source_location at = std::source_location::current())
    {
        // The default argument is evaluated where ok() is called, so a failure in here is reported
        // with the line of the operation and not only with a line of this helper.
        const testing::ScopedTrace trace(at.file_name(), int(at.line()), "operation");
        const bool answered = settled(operation).succeeded();
        EXPECT_TRUE(answered) << operation.failure().message().toStdString();
        // After a failure an empty record is used, so the test records the error and runs on
        // instead of reading a value that does not exist.
        const Record reply = answered ? operation.value() : Record();
        // Decided at compile time for each record: a picture, which is plain bytes, has neither
        // is_success nor hasData and is returned whole.
        if constexpr (requires { reply.is_success; }) {
            EXPECT_TRUE(reply.is_success) << reply.error_code.toStdString();
        }
        if constexpr (requires { reply.hasData; })
            return reply.data;
        else
            return reply;
    }

    // Assigning token changes signedIn as well, so the clients that take a token and the generic
    // ones that ask for it act as the same person from here on.
    void signInAs(const demo::Account& account)
    {
        token = ok(signIn.LoginWithEmailPassword(account.email, demo::password)).access_token;
    }

    // Lists addresses in the order of the outbox and keeps repeats, so comparing the whole list
    // also checks how many messages went out and in which order.
    QStringList recipients(const QString& kind = "mail") const
    {
        QStringList addresses;
        for (const Standin::Message& message : standin.outbox()) {
            if (message.kind == kind)
                addresses << message.to;
        }
        return addresses;
    }

    Standin standin;
    // A reference, not a copy: the generic clients would otherwise keep sending the fixture's
    // first token.
    QString& token = signedIn.token;
    VelkConnectionAPIClient& signIn = VelkConnectionAPIClient::Instance();
    VelkInscriptionAPIClient& signUp = VelkInscriptionAPIClient::Instance();
    VelkUserApiClient& users = VelkUserApiClient::Instance();
    VelkUserResultsAPIClient& results = VelkUserResultsAPIClient::Instance();
    VelkUserResultsAPIClientGeneric& ownResults = VelkUserResultsAPIClientGeneric::Instance();
    VelkTrialsAPIClient& trials = VelkTrialsAPIClient::Instance();
    VelkTrialUsersAPIClient& people = VelkTrialUsersAPIClient::Instance();
    VelkTrialCreateAPIClient& create = VelkTrialCreateAPIClient::Instance();
};

TEST_F(ClientsOnStandin, SignIn)
{
    auto& social = VelkFacebookAPIClient::Instance();
    auto& push = VelkNotificationApiClient::Instance();
    // Turns a pair of tokens into the person it belongs to, which also shows that the access token
    // is accepted.
    const auto owner = [&](const VelkConnectionData& tokens) {
        return ok(users.GetUserData(tokens.access_token));
    };

    EXPECT_EQ(owner(ok(signIn.LoginWithCode(demo::codeDigits, demo::codePin))).email, demo::codeUser.email);
    EXPECT_NE(owner(ok(social.RegisterWithFacebook("first"))).id, "");
    const auto tokens = ok(signUp.Register("Zoé", "Blanc", stranger, "", "Secret12", ""));
    EXPECT_GT(tokens.expires_in, 30u);
    // The calls below use the refreshed token, so they fail if a refresh gives back one that does
    // not work.
    token = ok(signIn.Refresh(tokens.refresh_token)).access_token;
    // The code "second" is tied to the account just registered, so signing in with it must lead to
    // the same address and not to a new account.
    ok(social.PostAssociateFacebookAccount(token, "second"));
    EXPECT_EQ(owner(ok(social.LoginWithFacebook("second"))).email, stranger);

    ok(signIn.UpdateUserPlatform(token, "iOS"));
    const QString device = ok(push.Register("device")).registration_id;
    // QUuid reads a text that is not a UUID as null, so this checks the form of the id as well as
    // its presence.
    EXPECT_FALSE(QUuid(device).isNull());
    ok(push.Unregister(device));
    EXPECT_NE(ok(users.GetParameterValue(token, "client_version")).value, "");
    EXPECT_NE(ok(VelkPubApiClient::Instance().GetPubsData(token, 48.5, 2.25)).value(0).file_name, "");

    // Calls that are meant to fail go through settled(), since ok() would report them as errors.
    EXPECT_FALSE(settled(signIn.Refresh("")).succeeded());
    const auto refused = settled(signIn.LoginWithEmailPassword(stranger, "wrong"));
    EXPECT_EQ(errorMessageOf(refused.failure()).error_message, "INVALID_CREDENTIALS_MESSAGE");
}

TEST_F(ClientsOnStandin, Account)
{
    const QString email = demo::newcomer.email;
    signInAs(demo::newcomer);

    EXPECT_EQ(ok(users.PutUserData(token, "Téo", "G", "", "1", "rue Haute", "59000", "Lille", "France"))
                  .address_city,
              "Lille");
    EXPECT_EQ(ok(users.GetUserByEmail(token, email)).first_name, "Téo");
    EXPECT_TRUE(ok(users.GetEmailExist(email)).exists);
    EXPECT_EQ(ok(VelkUserAPIClientGeneric::Instance().UpdateUserLocale("en-US")), "en-US");
    ok(users.PatchUpdatePassword(token, demo::password, "Secret12"));
    // The new password must work at once. The tokens from this sign-in are dropped, and the calls
    // below go on with the token from before the change.
    ok(signIn.LoginWithEmailPassword(email, "Secret12"));

    // Without a picture the call fails instead of giving empty bytes, so the upload below is what
    // makes the next one succeed.
    EXPECT_FALSE(settled(users.GetUserPicture(token)).succeeded());
    ok(users.PostUserPicture(token, jpeg));
    EXPECT_EQ(ok(users.GetUserPicture(token)), jpeg);

    // The mail about a change goes to the new address, not to the one still in the account.
    ok(users.PostUserEmailChange(token, stranger));
    ok(users.PostUserEmailChangeResend(token));
    ok(users.PostPasswordForgotten(email, true, false, ""));
    // The flags ask for an SMS and no mail, so this message is missing from the list of mails and
    // is the single entry of the kind "sms".
    ok(users.PostCodeForgotten(demo::codeUser.email, false, true, ""));
    ok(create.SendMailToAdmin(token, {"Question", "Bonjour"}));
    ok(create.SendMailToAdminUnregistered({"Question", "Bonjour"}));
    const QString admin = "admin@velkcup.example";
    // In the order of the calls: the change, its repetition, the forgotten password and the two
    // messages to the administrator.
    EXPECT_EQ(recipients(), (QStringList{stranger, stranger, email, admin, admin}));
    EXPECT_THAT(recipients("sms"), SizeIs(1));
}

TEST_F(ClientsOnStandin, Collection)
{
    auto& categories = VelkCategoryAPIClient::Instance();
    signInAs(demo::participant);

    // A missing element would come back as an empty record, whose picture version the next check
    // would turn down.
    const auto stock = ok(categories.GetCatalogCategories(token)).value(1);
    EXPECT_GT(stock.image.versionNumber(), 0u);
    const auto category = ok(
        categories.CreateCategory(token, {.type = "Catalog", .catalog_category_id = stock.id, .order = 3}));
    EXPECT_EQ(category.catalog_category.name, stock.name);
    // Only the order is given here; the category keeps its id and is used again below.
    EXPECT_EQ(ok(categories.UpdateCategory(token, category.id, {.order = 4})).order, 4);

    const auto all = ok(results.GetUserResults(token));
    ASSERT_THAT(all, SizeIs(demo::participantResultCount));
    const auto editable =
        std::ranges::find_if(all, [](const auto& result) { return result.trial.is_result_editable; });
    // Stops the test, because editable is dereferenced from here on.
    ASSERT_NE(editable, all.end());
    const QString id = editable->id;
    EXPECT_EQ(ok(ownResults.UpdateRankText(id, 9, "Bravo")).rank_text, "Bravo");
    ok(ownResults.HideUserResult(id, true));
    ok(results.LogSharedResult(token, {id}));
    // The result was hidden above, and the check on filed.hidden shows that filing it under a
    // category does not bring it back into view.
    const auto filed =
        ok(results.UpdateResult(token, id, {.categories_id = {category.id}, .discovered = true}));
    EXPECT_EQ(filed.categories.value(0).id, category.id);
    EXPECT_TRUE(filed.hidden);

    ok(results.DeleteUserResult(token, id));
    // The list in all was read before the deletion and does not change, so it gives the number to
    // compare with.
    EXPECT_THAT(ok(results.GetUserResults(token)), SizeIs(all.size() - 1));
    ok(categories.DeleteCategory(token, category.id));
    EXPECT_THAT(ok(categories.GetUserCategories(token)), SizeIs(2));

    // The editable result has been deleted on the server, but the iterator still points into the
    // local list. The text has spaces and an ampersand because it travels in the query, where they
    // must be encoded.
    const auto gift = ok(ownResults.OfferTrophy(editable->trophy.id, png, demo::newcomer.email, "1 h & 2"));
    // The gift belongs to the other account, so it can be seen only after changing the token.
    signInAs(demo::newcomer);
    const auto received = ok(results.GetLatestUserResult(token));
    EXPECT_EQ(received.id, gift.id);
    EXPECT_EQ(received.rank_text, "1 h & 2");
}

TEST_F(ClientsOnStandin, Recovery)
{
    const QString event = demo::closedEvent.id;
    signInAs(demo::claimant);

    EXPECT_THAT(ok(trials.GetMyTrialsWithoutResults(token)), SizeIs(2));
    EXPECT_EQ(ok(trials.SearchForTrophyOrEvent(token, "de la Corniche", 5)).trials.value(0).id, event);
    EXPECT_THAT(ok(ownResults.GetTrialResults(event)), Not(IsEmpty()));
    // Takes the bib number that is shared, so that the recovery below has more than one result to
    // offer.
    EXPECT_EQ(ok(people.UpdateMeTrialUser(token, event, {.bib_number = demo::sharedBib})).bib_number,
              demo::sharedBib);
    const auto candidates = ok(trials.RecoverMyResults(token, event, {}));
    // Stops the test if the list is short, since the first candidate is read by index.
    ASSERT_THAT(candidates, SizeIs(2));
    // The id is that of the chosen result, not of the event; afterwards the result must carry the
    // claimant's address.
    EXPECT_EQ(ok(trials.SetMyUserResults(token, candidates[0].user_result.id)).user.email,
              demo::claimant.email);
}

TEST_F(ClientsOnStandin, FindingAndJoining)
{
    auto& ownEntry = VelkTrialUsersAPIClientGeneric::Instance();
    const QString event = demo::openEvent.id;
    signInAs(demo::invited);

    // Signed in or not, the search goes to different paths but must find the same event and the
    // same three races.
    for (const bool withToken : {false, true}) {
        EXPECT_EQ(ok(trials.GetTrials(token, {.code = demo::openEvent.code}, withToken)).value(0).id, event);
        EXPECT_THAT(ok(trials.GetChildsTrials(token, {true}, demo::multiRaceEvent.id, withToken)), SizeIs(3));
    }
    EXPECT_EQ(ok(trials.GetChildrenTrials(token, {}, demo::multiRaceEvent.id)).value(0).order, 1);
    EXPECT_EQ(ok(trials.GetTrialInfo(event)).event_name, demo::openEvent.name);
    // Works with an empty token, so an invited person can be found before signing in.
    EXPECT_EQ(ok(signUp.SearchPreUser("", {.email = demo::invited.email}, event)).value(0).bib_number, "12");

    // Declining the newest invitation must bring up the one behind it, which is for the open
    // event.
    ok(people.UnregisterForTrial(ok(people.GetLatestTrialInvitation(token)).pre_trial_user.id));
    EXPECT_EQ(ok(people.GetLatestTrialInvitation(token)).trial.id, event);
    const auto entry = ok(ownEntry.AddMeToTrial(event, {.bib_number = "12"})).trial_user;
    ok(ownEntry.HideTrialUserParticipation(entry.id, true));
    // A second entry is refused with status 200, so the promise succeeds and the code is read from
    // the reply; ok() would report the refusal as an error.
    EXPECT_EQ(settled(ownEntry.AddMeToTrial(event, {})).value().error_code, "ALREADY_PARTICIPATING");
    ok(people.DeleteTrialUsersMe(token, event));
    EXPECT_EQ(ok(people.SetTrialUsersMe(token, event, {.bib_number = "13"})).bib_number, "13");

    const auto joined =
        ok(people.RegisterTrialParticipant(event, {.email = stranger, .password = "Secret12"}));
    // The tokens that come with the registration must belong to the new account and not to the
    // person signed in so far.
    EXPECT_EQ(ok(users.GetUserData(joined.login_result.access_token)).email, stranger);
}

TEST_F(ClientsOnStandin, RaceDay)
{
    const QString race = demo::raceDay.id;
    signInAs(demo::organiser);

    const auto added = ok(people.SetTrialUsers(token, race, {.users = {{.email = stranger}}}));
    const QString addedId = added.added_and_registered_users.value(0).id;
    // Removes the person added above, so the ten people counted next are those the race had at the
    // start.
    EXPECT_THAT(ok(people.DeleteTrialUsers(token, race, {{.id = addedId}})).deleted_users, SizeIs(1));
    EXPECT_THAT(ok(people.GetTrialAndPreUsers(token, race)), SizeIs(10));
    EXPECT_EQ(ok(people.GetTrialTeams(token, demo::teamEvent.id)).value(0).team.team_number, "1");
    ok(people.SendTrialResultsTemplateFile(token, race, {stranger}));

    // The id of the entry, not of the person's account, is what the verification and the score
    // below refer to.
    const QString entry = ok(people.GetTrialUsers(token, race)).value(0).trial_user.id;
    ok(people.SetTrialUserVerified(token, entry, true));
    EXPECT_TRUE(ok(trials.GetTrialResultDistributionSatus(token, race)));
    const VelkTrialUserScoreBody scores{.scores = {{.trial_user_id = entry, .results = {"00:40:00"}}},
                                        .change_results = true};
    EXPECT_EQ(ok(people.PostTrialResults(token, race, scores)).results_added_count, 1);
    // One result in the statistics after one was added means that the race had none before.
    EXPECT_EQ(ok(trials.GetTrialStatistics(token, race)).results_count, 1);

    const auto person =
        ok(signUp.PreRegister(token, {.email = "desk@example.org", .number = "7 &", .trial_id = race}));
    // Joins both halves of the sign-in code: four digits, then an A and two digits, as in "1234"
    // and "A56".
    EXPECT_THAT((person.last_phone_digits + person.pin_code).toStdString(),
                testing::MatchesRegex("[0-9]{4}A[0-9]{2}"));
    EXPECT_EQ(ok(users.UpdateUserData(token, person.id, {.email = person.email, .notes = "a#b"})).id,
              person.id);
    // The number travels in the query and must be encoded to find the person. The note shows that
    // the update above was stored.
    EXPECT_EQ(ok(people.GetTrialUsersByNumber(token, race, "7 &")).users.value(0).notes, "a#b");

    signInAs(demo::runner);
    EXPECT_TRUE(ok(results.GetLatestUserResult(token)).certified);
}

TEST_F(ClientsOnStandin, CreationToLaunch)
{
    signInAs(demo::organiser);

    const QString type = ok(create.CreateTrialType(token, {"Sauts", "F2", "Score"})).id;
    EXPECT_EQ(ok(create.SearchTriaType(token, {"Sauts"})).value(0).id, type);
    EXPECT_THAT(ok(create.GetPublicTrialTypes(token, false)), Contains(Field(&TrialTypeItem::id, type)));
    const QString sponsor = ok(create.CreateSponsor(token, {"Avant"})).id;
    // The rename comes before the trial is created, so the name in the draft shows that the
    // sponsor is looked up and not remembered from its creation.
    ok(create.UpdateSponsor(token, {"Après"}, sponsor));
    ok(create.PostSponsorPicture(token, sponsor, jpeg));
    EXPECT_EQ(ok(trials.GetSponsorPicture(token, sponsor)), jpeg);

    VelkTrialCreateItem item{.event_name = "Meeting", .sponsor_id = sponsor, .trial_type_id = type};
    const auto draft = ok(create.CreateTrial(token, item));
    const QString event = draft.id;
    EXPECT_EQ(draft.sponsor.name, "Après");
    EXPECT_TRUE(draft.user_trial.trial_access);
    // Null, not merely empty: a draft has no launched trial, and LaunchTrial below must give it
    // one.
    EXPECT_TRUE(draft.launched_trial.id.isNull());
    ok(create.CreateUpdateDeleteTrialTeams(token, event, {{{.team_number = "1", .team_name = "Lynx"}}}));
    // The slash and the question mark would split the path of CheckCode if they were sent as they
    // are.
    item.code = "A/B?";
    // False while no trial has the code and true after the update below has stored it, so the
    // answer means that the code is taken.
    EXPECT_FALSE(ok(create.CheckCode(token, item.code)));
    // The item says nothing about teams, so an update must leave those saved above in place.
    EXPECT_EQ(ok(create.UpdateTrial(token, item, event)).teams.value(0).team_name, "Lynx");
    EXPECT_TRUE(ok(create.CheckCode(token, item.code)));
    ok(create.PostEventPicture(token, event, jpeg));
    EXPECT_EQ(ok(trials.GetTrialPicture(token, event)), jpeg);

    const QString helper =
        ok(create.SearchUser(token, {demo::timekeeper.firstName, demo::timekeeper.lastName})).value(0).id;
    const QString rights = ok(create.CreateUserTrial(token, {helper, true}, event)).id;
    // The organiser, who has rights through creating the trial, and the helper just added.
    EXPECT_THAT(ok(create.GetOrganizers(token, event)), SizeIs(2));
    ok(create.DeleteUserTrial(token, rights));

    const VelkPreUsersBody guests{{{.email = "gone@example.org"}, {.email = stranger}}};
    EXPECT_EQ(ok(create.SavePreUsers(token, event, guests)).pre_trial_users_count, 2);
    const QString gone = ok(create.GetPreUsers(token, event)).value(0).id;
    // Takes one of the two guests off the list before the launch, so the launch mail must reach
    // only the other.
    EXPECT_EQ(ok(create.DeletePreUsers(token, {{gone}})).deleted_users_count, 1);
    EXPECT_EQ(ok(create.GetPreUsersCount(token, event)), 1);

    const QString own = demo::organiser.email;
    ok(create.SendPreUserTemplateFile(token, event, {own}));
    EXPECT_TRUE(ok(create.UpdateCommunicationConfig(token, event, {own, true})).send_mail_1);
    EXPECT_EQ(ok(create.GetCommunicationStatut(token, event)), 1);
    ok(create.SendTestMailToOrganizer(token, {own}, event));
    EXPECT_NE(ok(create.LaunchTrial(token, {true, true}, event)).trial.launched_trial.id, "");
    // Two mails to the organiser before the launch, then one to the guest who is left. The deleted
    // guest must not appear.
    EXPECT_EQ(recipients(), (QStringList{own, own, stranger}));

    ok(create.DeleteTrial(token, event));
    EXPECT_FALSE(settled(trials.GetTrialInfo(event)).succeeded());
    EXPECT_EQ(ok(trials.PostCreateTrial(token, {.trial_name = "Perche"})).name, "Perche");
}

TEST_F(ClientsOnStandin, OrdersAndMedals)
{
    signInAs(demo::organiser);

    const auto offer = ok(create.GetItems(token, demo::promotionCode)).value(0);
    EXPECT_EQ(offer.item.vat, "20");
    EXPECT_EQ(offer.promo.percentage_reduction, 10);
    const VelkOrderBody order{.conditions_accepted = true, .items = {{offer.item.id, 1}}};
    // The order creates a trial, and the rest of the test works on it.
    const QString event = ok(create.OrderPublicTrial(token, order)).order.trial_id;

    EXPECT_TRUE(ok(create.GetStickers(token, true, 0, 100)).value(0).standard);
    const auto sticker = ok(create.PostStickerPicture(token, png));
    EXPECT_EQ(ok(trials.GetPngPicture(token, sticker.image_id)), png);
    EXPECT_THAT(ok(create.GetStickers(token, false, 0, 100)), Contains(Field(&Sticker::id, sticker.id)));

    // A medal is made from a template and a sticker, so both ids are needed before CreateTrophy.
    const QString model = ok(trials.GetCatalogueTemplateTrophies(token, event, 0, 10, false)).value(0).id;
    const QString medalId = ok(create.CreateTrophy(token, {"Ma médaille", model, sticker.id})).id;
    ok(create.PostCarrouselPicture(token, medalId, png));
    ok(create.PostBackGroundPicture(token, medalId, jpeg));
    // Read again after both uploads, because the ids of the pictures are needed to fetch them.
    const Trophy medal = ok(trials.GetTrophyByName(token, "Ma médaille"));
    EXPECT_EQ(ok(trials.GetPngPicture(token, medal.carrousel_catalog_image_id)), png);
    EXPECT_EQ(ok(trials.GetJpgPicture(token, medal.background_image_id)), jpeg);
    // The request asks for a page of 12, while the total is compared with the size of the whole
    // catalogue.
    EXPECT_EQ(ok(trials.GetCatalogueTrophies(token, event, 0, 12, false)).total_standard_count,
              demo::catalogueSize);
    // The sticker goes while the medal still uses it, and the award below must still name it.
    ok(create.DeleteSticker(token, sticker.id));

    const QString award = ok(trials.UpdateTrialTrophy(token, {.trial_id = event, .trophy_id = medalId})).id;
    EXPECT_EQ(ok(trials.GetTrialTrophies(token, event)).value(0).trophy.sticker.id, sticker.id);
    // Takes the id of the award, which ties the medal to the trial, and not the id of the medal.
    ok(trials.DeleteTrialTrophy(token, award));
    EXPECT_THAT(ok(trials.GetTrialTrophies(token, event)), IsEmpty());
}

} // namespace
} // namespace velk::test
