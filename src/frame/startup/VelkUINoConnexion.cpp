#include "frame/startup/VelkUINoConnexion.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {

const SceneRegistration<VelkUINoConnexion> scene(VelkParameters::NO_CONNEXION,
                                                 "frame/startup/NoConnexion.qml");

void VelkUINoConnexion::start()
{
    ErrorMessage.setText(VelkErrorHandler::Instance().ErrorMessage);
}

void VelkUINoConnexion::ButtonRetry()
{
    // Asked for first, so that a retry which fails at once opens the overlay anew.
    unloadScene();
    auto& handler = VelkErrorHandler::Instance();
    handler.RetryScene(handler.SceneName);
}

} // namespace velk
