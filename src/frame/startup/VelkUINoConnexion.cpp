#include "frame/startup/VelkUINoConnexion.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/http/Message.h"

namespace velk {

const SceneRegistration<VelkUINoConnexion> scene(VelkParameters::NO_CONNEXION,
                                                 "frame/startup/NoConnexion.qml");

namespace {

/// What a user can read of the message of a failure that got no answer.
QString lostConnectionReason(const QString& message)
{
    // The message is the transport's, for the log: the user reads what it means.
    if (message.startsWith(http::NoConnectionError))
        return translate("NoConnectionNoServer");
    if (message.startsWith(http::UnknownHostError))
        return translate("NoConnectionNoAddress");
    return translate("NoConnectionNoAnswer");
}

} // namespace

void VelkUINoConnexion::start()
{
    ErrorMessage.compose(
        [message = VelkErrorHandler::Instance().ErrorMessage] { return lostConnectionReason(message); });
}

void VelkUINoConnexion::ButtonRetry()
{
    // Asked for first, so that a retry which fails at once opens the overlay anew.
    unloadScene();
    auto& handler = VelkErrorHandler::Instance();
    handler.RetryScene(handler.SceneName);
}

} // namespace velk
