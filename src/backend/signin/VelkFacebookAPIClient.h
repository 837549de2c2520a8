#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/signin/SignInRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Signs in, signs up or links the account with an authorisation code from Facebook.
class VelkFacebookAPIClient : public SingletonClass<VelkFacebookAPIClient> {
public:
    Promise<VelkConnectionResponse> LoginWithFacebook(const QString& facebook_code);
    Promise<VelkEmptyResponse> PostAssociateFacebookAccount(const QString& accessToken,
                                                            const QString& facebook_code);
    Promise<VelkConnectionResponse> RegisterWithFacebook(const QString& facebook_code);
};

} // namespace velk
