// Every operation against literal expectations, which owe nothing to the clients or to the stand-in server.

#include "backend/WireTest.h"
#include "backend/banners/VelkPubApiClient.h"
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

namespace velk::test {
namespace {

// The same text as FixedToken holds in BackendTest. Where an operation repeats the token in its
// body, the expectation spells it out as "tok".
const QString t = "tok";
// Four bytes, with the length given because of the zero. They end in a line break, which must be
// kept in addition to the one that the multipart form puts before its boundary.
const QByteArray photo("\x89\0\r\n", 4);
// The text expected for a label id that the caller left empty, see the first two checks in
// Creation.
const QString nilGuid = "00000000-0000-0000-0000-000000000000";

// Spells out a whole multipart body with photo as its one part. It begins with a line break, and
// the closing boundary comes twice, the second time after an empty line and with nothing behind
// it. As photo is a QByteArray, its zero byte does not cut the text short.
QByteArray upload(const QByteArray& fileName, const QByteArray& type)
{
    return "\r\n--BOUNDARY\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + photo + "\r\n--BOUNDARY--\r\n\r\n--BOUNDARY--";
}

// The body of a trial in which nothing has been filled in, apart from the two ids of its label. A
// new field in the trial record has to be added here at its place in the order.
QByteArray trialBody(const QString& labelId, const QString& labelTrialId)
{
    // Fields without a value are written and not left out: texts as "", whole numbers as 0, and
    // coordinates as 0.0.
    const QString body =
        R"({"name":"","description":"","date":"","opening_date":"","closing_date":"",)"
        R"("event_name":"","address_number":"","address_street":"","address_zip_code":"","city":"",)"
        R"("country":"","sponsor_id":"","trial_type_id":"","category_id":"","subname":"","order":0,)"
        R"("terms_and_conditions_url":"","code":"","use_bib_number":false,)"
        R"("bib_number_requested":false,"info_1_useful":false,"info_1_label":"",)"
        R"("info_1_requested":false,"info_2_useful":false,"info_2_label":"",)"
        R"("info_2_requested":false,"parent_trial_id":"","participants_list_status":0,)"
        R"("trophies_list_status":0,"results_status":0,"gps_long":0.0,"gps_lat":0.0,)"
        R"("participating":false,"children_trials_count":0,"is_public":false,)"
        R"("limited_registration":false,"team_requested":false,"use_teams":false,"team_label":"",)"
        R"("bib_label":"","control_email":"","send_mail_1":false,"send_mail_2":false,)"
        R"("send_mail_3":false,"send_mail_4":false,"private_event":false,"parent_to_child":false,)"
        R"("automatic_distribution":false,"automatic_distribution_done":false,)"
        R"("result_distribution_date":"","trial_automatic_label":{"id":"%1","trial_id":"%2",)"
        R"("rank":0,"result":"","team_name":"","date":"","message":""},"is_result_editable":false})";
    // Both ids are put in by one call to arg, so a percent sign in the first is not taken for the
    // place of the second.
    return body.arg(labelId, labelTrialId).toUtf8();
}

TEST_F(WireTest, SignIn)
{
    auto& signIn = VelkConnectionAPIClient::Instance();
    auto& social = VelkFacebookAPIClient::Instance();
    auto& signUp = VelkInscriptionAPIClient::Instance();
    auto& push = VelkNotificationApiClient::Instance();
    auto& banners = VelkPubApiClient::Instance();

    // The accent goes out as plain UTF-8 while the quote is escaped. The two fields of the code
    // sign-in are sent as well, empty.
    check([&] { return signIn.LoginWithEmailPassword("é@b", "p\""); },
          {"POST /users/login", "JP",
           R"({"email":"é@b","password":"p\"","identification_code":"","last_phone_number_digits":"",)"
           R"("grant_type":"Password","client_id":"ID","client_secret":"SECRET"})",
           R"({"expires_in":60})"});
    // The digits of the phone come first in the call but second in the body, so "1234" must land
    // in last_phone_number_digits and "A56" in identification_code. Swapped arguments would still
    // make a well-formed request.
    check([&] { return signIn.LoginWithCode("1234", "A56"); },
          {"POST /users/login", "JP",
           R"({"email":"","password":"","identification_code":"A56","last_phone_number_digits":"1234",)"
           R"("grant_type":"IdentificationCode","client_id":"ID","client_secret":"SECRET"})",
           R"({"expires_in":60})", PlainError});
    // Holds up its caller until the reply is there, so the promise is already settled when it is
    // returned.
    check([&] { return signIn.Refresh("r"); },
          {"POST /users/refresh", "JP", R"({"refresh_token":"r","client_id":"ID","client_secret":"SECRET"})",
           R"({"expires_in":60})", Blocks});
    // The token is repeated in the body here, which the other calls of this test do not do.
    check([&] { return signIn.UpdateUserPlatform(t, "iOS"); },
          {"POST /users/me/platform", "TJP", R"({"access_token":"tok","platform":"iOS"})"});
    // Posts to the same path as the two sign-ins above; grant_type tells them apart, and the
    // unused fields are left out instead of being sent empty.
    check([&] { return social.LoginWithFacebook("c"); },
          {"POST /users/login", "JP",
           R"({"facebook_code":"c","grant_type":"Facebook","client_id":"ID","client_secret":"SECRET"})",
           R"({"expires_in":60})"});
    // Adds the code to an account that is already signed in, so a token goes with it and the
    // client id and secret do not.
    check([&] { return social.PostAssociateFacebookAccount(t, "c"); },
          {"POST /users/me/facebook", "TJP", R"({"facebook_code":"c"})"});
    check([&] { return social.RegisterWithFacebook("c"); },
          {"POST /users/register", "JP", R"({"facebook_code":"c","client_id":"ID","client_secret":"SECRET"})",
           R"({"expires_in":60})"});
    // The locale is no argument: it is the language set in VelkLocalizationManager. The last
    // argument becomes result_code.
    check([&] { return signUp.Register("f", "l", "e", "n", "p", "c"); },
          {"POST /users/register", "JP",
           R"({"first_name":"f","last_name":"l","email":"e","phone_number":"n","password":"p",)"
           R"("client_id":"ID","client_secret":"SECRET","result_code":"c","locale":"fr-FR"})",
           R"({"expires_in":60})", PlainError});
    // Unlike in Register, the client id and secret stay as the caller left them, here empty. The
    // reply needs an id, since a pre-registration that names nobody counts as a failure.
    check([&] { return signUp.PreRegister(t, {}); },
          {"POST /users/preregister/json", "TJP",
           R"({"first_name":"","last_name":"","email":"","genre":"","phone_number":"","number":"",)"
           R"("address_number":"","address_street":"","address_zip_code":"","address_city":"",)"
           R"("address_country":"","trial_id":"","organizer":"","prospect_group":"","categories":"",)"
           R"("send_mails":"","send_sms":"","mail_template_name":"","sms_body_rp":"","sms_body_r":"",)"
           R"("sms_body_ur":"","from_address":"","mail_subject":"","reply_to":"","client_id":"",)"
           R"("client_secret":""})",
           R"({"id":"1"})", PlainError});
    // The id of the trial goes into the path; the body holds only what is known about the person.
    check([&] { return signUp.SearchPreUser(t, {}, "1"); },
          {"POST /trials/preusers/search/1", "TJP",
           R"({"first_name":"","last_name":"","email":"","phone_number":"","bib_number":"",)"
           R"("team_number":""})",
           R"([{"info2":"x"}])"});
    // The system is a fixed "Android" and does not follow the platform, which BackendTest sets to
    // "Mac".
    check([&] { return push.Register("d"); },
          {"POST /notifications/register", "TJP", R"({"token":"d","system":"Android"})",
           R"({"registration_id":"1"})"});
    // Wants the registration_id that Register gave back, not the device token passed to it.
    check([&] { return push.Unregister("1"); },
          {"POST /notifications/unregister", "TJP", R"({"registration_id":"1"})"});
    // The call takes the latitude first, but the body writes the longitude first: 48.5 must end up
    // in gps_lat and 2.25 in gps_long.
    check([&] { return banners.GetPubsData(t, 48.5, 2.25); },
          {"POST /users/me/pubs", "TJP", R"({"gps_long":2.25,"gps_lat":48.5})", R"([{"weight":3}])"});
}

TEST_F(WireTest, Users)
{
    auto& users = VelkUserApiClient::Instance();
    auto& generic = VelkUserAPIClientGeneric::Instance();
    auto& categories = VelkCategoryAPIClient::Instance();

    check([&] { return users.GetUserData(t); }, {"GET /users/me", "TP", "", R"({"pro_user":true})"});
    // Eight texts in a row can be swapped without the compiler noticing, so each has its own
    // letter to show which field it reaches.
    check([&] { return users.PutUserData(t, "f", "l", "p", "n", "s", "z", "c", "k"); },
          {"PUT /users/me", "TJP",
           R"({"first_name":"f","last_name":"l","phone_number":"p","address_number":"n",)"
           R"("address_street":"s","address_zip_code":"z","address_city":"c","address_country":"k"})",
           R"({"pro_user":true})"});
    // Changes another person by id, and so can set the address for mail and the notes, which the
    // call for one's own data does not send. The reply is the record itself, without an envelope.
    check([&] { return users.UpdateUserData(t, "1", {}); },
          {"PUT /users/1", "TJP",
           R"({"first_name":"","last_name":"","email":"","genre":"","phone_number":"",)"
           R"("address_number":"","address_street":"","address_zip_code":"","address_city":"",)"
           R"("address_country":"","notes":""})",
           R"({"has_logged_in":true})", Bare});
    // Both ways of sending are false here; only the new address matters for a change.
    check([&] { return users.PostUserEmailChange(t, "e"); },
          {"POST /users/me/emailchange", "TJP",
           R"({"email":"e","send_by_mail":false,"send_by_sms":false,"phone_number":""})"});
    // The plus sign is encoded because a server may read a bare one as a space. No token is
    // needed, so the address can be looked up before signing in.
    check([&] { return users.GetEmailExist("a+b@c.fr"); },
          {"GET /email_exists/a%2Bb%40c.fr", "P", "", R"({"phone_number_exists":true})"});
    check([&] { return users.PostUserEmailChangeResend(t); }, {"POST /users/me/emailchange/resend", "TJP"});
    check([&] { return users.PatchUpdatePassword(t, "o", "n"); },
          {"PATCH /users/me/password", "TJP", R"({"old_password":"o","new_password":"n"})"});
    // The two forgotten calls share one body and differ in the path. The flags are set the other
    // way round in each, so a mix-up of mail and SMS would show.
    check([&] { return users.PostPasswordForgotten("e", true, false, "p"); },
          {"POST /passwords/forgotten", "JP",
           R"({"email":"e","send_by_mail":true,"send_by_sms":false,"phone_number":"p"})"});
    check([&] { return users.PostCodeForgotten("e", false, true, "p"); },
          {"POST /codes/forgotten", "JP",
           R"({"email":"e","send_by_mail":false,"send_by_sms":true,"phone_number":"p"})"});
    // The reply is the picture's bytes, not JSON, and is handed on as it came.
    check([&] { return users.GetUserPicture(t); }, {"GET /users/me/picture", "TP", "", "pixels", Bare});
    // The file name and the type are fixed by the operation, whatever the bytes contain.
    check([&] { return users.PostUserPicture(t, photo); },
          {"POST /users/me/picture", "TM", upload("profilePic.jpg", "image/jpg")});
    check([&] { return users.GetParameterValue(t, "client_version"); },
          {"GET /parameters/client_version", "TJP", "", R"({"value":"205"})"});
    check([&] { return users.GetUserByEmail(t, "a+b@c.fr"); },
          {"GET /users/search/a%2Bb%40c.fr", "TP", "", R"({"image_id":"1"})"});
    // The data of this reply is a plain text, not an object. The new language is part of the path
    // and there is no body.
    check([&] { return generic.UpdateUserLocale("en-US"); },
          {"PUT /users/me/locale/en-US", "TJP", "", R"("en-US")"});
    // The version comes as the text "3", although callers read it as a number through
    // versionNumber().
    check([&] { return categories.GetCatalogCategories(t); },
          {"GET /catalog_categories", "TP", "", R"([{"image":{"url":"","version":"3","file_name":"x"}}])"});
    check([&] { return categories.GetUserCategories(t); },
          {"GET /users/me/categories", "TP", "", R"([{"color":"x"}])"});
    check([&] { return categories.CreateCategory(t, {}); },
          {"POST /users/me/categories", "TJP",
           R"({"type":"","catalog_category_id":"","name":"","color":"","order":0})", R"({"color":"x"})"});
    // The type and the catalogue category are missing from this body, unlike at creation, so an
    // update cannot change them.
    check([&] { return categories.UpdateCategory(t, "1", {}); },
          {"PUT /users/me/categories/1", "TJP", R"({"name":"","color":"","order":0})", R"({"color":"x"})"});
    check([&] { return categories.DeleteCategory(t, "1"); },
          {"DELETE /users/me/categories/1", "TJ", "", R"({"color":"x"})"});
}

TEST_F(WireTest, Results)
{
    auto& results = VelkUserResultsAPIClient::Instance();
    auto& generic = VelkUserResultsAPIClientGeneric::Instance();

    check([&] { return results.GetUserResults(t); },
          {"GET /users/me/results", "TP", "", R"([{"team_name":"x"}])"});
    check([&] { return results.GetLatestUserResult(t); },
          {"GET /users/me/results/new", "TP", "", R"({"team_name":"x"})"});
    // All four fields are sent with each update, also those the caller did not set: here
    // background_id and score go out empty and discovered as false.
    check([&] { return results.UpdateResult(t, "1", {.categories_id = {"c"}}); },
          {"PATCH /users/me/results/1", "TJP",
           R"({"background_id":"","categories_id":["c"],"discovered":false,"score":""})",
           R"({"team_name":"x"})"});
    check([&] { return results.LogSharedResult(t, {}); },
          {"POST /users/results/sharing", "TJP", R"({"result_id":""})"});
    check([&] { return results.DeleteUserResult(t, "1"); }, {"DELETE /users/me/results/1", "TJP"});
    check([&] { return generic.GetTrialResults("1"); },
          {"GET /users/me/trials/1/results", "TJP", "", R"([{"team_name":"x"}])"});
    // The flag is part of the path, written with a capital as "False" or "True", and there is no
    // body.
    check([&] { return generic.HideUserResult("1", false); }, {"PATCH /users/results/1/hide/False", "TJP"});
    // Rank and text are sent together, so changing the text alone means passing the present rank
    // as well.
    check([&] { return generic.UpdateRankText("1", 2, "r"); },
          {"PATCH /users/me/results/1/ranktext", "TJP", R"({"rank":2,"rank_text":"r"})",
           R"({"background_id":"x"})"});
    // Address and result travel in the query because the body is the picture. The space becomes
    // "%20" and not a plus sign, and the plus in the address becomes "%2B", so the two cannot be
    // confused.
    check([&] { return generic.OfferTrophy("1", photo, "a+b@c", "1 h"); },
          {"POST /users/me/trophies/1/offer?Email=a%2Bb%40c&Result=1%20h", "TMP",
           upload("image.png", "image/png"), R"({"background_id":"x"})"});
}

TEST_F(WireTest, Trials)
{
    auto& trials = VelkTrialsAPIClient::Instance();

    // The last argument picks the path: true goes to the search for signed-in people, and false,
    // below, to the open one, where the token is left out although it was passed. The body is the
    // same.
    check([&] { return trials.GetTrials(t, {true}, true); },
          {"POST /trials/search", "TJP",
           R"({"open_trials":true,"closed_trials":false,"own_trials":false,"participated":false,)"
           R"("code":""})",
           R"([{"children_trials_count":2}])"});
    check([&] { return trials.GetTrials(t, {true}, false); },
          {"POST /trials", "JP",
           R"({"open_trials":true,"closed_trials":false,"own_trials":false,"participated":false,)"
           R"("code":""})",
           R"([{"children_trials_count":2}])"});
    // The path is shared with the open search for child trials further down; only GET against POST
    // tells the two apart.
    check([&] { return trials.GetTrialInfo("1"); },
          {"GET /trials/1", "JP", "", R"({"children_trials_count":2})"});
    check([&] { return trials.GetChildsTrials(t, {true}, "1", true); },
          {"POST /trials/search/1", "TJP",
           R"({"open_trials":true,"closed_trials":false,"own_trials":false,"participated":false,)"
           R"("code":""})",
           R"([{"children_trials_count":2}])"});
    check([&] { return trials.GetChildsTrials(t, {true}, "1", false); },
          {"POST /trials/1", "JP",
           R"({"open_trials":true,"closed_trials":false,"own_trials":false,"participated":false,)"
           R"("code":""})",
           R"([{"children_trials_count":2}])"});
    // Sends the same request as GetChildsTrials with a token, but the caller waits for the reply
    // inside the call.
    check([&] { return trials.GetChildrenTrials(t, {true}, "1"); },
          {"POST /trials/search/1", "TJP",
           R"({"open_trials":true,"closed_trials":false,"own_trials":false,"participated":false,)"
           R"("code":""})",
           R"([{"children_trials_count":2}])", Blocks});
    check([&] { return trials.PostCreateTrial(t, {}); },
          {"POST /trials/create/fromjson", "TJP",
           R"({"event_name":"","trial_name":"","city":"","country":"","date":"","sponsor_name":"",)"
           R"("category_name":""})",
           R"({"children_trials_count":2})"});
    // For a picture the answer is bytes without an envelope, so there is no is_success to look at
    // and only the status tells of an error.
    check([&] { return trials.GetTrialPicture(t, "1"); },
          {"GET /trials/picture/1", "TP", "", "pixels", Bare});
    check([&] { return trials.GetSponsorPicture(t, "1"); },
          {"GET /sponsors/picture/1", "TP", "", "pixels", Bare});
    check([&] { return trials.GetPngPicture(t, "1"); }, {"GET /png/1", "TP", "", "pixels", Bare});
    check([&] { return trials.GetJpgPicture(t, "1"); }, {"GET /jpeg/1", "TP", "", "pixels", Bare});
    // Page, count and flag go into the query in this order, and the flag is again written with a
    // capital.
    check(
        [&] { return trials.GetCatalogueTrophies(t, "1", 2, 12, true); },
        {"GET /catalog/trophies/1?Page=2&Count=12&OnlyFree=True", "TJP", "", R"({"total_custom_count":2})"});
    check(
        [&] { return trials.GetCatalogueTemplateTrophies(t, "1", 0, 1000, false); },
        {"GET /users/trophies/template/1?Page=0&Count=1000&OnlyFree=False", "TJP", "", R"([{"price":1.5}])"});
    // The trophy is found by name, so a space in the name has to be encoded as part of the path.
    check([&] { return trials.GetTrophyByName(t, "a b"); },
          {"GET /trophies/a%20b", "TP", "", R"({"price":1.5})"});
    // Already settled on return, so CallTest reads it without waiting.
    check([&] { return trials.GetTrialTrophies(t, "1"); },
          {"GET /trials/trophies/1", "TJP", "", R"([{"upper_bound":3.0}])", Blocks});
    // Despite its name it posts to the create path; the id in the body is empty for a new award.
    // Unset bounds are written as 0.0.
    check([&] { return trials.UpdateTrialTrophy(t, {}); },
          {"POST /trials/trophies/create", "TJP",
           R"({"id":"","trial_id":"","trophy_id":"","lower_bound":0.0,"upper_bound":0.0,)"
           R"("rank_text":""})",
           R"({"upper_bound":3.0})"});
    check([&] { return trials.DeleteTrialTrophy(t, "1"); }, {"DELETE /trials/trophies/1", "TJP"});
    // The id in the path is that of the event. The same path with PATCH, below, takes the id of a
    // result instead, so the two must not be mixed up.
    check([&] { return trials.RecoverMyResults(t, "1", {}); },
          {"POST /users/me/results/recover/1", "TJP",
           R"({"first_name":"","last_name":"","bib_number":"","rank":0,"original_score":"",)"
           R"("team_number":"","info_1":"","info_2":"","gender":"","use_parameters":false})",
           R"([{"score":4}])"});
    // Claims the result and marks it as not yet discovered. The reply is the bare result without
    // an envelope, and so is never a refusal unless it brings is_success itself.
    check([&] { return trials.SetMyUserResults(t, "1"); },
          {"PATCH /users/me/results/recover/1", "TJP", R"({"discovered":false})", R"({"team_name":"x"})",
           Bare});
    check([&] { return trials.GetMyTrialsWithoutResults(t); },
          {"GET /users/me/results/recover", "TJP", "", R"([{"children_trials_count":2}])"});
    check([&] { return trials.GetTrialStatistics(t, "1"); },
          {"GET /trials/statistics/1", "TJP", "", R"({"shared_results_count":2})"});
    // The data is a single true or false and not an object. The caller waits for it inside the
    // call.
    check([&] { return trials.GetTrialResultDistributionSatus(t, "1"); },
          {"GET /trials/1/results/status", "TJP", "", "true", Blocks});
    // The ampersand in the search text must be encoded, or it would start a new parameter. The
    // accented letter becomes the two bytes of its UTF-8 form, and the slash before the question
    // mark belongs to the path.
    check([&] { return trials.SearchForTrophyOrEvent(t, "é &", 5); },
          {"GET /trials/passed/search/?Search=%C3%A9%20%26&Count=5", "TJP", "",
           R"({"private_trials_count":2})"});
}

TEST_F(WireTest, Participants)
{
    auto& people = VelkTrialUsersAPIClient::Instance();
    auto& generic = VelkTrialUsersAPIClientGeneric::Instance();

    check([&] { return people.GetTrialUsers(t, "1"); },
          {"GET /trials/users/1", "TP", "", R"([{"trial_user":{"id":"x"}}])"});
    check([&] { return people.GetTrialAndPreUsers(t, "1"); },
          {"GET /trials/1/users/forResults", "TP", "", R"([{"pre_user":{"id":"x"}}])"});
    // The number is free text, so "4 &" has to arrive as one value and not end the parameter at
    // the ampersand.
    check([&] { return people.GetTrialUsersByNumber(t, "1", "4 &"); },
          {"GET /trials/user?TrialId=1&Number=4%20%26", "TP", "", R"({"users":[{"id":"x"}]})"});
    // One empty score is passed so that its fields show in the body; an empty list would show only
    // the brackets.
    check([&] { return people.PostTrialResults(t, "1", {.scores = {UserScore()}}); },
          {"PATCH /trials/results/1", "TJP",
           R"({"scores":[{"trial_user_id":"","pre_user_id":"","bib_number":"","team_number":"",)"
           R"("email":"","first_name":"","last_name":"","phone_number":"","results":[]}],)"
           R"("change_results":false,"send_mail":false,"send_sms":false,"show_rank":false})",
           R"({"results_deleted_count":2})"});
    // Again one empty entry, to show the fields of a person. Mail and SMS are off unless the
    // caller asks for them.
    check([&] { return people.SetTrialUsers(t, "1", {.users = {VelkTrialUserBody()}}); },
          {"POST /trials/users/1", "TJP",
           R"({"users":[{"id":"","email":"","first_name":"","last_name":"","phone_number":"",)"
           R"("bib_number":"","team_number":"","info_1":"","info_2":"","gender":"","birthdate":"",)"
           R"("password":""}],"send_mail":false,"send_sms":false})",
           R"({"unsure_users_count":2})"});
    // The locale given by the caller is replaced by the language of the app, so "xx" goes out as
    // "fr-FR". The client id and secret are not filled in.
    check([&] { return people.RegisterTrialParticipant("1", {.locale = "xx"}); },
          {"POST /users/register/1", "JP",
           R"({"first_name":"","last_name":"","email":"","phone_number":"","birthdate":"","gender":"",)"
           R"("password":"","bib_number":"","team_number":"","info_1":"","info_2":"",)"
           R"("conditions_accepted":false,"client_id":"","client_secret":"","locale":"fr-FR"})",
           R"({"login_result":{"access_token":"x"}})"});
    check(
        [&] {
            // The quote inside the id must be escaped, or it would end the text early and break
            // the list.
            return people.DeleteTrialUsers(t, "1", {{.id = "a\""}, {.id = "b"}});
        },
        {"DELETE /trials/users/1", "TJP", R"([{"id": "a\""}])", R"({"deleted_users":[{"id":"x"}]})"});
    // With nobody to delete, the request goes out without a body, not with an empty list.
    check([&] { return people.DeleteTrialUsers(t, "1", {}); },
          {"DELETE /trials/users/1", "TJP", "", R"({"not_participating_users":[{"id":"x"}]})"});
    // Entering a trial sends conditions_accepted, while the change of an existing entry below has
    // no such field.
    check([&] { return people.SetTrialUsersMe(t, "1", {}); },
          {"POST /trials/users/me/1", "TJP",
           R"({"bib_number":"","info_1":"","info_2":"","team_number":"","conditions_accepted":false})",
           R"({"created_by_user_id":"x"})"});
    check([&] { return people.DeleteTrialUsersMe(t, "1"); }, {"DELETE /trials/users/me/1", "TJP"});
    check([&] { return people.UpdateMeTrialUser(t, "1", {}); },
          {"PATCH /trials/users/update/me/1", "TJP",
           R"({"bib_number":"","info_1":"","info_2":"","team_number":""})", R"({"verified":true})"});
    check([&] { return people.GetTrialTeams(t, "1"); },
          {"GET /trials/teams/1", "TP", "", R"([{"team":{"id":"x"}}])"});
    // One address goes out as a plain text in send_to, not as a list.
    check([&] { return people.SendTrialResultsTemplateFile(t, "1", {}); },
          {"POST /trials/results/file/template/1", "TJP", R"({"send_to":"","pre_fill":false})"});
    // Here the flag is JSON in the body, whereas HideTrialUserParticipation below writes it into
    // the path as "True".
    check([&] { return people.SetTrialUserVerified(t, "1", true); },
          {"PATCH /trials/users/verify/1", "TJP", R"({"value":true})"});
    check([&] { return people.GetLatestTrialInvitation(t); },
          {"GET /users/me/invitations", "TJP", "", R"({"pre_trial_user":{"id":"x"}})"});
    // Takes no token, so an invitation can be declined without signing in; its id is all that the
    // request holds.
    check([&] { return people.UnregisterForTrial("1"); }, {"POST /trials/preusers/1/unregister", "JP"});
    check([&] { return generic.HideTrialUserParticipation("1", true); },
          {"PATCH /trials/users/1/hide/True", "TJP"});
    // Has the same body as SetTrialUsersMe but another path, and its reply holds more than the
    // entry, such as a result.
    check([&] { return generic.AddMeToTrial("1", {}); },
          {"POST /trials/1/users/me", "TJP",
           R"({"bib_number":"","info_1":"","info_2":"","team_number":"","conditions_accepted":false})",
           R"({"result":{"id":"x"}})"});
}

TEST_F(WireTest, Creation)
{
    auto& create = VelkTrialCreateAPIClient::Instance();

    // A label without ids gets the nil id for both of them, since the trial has no id yet.
    check([&] { return create.CreateTrial(t, {}); },
          {"POST /trials/create/new", "TJP", trialBody(nilGuid, nilGuid), R"({"children_trials_count":2})"});
    // The trial's id is known now, so the label receives it as trial_id, while its own id is still
    // filled with zeros.
    check([&] { return create.UpdateTrial(t, {}, "1"); },
          {"PATCH /trials/update/1", "TJP", trialBody(nilGuid, "1"), R"({"children_trials_count":2})"});
    check(
        [&] {
            // Ids that the caller has set are kept: the label goes out with "a" and "b", although
            // the path says "1".
            return create.UpdateTrial(t, {.trial_automatic_label = {"a", "b"}}, "1");
        },
        {"PATCH /trials/update/1", "TJP", trialBody("a", "b"), R"({"children_trials_count":2})"});
    check([&] { return create.DeleteTrial(t, "1"); }, {"DELETE /trials/delete/1", "TJP"});
    // The rights are all false until the caller grants them, and the person is named in the body
    // while the path names the trial.
    check([&] { return create.CreateUserTrial(t, {}, "1"); },
          {"POST /trials/usertrials/new/1", "TJP",
           R"({"user_id":"","trial_access":false,"grant_trial_access_permitted":false,)"
           R"("add_users_permitted":false,"add_trophies_permitted":false,)"
           R"("input_results_permitted":false,"add_pro_users_permitted":false})",
           R"({"super_admin":true})"});
    check([&] { return create.GetOrganizers(t, "1"); },
          {"GET /trials/usertrials/1", "TJP", "", R"([{"super_admin":true}])"});
    check([&] { return create.DeleteUserTrial(t, "1"); }, {"DELETE /trials/usertrials/delete/1", "TJP"});
    // The client id and secret are part of the body but stay empty here, as in PreRegister.
    check([&] { return create.SearchUser(t, {}); },
          {"POST /users/search/private", "TJP",
           R"({"first_name":"","last_name":"","client_id":"","client_secret":""})",
           R"([{"birthdate":"x"}])"});
    check([&] { return create.CreateTrialType(t, {}); },
          {"POST /trials/types/create", "TJP",
           R"({"name":"","format":"","result_assignment_mode":"","highest_score_wins":false,)"
           R"("rounds_count":0,"prefix":"","suffix":""})",
           R"({"format":"F2"})"});
    check([&] { return create.SearchTriaType(t, {}); },
          {"POST /trials/types/search", "TJP", R"({"name":""})", R"([{"format":"F2"}])"});
    // The optional flag has three states, sent as a number: true is 0, false is 1 and no value is
    // 2. The numbers run against the usual reading of true as 1.
    check([&] { return create.GetPublicTrialTypes(t, true); },
          {"GET /trials/types/0", "TJP", "", R"([{"format":"F2"}])"});
    check([&] { return create.GetPublicTrialTypes(t, false); },
          {"GET /trials/types/1", "TJP", "", R"([{"format":"F2"}])"});
    check([&] { return create.GetPublicTrialTypes(t, std::nullopt); },
          {"GET /trials/types/2", "TJP", "", R"([{"format":"F2"}])"});
    check([&] { return create.CreateSponsor(t, {}); },
          {"POST /sponsors/create", "TJP", R"({"name":"","url":"","position":0})", R"({"position":2})"});
    // Sends name, url and position together, so a change of the name alone also writes the other
    // two as the caller left them.
    check([&] { return create.UpdateSponsor(t, {}, "1"); },
          {"PATCH /sponsors/update/1", "TJP", R"({"name":"","url":"","position":0})", R"({"position":2})"});
    // The list is wrapped in an object under "teams", while the reply's data is a plain list.
    check([&] { return create.CreateUpdateDeleteTrialTeams(t, "1", {.teams = {VelkTeam()}}); },
          {"PATCH /trials/teams/update/1", "TJP",
           R"({"teams":[{"id":"","team_number":"","team_name":"","trial_id":""}]})",
           R"([{"team_name":"x"}])"});
    // The name and type of the file belong to the operation. The sponsor's picture below uses the
    // same "eventPic.jpg", so only the path tells the two uploads apart.
    check([&] { return create.PostEventPicture(t, "1", photo); },
          {"POST /trials/picture/1", "TM", upload("eventPic.jpg", "image/jpg")});
    check([&] { return create.PostSponsorPicture(t, "1", photo); },
          {"POST /sponsors/picture/1", "TM", upload("eventPic.jpg", "image/jpg")});
    // No id goes into the path, as the sticker is new; the data of the reply is the sticker it
    // became.
    check([&] { return create.PostStickerPicture(t, photo); },
          {"POST /users/me/stickers", "TM", upload("eventPic.png", "image/png"), R"({"albedo_map_id":"x"})"});
    // The carousel picture is sent as PNG and the background below as JPEG, so each operation
    // expects bytes of its own kind.
    check([&] { return create.PostCarrouselPicture(t, "1", photo); },
          {"POST /catalog/trophies/carrousel/1", "TM", upload("carrouselPic.png", "image/png")});
    check([&] { return create.PostBackGroundPicture(t, "1", photo); },
          {"POST /users/me/trophies/background/1", "TM", upload("BackgroundPic.jpg", "image/jpg")});
}

TEST_F(WireTest, InvitationsMailsAndOrders)
{
    auto& create = VelkTrialCreateAPIClient::Instance();

    // Guests are sent as a list in one request; the one empty guest shows which fields each of
    // them has.
    check([&] { return create.SavePreUsers(t, "1", {.users = {VelkPreUserBody()}}); },
          {"POST /trials/preusers/preregister/json/1", "TJP",
           R"({"users":[{"id":"","trial_id":"","first_name":"","last_name":"","email":"","gender":"",)"
           R"("birthdate":"","phone_number":"","address_country":"","notes":"","bib_number":"",)"
           R"("team_number":"","info1":"","info2":""}]})",
           R"({"pre_trial_users_count":2})"});
    check([&] { return create.GetPreUsers(t, "1"); },
          {"GET /trials/preusers/1", "TJP", "", R"([{"info2":"x"}])"});
    // The data is a bare number, so there is no record around it to read.
    check([&] { return create.GetPreUsersCount(t, "1"); }, {"GET /trials/preusers/1/count", "TJP", "", "12"});
    // The ids go into the body of the DELETE, which lets one request remove several guests.
    check([&] { return create.DeletePreUsers(t, {.pre_trial_users_ids = {"1"}}); },
          {"DELETE /trials/preusers/delete", "TJP", R"({"pre_trial_users_ids":["1"]})",
           R"({"deleted_users_count":1})"});
    check([&] { return create.SendPreUserTemplateFile(t, "1", {}); },
          {"POST /trials/preusers/file/template/1", "TJP", R"({"send_to":"","pre_fill":false})"});
    check([&] { return create.GetCommunicationStatut(t, "1"); },
          {"GET /trials/communication/config/1/status", "TJP", "", "2"});
    // Writes all four mail switches at once, so a switch that the caller leaves out is turned off.
    check([&] { return create.UpdateCommunicationConfig(t, "1", {}); },
          {"POST /trials/communication/config/1", "TJP",
           R"({"email":"","send_mail_1":false,"send_mail_2":false,"send_mail_3":false,)"
           R"("send_mail_4":false})",
           R"({"send_mail_4":true})"});
    check([&] { return create.SendTestMailToOrganizer(t, {}, "1"); },
          {"POST /trials/communication/templates/1", "TJP", R"({"email":""})"});
    // For people who are signed in; the variant below has the same body but another path, and
    // takes no token.
    check([&] { return create.SendMailToAdmin(t, {}); },
          {"POST /users/communication/admin", "TJP", R"({"mail_object":"","mail_body":""})"});
    check([&] { return create.SendMailToAdminUnregistered({}); },
          {"POST /communication/admin", "JP", R"({"mail_object":"","mail_body":""})"});
    // The code stands in the path, and the body holds only the client id and secret, which the
    // client adds itself. The data of the reply is a bare true or false.
    check([&] { return create.CheckCode(t, "A1"); },
          {"POST /trials/code/check/A1", "TJP", R"({"client_id":"ID","client_secret":"SECRET"})", "true"});
    check([&] { return create.CreateTrophy(t, {}); },
          {"POST /users/me/trophies", "TJP",
           R"({"name":"","template_trophy_id":"","sticker_id":"","catalog_category_id":"",)"
           R"("trial_id":""})",
           R"({"price":1.5})"});
    // The flag picks the path: true reads the stickers offered to everybody, false the user's own.
    // Pages are counted from 0.
    check([&] { return create.GetStickers(t, true, 0, 100); },
          {"GET /stickers?Page=0&Count=100", "TJP", "", R"([{"standard":true}])"});
    check([&] { return create.GetStickers(t, false, 2, 100); },
          {"GET /users/me/stickers?Page=2&Count=100", "TJP", "", R"([{"standard":true}])"});
    check([&] { return create.DeleteSticker(t, "1"); }, {"DELETE /users/me/stickers/1", "TJP"});
    check(
        [&] {
            // The quantity keeps its fraction, 2.5. The customer is written out in full even when
            // nothing is known about him.
            return create.OrderPublicTrial(t, {.items = {ItemWithCount{"1", 2.5}}});
        },
        {"POST /users/me/order", "TJP",
         R"({"conditions_accepted":false,"customer":{"id":"","business_name":"","vat_number":"",)"
         R"("address_number":"","address_street_1":"","address_street_2":"","address_zip_code":"",)"
         R"("address_city":"","address_country":""},"items":[{"item_id":"1","quantity":2.5}],)"
         R"("promo_code":"","distributor_code":""})",
         R"({"item_ids":["1"]})"});
    // Both flags are false by default, so a launch happens only when the caller asks for it, and
    // the mails have a switch of their own.
    check([&] { return create.LaunchTrial(t, {}, "1"); },
          {"POST /trials/launch/1", "TJP", R"({"launch":false,"send_mails":false})",
           R"({"mails_sent_count":2})"});
    // Without a promotion code the path ends at "items", with no slash behind it. A code such as
    // "10%" is added as a segment with its percent sign encoded.
    check([&] { return create.GetItems(t, ""); }, {"GET /items", "TJP", "", R"([{"item":{"id":"x"}}])"});
    check([&] { return create.GetItems(t, "10%"); },
          {"GET /items/10%25", "TJP", "", R"([{"promo":{"id":"x"}}])"});
}

} // namespace
} // namespace velk::test
