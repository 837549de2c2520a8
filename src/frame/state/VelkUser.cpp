#include "frame/state/VelkUser.h"

#include "frame/state/VelkConnectionManager.h"

namespace velk {

void VelkUser::GetUserInfoSequence(const QString&)
{
    LoggedIn = true;
    accessToken();
}

void VelkUser::resetUser()
{
    LoggedIn = false;
    VelkConnectionManager::Instance().forgetTokens();
    ErrorOccured = false;
}

} // namespace velk
