/*
 * Declares the asynchronous account operations behind one shared instance; each call hands back a
 * Promise of its result. Most calls take the caller's access token first. The email check and the
 * two "forgotten" calls take none, so a caller that has no token can still make them.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/participants/ParticipantRecords.h"
#include "backend/users/UserRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// The operations on accounts.
class VelkUserApiClient : public SingletonClass<VelkUserApiClient> {
public:
    Promise<VelkUserInfoResponse> GetUserData(const QString& accessToken);
    // All nine parameters are strings, so two swapped arguments still compile; callers must keep
    // exactly to this order.
    Promise<VelkUserInfoResponse> PutUserData(const QString& accessToken, const QString& firstName,
                                              const QString& lastName, const QString& phoneNumber,
                                              const QString& adressNumber, const QString& adressStreet,
                                              const QString& adressZipCode, const QString& adressCity,
                                              const QString& adressCountry);
    /// Edits somebody else's account, at a registration desk.
    Promise<BareReply<VelkTrialUsersByNumberData>>
    UpdateUserData(const QString& accessToken, const QString& id, const UpdateUserBody& userInfos);
    Promise<VelkEmptyResponse> PostUserEmailChange(const QString& accessToken, const QString& email);
    Promise<VelkEmailResponse> GetEmailExist(const QString& email);
    Promise<VelkEmptyResponse> PostUserEmailChangeResend(const QString& accessToken);
    // The current password comes before the new one. Both are plain strings, so the compiler does
    // not notice a swap.
    Promise<VelkEmptyResponse> PatchUpdatePassword(const QString& accessToken, const QString& password,
                                                   const QString& newPassword);
    // The account is named by `email` alone, without a token. The two flags are separate
    // arguments, so their order matters as well.
    Promise<VelkEmptyResponse> PostPasswordForgotten(const QString& email, bool sendByMail, bool sendBySms,
                                                     const QString& phoneNumber);
    Promise<VelkEmptyResponse> PostCodeForgotten(const QString& email, bool sendByMail, bool sendBySms,
                                                 const QString& phoneNumber);
    // Resolves to bare bytes, not to a reply record, so there is no success flag or error code to
    // look at.
    Promise<QByteArray> GetUserPicture(const QString& accessToken);
    /// `photo` is a JPEG.
    Promise<VelkEmptyResponse> PostUserPicture(const QString& accessToken, const QByteArray& photo);
    Promise<VelkParameterResponse> GetParameterValue(const QString& accessToken, const QString& key);
    /// Refused when no account has this address.
    Promise<GetUserByEmailResponse> GetUserByEmail(const QString& accessToken, const QString& email);
};

} // namespace velk
