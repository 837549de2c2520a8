/*
 * Turns each operation into one HTTP request built as a chain: verb and path, then token, body or
 * picture, log lines, and last send(), whose Promise goes straight back to the caller. No method
 * waits for or inspects a reply, so an order such as creating a sponsor before uploading its
 * picture is the caller's to keep. send() names no reply type; the declared return type settles
 * it. The helpers in the unnamed namespace complete a trial's label and prepare log lines, in
 * which ids are joined at once and names in braces are left as placeholders.
 */
#include "backend/creation/VelkTrialCreateAPIClient.h"

#include "backend/call/ApiCall.h"
#include "frame/core/VelkParameters.h"

namespace velk {

using enum HttpMethod;

namespace {

// A well-formed GUID that names nothing. CreateTrial also passes it as the trial's id, since a new
// trial has none until the back end answers.
constexpr const char* NilGuid = "00000000-0000-0000-0000-000000000000";

/// The back end reads the label's ids as GUIDs, so neither may be empty.
VelkTrialCreateItem withLabelIds(VelkTrialCreateItem trial, const QString& trialId)
{
    // trial is the function's own copy, taken by value, so writing through this reference leaves
    // the caller's record untouched.
    VelkTrialAutomaticLabel& label = trial.trial_automatic_label;
    if (label.id.isEmpty())
        label.id = NilGuid;
    // When trial T is updated, an empty trial_id becomes T; on a creation it becomes NilGuid. One
    // already set stays, even if it differs from trialId.
    if (label.trial_id.isEmpty())
        label.trial_id = trialId;
    return trial;
}

// Gives noAnswer an empty list on top of the usual lines. The result is still a LogLines, so a
// method can chain sending or ok to it, as UpdateTrial and GetItems do.
LogLines saveLog(const QString& label)
{
    return LogLines::usual(label).noAnswer({});
}

QString origin(const QString& label)
{
    return "VelkTrialCreateAPIClient - " + label;
}

// For calls that change or delete: _DeleteSticker with the detail stickerId=7 yields three sending
// lines, the last being VelkTrialCreateAPIClient - _DeleteSticker / stickerId=7. Without details
// there are two.
LogLines changeLog(const QString& label, const QStringList& details = {})
{
    QStringList sending{"Json Body={body}", origin(label) + " / Platform={platform}"};
    // In the loop, + binds tighter than <<, so prefix and detail are joined into one string before
    // it is appended as a single line.
    for (const QString& detail : details)
        sending << origin(label) + " / " + detail;
    return LogLines::replyOf(origin(label)).sending(sending);
}

// For reads of invited people and of the mail set-up. The lines for a bad status are given at info
// level, one with the code and one with the error text.
LogLines countLog(const QString& label)
{
    return LogLines::replyOf("VelkTrialsCreateAPIClient - " + label)
        .badStatus({label + " responseCode={status}", label + " responseError={error}"}, log::info);
}

} // namespace

// The path holds no id, as the trial does not exist yet. Wait for the reply before calls such as
// LaunchTrial and PostEventPicture, which need the id of a stored trial.
Promise<VelkTrialCreateResponse> VelkTrialCreateAPIClient::CreateTrial(const QString& accessToken,
                                                                       const VelkTrialCreateItem& trial)
{
    return ApiCall(POST, "/trials/create/new")
        .token(accessToken)
        .body(withLabelIds(trial, NilGuid))
        .log(saveLog("_CreateTrial"))
        .send();
}

Promise<VelkTrialCreateResponse> VelkTrialCreateAPIClient::UpdateTrial(const QString& accessToken,
                                                                       const VelkTrialCreateItem& trial,
                                                                       const QString& trialId)
{
    return ApiCall(PATCH, "/trials/update/{}", trialId)
        .token(accessToken)
        .body(withLabelIds(trial, trialId))
        .log(saveLog("_UpdateTrial")
                 .sending({"Json     ={body}", "TrialId=" + trialId, "Platform={platform}"}))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::DeleteTrial(const QString& accessToken,
                                                                 const QString& trialId)
{
    return ApiCall(DELETE, "/trials/delete/{}", trialId)
        .token(accessToken)
        .log(changeLog("_DeleteTrial"))
        .send();
}

// The code goes in the path and the body carries the application's credentials, in the order in
// which VelkCheckCodeBody declares them. Both members are strings, so swapping them there would
// compile and send each under the other's name.
Promise<VelkCheckCodeResponse> VelkTrialCreateAPIClient::CheckCode(const QString& accessToken,
                                                                   const QString& code)
{
    return ApiCall(POST, "/trials/code/check/{}", code)
        .token(accessToken)
        .body(VelkCheckCodeBody{VelkParameters::ClientId, VelkParameters::ClientSecret})
        .log(LogLines::usual("_CheckCode").sending({"Platform={platform}", "Code = " + code}))
        .send();
}

// One PATCH creates, updates and deletes, because the whole list is sent and replaces the stored
// one. Start from the current teams, or those missing from the list are lost.
Promise<VelkTeamsResponse>
VelkTrialCreateAPIClient::CreateUpdateDeleteTrialTeams(const QString& accessToken, const QString& trialId,
                                                       const VelkTeamsBody& teamsBody)
{
    const LogLines lines = LogLines::usual("_CreateUpdateDeleteTrialTeams")
                               .sending({"Json Body={body}", "Platform={platform}", "TrialId=" + trialId});
    return ApiCall(PATCH, "/trials/teams/update/{}", trialId)
        .token(accessToken)
        .body(teamsBody)
        .log(lines)
        .send();
}

// Dry run and real launch use the same path; body.launch alone tells them apart, so check it
// before calling.
Promise<VelkLaunchTrialResponse> VelkTrialCreateAPIClient::LaunchTrial(const QString& accessToken,
                                                                       const LaunchTrialBody& body,
                                                                       const QString& trialId)
{
    return ApiCall(POST, "/trials/launch/{}", trialId)
        .token(accessToken)
        .body(body)
        .log(saveLog("LaunchTrial").sending({}))
        .send();
}

// The trial comes from the path and the user from userTrial.user_id; the two together make the
// link that GetOrganizers lists and DeleteUserTrial removes.
Promise<VelkUserTrialCreateResponse>
VelkTrialCreateAPIClient::CreateUserTrial(const QString& accessToken,
                                          const VelkUserTrialCreateBody& userTrial, const QString& trialId)
{
    return ApiCall(POST, "/trials/usertrials/new/{}", trialId)
        .token(accessToken)
        .body(userTrial)
        .log(saveLog("_CreateUserTrial")
                 .sending({"Json Body={body}", "TrialId=" + trialId, "Platform={platform}"}))
        .send();
}

Promise<VelkUserTrialResponse> VelkTrialCreateAPIClient::GetOrganizers(const QString& accessToken,
                                                                       const QString& trialId)
{
    return ApiCall(GET, "/trials/usertrials/{}", trialId)
        .token(accessToken)
        .log(LogLines::replyOf(origin("_GetOrganizers")))
        .send();
}

// Expects the id of the link between user and trial, not that of either: neither a user id nor a
// trial id is sent along.
Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::DeleteUserTrial(const QString& accessToken,
                                                                     const QString& userTrialId)
{
    return ApiCall(DELETE, "/trials/usertrials/delete/{}", userTrialId)
        .token(accessToken)
        .log(changeLog("_DeleteUserTrial", {"userTrialId=" + userTrialId}))
        .send();
}

// The sending line names the platform but leaves out {body}, which here holds client_id and
// client_secret; keep it so when changing the log.
Promise<VelkUsersResponse> VelkTrialCreateAPIClient::SearchUser(const QString& accessToken,
                                                                const UserSearchBody2& preUserSearch)
{
    return ApiCall(POST, "/users/search/private")
        .token(accessToken)
        .body(preUserSearch)
        .log(LogLines::usual("_SearchUser").sending({"Platform={platform}"}))
        .send();
}

Promise<VelkTrialTypeCreateResponse>
VelkTrialCreateAPIClient::CreateTrialType(const QString& accessToken, const VelkTrialTypeCreateBody& trial)
{
    return ApiCall(POST, "/trials/types/create")
        .token(accessToken)
        .body(trial)
        .log(saveLog("_CreateTrialType"))
        .send();
}

Promise<VelkTrialTypeResponse>
VelkTrialCreateAPIClient::SearchTriaType(const QString& accessToken,
                                         const TrialTypeSearchBody& trialTypeSearch)
{
    return ApiCall(POST, "/trials/types/search")
        .token(accessToken)
        .body(trialTypeSearch)
        .log(LogLines::usual("_SearchTriaType"))
        .send();
}

Promise<VelkTrialTypeResponse> VelkTrialCreateAPIClient::GetPublicTrialTypes(const QString& accessToken,
                                                                             std::optional<bool> privateEvent)
{
    // The argument becomes a number in the path: no value gives 2, true gives 0 and false gives 1.
    // The test for a value must come first, since dereferencing an empty optional is undefined
    // behaviour. Mind that true maps to 0, against the usual conversion of a bool.
    const int scope = !privateEvent.has_value() ? 2 : *privateEvent ? 0 : 1;
    return ApiCall(GET, "/trials/types/{}", scope)
        .token(accessToken)
        .log(LogLines::usual("_GetPublicTrialTypes").sending({}))
        .send();
}

Promise<VelkSponsorResponse> VelkTrialCreateAPIClient::CreateSponsor(const QString& accessToken,
                                                                     const VelkSponsorCreateBody& sponsor)
{
    return ApiCall(POST, "/sponsors/create")
        .token(accessToken)
        .body(sponsor)
        .log(saveLog("_CreateSponsor"))
        .send();
}

Promise<VelkSponsorResponse> VelkTrialCreateAPIClient::UpdateSponsor(const QString& accessToken,
                                                                     const VelkSponsorCreateBody& sponsor,
                                                                     const QString& sponsorId)
{
    return ApiCall(PATCH, "/sponsors/update/{}", sponsorId)
        .token(accessToken)
        .body(sponsor)
        .log(saveLog("_UpdateSponsor"))
        .send();
}

// The bytes are passed on as they come, under a fixed file name and the type image/jpg. Nothing
// converts them here, so photo must already be an encoded JPEG file, not raw pixels.
Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::PostEventPicture(const QString& accessToken,
                                                                      const QString& trialId,
                                                                      const QByteArray& photo)
{
    return ApiCall(POST, "/trials/picture/{}", trialId)
        .token(accessToken)
        .picture(photo, "eventPic.jpg", "image/jpg")
        .log(LogLines::upload("_PostEventPicture").sending({"TrialId=" + trialId}))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::PostSponsorPicture(const QString& accessToken,
                                                                        const QString& sponsorId,
                                                                        const QByteArray& photo)
{
    return ApiCall(POST, "/sponsors/picture/{}", sponsorId)
        .token(accessToken)
        .picture(photo, "eventPic.jpg", "image/jpg")
        .log(LogLines::upload("_PostSponsorPicture").sending({"sponsorId=" + sponsorId}))
        .send();
}

// No id is passed, because the upload itself makes the sticker; the reply carries the new record,
// whose id can then go into CreateTrophyBody::sticker_id. PNG can hold transparency, which JPEG
// cannot.
Promise<VelkStickersResponse> VelkTrialCreateAPIClient::PostStickerPicture(const QString& accessToken,
                                                                           const QByteArray& photo)
{
    return ApiCall(POST, "/users/me/stickers")
        .token(accessToken)
        .picture(photo, "eventPic.png", "image/png")
        .log(LogLines::upload("_PostStickerPicture"))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::PostCarrouselPicture(const QString& accessToken,
                                                                          const QString& trophyId,
                                                                          const QByteArray& photo)
{
    return ApiCall(POST, "/catalog/trophies/carrousel/{}", trophyId)
        .token(accessToken)
        .picture(photo, "carrouselPic.png", "image/png")
        .log(LogLines::upload("_PostCarrouselPicture").sending({"trophyId=" + trophyId}))
        .send();
}

// Goes out as JPEG, while the carrousel picture, also filed under a trophyId, goes out as PNG; the
// two encodings must not be swapped.
Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::PostBackGroundPicture(const QString& accessToken,
                                                                           const QString& trophyId,
                                                                           const QByteArray& photo)
{
    return ApiCall(POST, "/users/me/trophies/background/{}", trophyId)
        .token(accessToken)
        .picture(photo, "BackgroundPic.jpg", "image/jpg")
        .log(LogLines::upload("_PostBackGroundPicture").sending({"trophyId=" + trophyId}))
        .send();
}

// The trial is named in the path, while each VelkPreUserBody has a trial_id of its own. Nothing
// here fills or compares them, so the caller settles both.
Promise<VelkTrialUsersResponse2> VelkTrialCreateAPIClient::SavePreUsers(const QString& accessToken,
                                                                        const QString& trialId,
                                                                        const VelkPreUsersBody& trialUserList)
{
    return ApiCall(POST, "/trials/preusers/preregister/json/{}", trialId)
        .token(accessToken)
        .body(trialUserList)
        .log(changeLog("_SavePreUsers").ok({origin("SavePreUsers") + " / json={reply}"}))
        .send();
}

Promise<VelkPreUsersResponse> VelkTrialCreateAPIClient::GetPreUsers(const QString& accessToken,
                                                                    const QString& trialId)
{
    return ApiCall(GET, "/trials/preusers/{}", trialId)
        .token(accessToken)
        .log(countLog("_GetPreUsers").badStatus({}))
        .send();
}

Promise<VelkPreUsersCountResponse> VelkTrialCreateAPIClient::GetPreUsersCount(const QString& accessToken,
                                                                              const QString& trialId)
{
    return ApiCall(GET, "/trials/preusers/{}/count", trialId)
        .token(accessToken)
        .log(countLog("_GetPreUsersCount"))
        .send();
}

// The ids travel in the body of a DELETE, and the path names no trial, so the ids alone decide who
// is removed. A transport that dropped the body of a DELETE would leave the back end with no ids
// at all.
Promise<VelkDeletePreUsersResponse>
VelkTrialCreateAPIClient::DeletePreUsers(const QString& accessToken, const VelkDeletePreUserBody& preUserList)
{
    return ApiCall(DELETE, "/trials/preusers/delete")
        .token(accessToken)
        .body(preUserList)
        .log(changeLog("_DeletePreUsers"))
        .send();
}

Promise<VelkEmptyResponse>
VelkTrialCreateAPIClient::SendPreUserTemplateFile(const QString& accessToken, const QString& trialId,
                                                  const VelkTrialResultTemplateFileBody& sendTo)
{
    const QString label = "_SendPreUserTemplateFile";
    const QStringList sending{label + " : stringBody = {body}", label + " : TrialId  = " + trialId,
                              "Json Body={body}", "Platform={platform}", "TrialID = " + trialId};
    return ApiCall(POST, "/trials/preusers/file/template/{}", trialId)
        .token(accessToken)
        .body(sendTo)
        .log(LogLines::usual(label).sending(sending))
        .send();
}

// Returns the same reply type as GetPreUsersCount, so a number arrives in both cases, but here it
// is a state and no count of people.
Promise<VelkPreUsersCountResponse>
VelkTrialCreateAPIClient::GetCommunicationStatut(const QString& accessToken, const QString& trialId)
{
    return ApiCall(GET, "/trials/communication/config/{}/status", trialId)
        .token(accessToken)
        .log(countLog("_GetCommunicationStatut"))
        .send();
}

Promise<VelkCommunicationConfigResponse>
VelkTrialCreateAPIClient::UpdateCommunicationConfig(const QString& accessToken, const QString& trialId,
                                                    const VelkCommunicationConfigBody& body)
{
    const QString from = origin("_UpdateCommunicationConfig");
    return ApiCall(POST, "/trials/communication/config/{}", trialId)
        .token(accessToken)
        .body(body)
        .log(LogLines::replyOf(from).sending({"Json Body={body}", from + "  / Platform={platform}"}))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::SendTestMailToOrganizer(
    const QString& accessToken, const SendTestMailToOrganizerBody& email, const QString& trialId)
{
    return ApiCall(POST, "/trials/communication/templates/{}", trialId)
        .token(accessToken)
        .body(email)
        .log(LogLines::usual("_SendTestMailToOrganizer"))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::SendMailToAdmin(const QString& accessToken,
                                                                     const SendMailToAdminBody& email)
{
    return ApiCall(POST, "/users/communication/admin")
        .token(accessToken)
        .body(email)
        .log(LogLines::usual("_SendMailToAdmin"))
        .send();
}

// For writers who are not signed in: no token is attached, the path differs from the one
// SendMailToAdmin uses, and no log lines are set.
Promise<VelkEmptyResponse>
VelkTrialCreateAPIClient::SendMailToAdminUnregistered(const SendMailToAdminBody& email)
{
    return ApiCall(POST, "/communication/admin").body(email).send();
}

Promise<CreateTrophyResponse> VelkTrialCreateAPIClient::CreateTrophy(const QString& accessToken,
                                                                     const CreateTrophyBody& createTrophyBody)
{
    return ApiCall(POST, "/users/me/trophies")
        .token(accessToken)
        .body(createTrophyBody)
        .log(LogLines::usual("_CreateTrophy"))
        .send();
}

Promise<VelkStickersResponse2> VelkTrialCreateAPIClient::GetStickers(const QString& accessToken,
                                                                     bool standard, int page, int count)
{
    // apiPath only formats text here; the result is a log line, not an address.
    const LogLines lines = LogLines::usual("VelkTrialCreateAPIClient _GetStickers")
                               .sending({apiPath("_GetStickers standard:{}", standard)})
                               .ok({origin("_GetStickers") + " / json={reply}"});
    // Both patterns take the page first and the count second, so the arguments below suit either:
    // the first 20 standard stickers are /stickers?Page=0&Count=20.
    const QString pattern = standard ? "/stickers?Page={}&Count={}" : "/users/me/stickers?Page={}&Count={}";
    return ApiCall(GET, pattern, page, count).token(accessToken).log(lines).send();
}

Promise<VelkEmptyResponse> VelkTrialCreateAPIClient::DeleteSticker(const QString& accessToken,
                                                                   const QString& stickerId)
{
    return ApiCall(DELETE, "/users/me/stickers/{}", stickerId)
        .token(accessToken)
        .log(changeLog("_DeleteSticker", {"stickerId=" + stickerId}))
        .send();
}

Promise<VelkItemResponse> VelkTrialCreateAPIClient::GetItems(const QString& accessToken,
                                                             const QString& promoCode)
{
    // An empty code must not reach the second form, which would then end in a bare slash: SPRING
    // gives /items/SPRING, no code gives /items.
    return ApiCall(GET, promoCode.isEmpty() ? "/items" : apiPath("/items/{}", promoCode))
        .token(accessToken)
        .log(saveLog("_GetItems")
                 .sending({origin("_GetItems") + " / promoCode=" + promoCode})
                 .ok({origin("_GetItems") + " / json={reply}"}))
        .send();
}

Promise<VelkOrderResponse> VelkTrialCreateAPIClient::OrderPublicTrial(const QString& accessToken,
                                                                      const VelkOrderBody& order)
{
    return ApiCall(POST, "/users/me/order")
        .token(accessToken)
        .body(order)
        .log(LogLines::usual("_OrderPublicTrial"))
        .send();
}

} // namespace velk
