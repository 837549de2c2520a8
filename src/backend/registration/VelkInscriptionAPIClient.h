#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/registration/RegistrationRecords.h"
#include "backend/signin/SignInRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Sign-up and pre-registration. Without an answer, both fail with a plain Error.
class VelkInscriptionAPIClient : public SingletonClass<VelkInscriptionAPIClient> {
public:
    Promise<VelkConnectionResponse> Register(const QString& firstName, const QString& lastName,
                                             const QString& email, const QString& phoneNumber,
                                             const QString& password, const QString& resultCode);
    /// Fails with a Refusal when the back end declines or names nobody.
    Promise<VelkInscriptionResponse> PreRegister(const QString& accessToken, const VelkPreRegisterBody& prb);
    Promise<VelkPreUsersResponse>
    SearchPreUser(const QString& accessToken, const PreUserSearchBody& preUserSearch, const QString& trialId);
};

} // namespace velk
