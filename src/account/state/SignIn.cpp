/*
 * Turns an accepted connection reply into a signed-in user: the tokens are stored first, and the
 * user's data is fetched only when that worked.
 */
#include "account/state/SignIn.h"

#include "backend/call/Refusal.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"

namespace velk {

void signInWith(const VelkConnectionData& tokens, const QString& sceneToOpen)
{
    if (VelkConnectionManager::Instance().StoreTokens(tokens))
        VelkUser::Instance().GetUserInfoSequence(sceneToOpen);
}

Promise<VelkConnectionResponse> signInAfter(const Promise<VelkConnectionResponse>& request,
                                            const QString& sceneToOpen)
{
    // Passed to accepted as a further condition: the reply has to carry an access token.
    const auto hasToken = [](const VelkConnectionResponse& reply) {
        return !reply.data.access_token.isEmpty();
    };
    return accepted(request, hasToken)
        .then(VelkUser::Instance().session(),
              [sceneToOpen](const VelkConnectionResponse& reply) { signInWith(reply.data, sceneToOpen); });
}

} // namespace velk
