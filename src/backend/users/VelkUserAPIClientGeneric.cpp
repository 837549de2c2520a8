/*
 * Puts the new locale in the path of a PUT request, sent with the client's current token.
 */
#include "backend/users/VelkUserAPIClientGeneric.h"

namespace velk {

using enum HttpMethod;

Promise<VelkServerResponseGeneric<QString>>
VelkUserAPIClientGeneric::UpdateUserLocale(const QString& newLocale)
{
    return Call<QString>(apiPath("users/me/locale/{}", newLocale), PUT, currentToken(), "UpdateUserLocale");
}

} // namespace velk
