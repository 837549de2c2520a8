/*
 * Declares the calls with which an organiser sets up an event, invites people, sends mails and
 * orders. The class adds no fields, so no result is kept between calls: an id that a later call
 * needs must be taken from an earlier reply and passed in again. CreateTrial comes first for a new
 * event, because the organiser, picture, invitation and launch calls work on a stored trial's id.
 * All methods return a Promise, and all but SendMailToAdminUnregistered take the access token
 * first.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/creation/CreationReplies.h"
#include "backend/participants/ParticipantRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// The operations through which organisers create and run their events.
class VelkTrialCreateAPIClient : public SingletonClass<VelkTrialCreateAPIClient> {
public:
    // Trials
    Promise<VelkTrialCreateResponse> CreateTrial(const QString& accessToken,
                                                 const VelkTrialCreateItem& trial);
    // trialId picks the trial to change, as VelkTrialCreateItem has no id of its own.
    Promise<VelkTrialCreateResponse> UpdateTrial(const QString& accessToken, const VelkTrialCreateItem& trial,
                                                 const QString& trialId);
    Promise<VelkEmptyResponse> DeleteTrial(const QString& accessToken, const QString& trialId);
    /// True when the event code is already taken.
    Promise<VelkCheckCodeResponse> CheckCode(const QString& accessToken, const QString& code);
    Promise<VelkTeamsResponse> CreateUpdateDeleteTrialTeams(const QString& accessToken,
                                                            const QString& trialId,
                                                            const VelkTeamsBody& teamsBody);
    // Call it first with launch false to show how many mails would go out, then with launch true
    // to carry it out.
    Promise<VelkLaunchTrialResponse> LaunchTrial(const QString& accessToken, const LaunchTrialBody& body,
                                                 const QString& trialId);

    // Organisers
    Promise<VelkUserTrialCreateResponse> CreateUserTrial(const QString& accessToken,
                                                         const VelkUserTrialCreateBody& userTrial,
                                                         const QString& trialId);
    // The reply lists VelkUserTrial records, the type CreateUserTrial also returns, and not bare
    // users; DeleteUserTrial wants the id of such a record.
    Promise<VelkUserTrialResponse> GetOrganizers(const QString& accessToken, const QString& trialId);
    Promise<VelkEmptyResponse> DeleteUserTrial(const QString& accessToken, const QString& userTrialId);
    // The results hold id, names and birthdate, which helps to tell namesakes apart; the id is
    // what VelkUserTrialCreateBody::user_id takes.
    Promise<VelkUsersResponse> SearchUser(const QString& accessToken, const UserSearchBody2& preUserSearch);

    // Result types and sponsors
    Promise<VelkTrialTypeCreateResponse> CreateTrialType(const QString& accessToken,
                                                         const VelkTrialTypeCreateBody& trial);
    // Sends a name and gets back a list, so be ready for none or several.
    Promise<VelkTrialTypeResponse> SearchTriaType(const QString& accessToken,
                                                  const TrialTypeSearchBody& trialTypeSearch);
    /// The types of private events, of public ones, or of both when not told which.
    Promise<VelkTrialTypeResponse> GetPublicTrialTypes(const QString& accessToken,
                                                       std::optional<bool> privateEvent);
    Promise<VelkSponsorResponse> CreateSponsor(const QString& accessToken,
                                               const VelkSponsorCreateBody& sponsor);
    Promise<VelkSponsorResponse>
    UpdateSponsor(const QString& accessToken, const VelkSponsorCreateBody& sponsor, const QString& sponsorId);

    // Pictures: PNG for stickers and the carrousel, else JPEG
    Promise<VelkEmptyResponse> PostEventPicture(const QString& accessToken, const QString& trialId,
                                                const QByteArray& photo);
    // Needs the id of a stored sponsor, so CreateSponsor has to have answered before a new
    // sponsor's picture can be sent.
    Promise<VelkEmptyResponse> PostSponsorPicture(const QString& accessToken, const QString& sponsorId,
                                                  const QByteArray& photo);
    // Takes no id, unlike the other picture calls, and is the one that answers with a record: the
    // sticker just made.
    Promise<VelkStickersResponse> PostStickerPicture(const QString& accessToken, const QByteArray& photo);
    Promise<VelkEmptyResponse> PostCarrouselPicture(const QString& accessToken, const QString& trophyId,
                                                    const QByteArray& photo);
    Promise<VelkEmptyResponse> PostBackGroundPicture(const QString& accessToken, const QString& trophyId,
                                                     const QByteArray& photo);

    // Invited people
    Promise<VelkTrialUsersResponse2> SavePreUsers(const QString& accessToken, const QString& trialId,
                                                  const VelkPreUsersBody& trialUserList);
    Promise<VelkPreUsersResponse> GetPreUsers(const QString& accessToken, const QString& trialId);
    // Gives the number without the list, which is enough where only a total is shown.
    Promise<VelkPreUsersCountResponse> GetPreUsersCount(const QString& accessToken, const QString& trialId);
    // The reply tells how many were deleted, so it can be compared with the number of ids sent.
    Promise<VelkDeletePreUsersResponse> DeletePreUsers(const QString& accessToken,
                                                       const VelkDeletePreUserBody& preUserList);
    Promise<VelkEmptyResponse> SendPreUserTemplateFile(const QString& accessToken, const QString& trialId,
                                                       const VelkTrialResultTemplateFileBody& sendTo);

    // Mails
    /// The state of the trial's mail set-up: 0, 1 or 2.
    Promise<VelkPreUsersCountResponse> GetCommunicationStatut(const QString& accessToken,
                                                              const QString& trialId);
    Promise<VelkCommunicationConfigResponse>
    UpdateCommunicationConfig(const QString& accessToken, const QString& trialId,
                              const VelkCommunicationConfigBody& body);
    // The address comes from the body, not from the stored mail settings, so one can be tried that
    // UpdateCommunicationConfig has not been given.
    Promise<VelkEmptyResponse> SendTestMailToOrganizer(const QString& accessToken,
                                                       const SendTestMailToOrganizerBody& email,
                                                       const QString& trialId);
    Promise<VelkEmptyResponse> SendMailToAdmin(const QString& accessToken, const SendMailToAdminBody& email);
    Promise<VelkEmptyResponse> SendMailToAdminUnregistered(const SendMailToAdminBody& email);

    // Medals and orders
    Promise<CreateTrophyResponse> CreateTrophy(const QString& accessToken,
                                               const CreateTrophyBody& createTrophyBody);
    /// A page, from 0, of the standard stickers or of the user's own.
    Promise<VelkStickersResponse2> GetStickers(const QString& accessToken, bool standard, int page,
                                               int count);
    // stickerId is looked up under the user's own stickers, so do not pass the id of a standard
    // one.
    Promise<VelkEmptyResponse> DeleteSticker(const QString& accessToken, const QString& stickerId);
    /// Everything on sale, with the promotions of `promoCode`, which may be empty.
    Promise<VelkItemResponse> GetItems(const QString& accessToken, const QString& promoCode);
    // The items chosen from GetItems go into the order as ids with quantities. A promo code has to
    // be given again in the body, as this class keeps nothing from the earlier call.
    Promise<VelkOrderResponse> OrderPublicTrial(const QString& accessToken, const VelkOrderBody& order);
};

} // namespace velk
