/*
 * Decides at launch between resuming and asking: a stored refresh token starts the sign-in
 * sequence behind the loading circle, while a missing token or a failed sign-in brings up the
 * buttons. Each button then loads its scene.
 */
#include "frame/startup/VelkUIDemarrage.h"

#include "collection/state/Gps.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIDemarrage> scene(VelkParameters::DEMARRAGE, "frame/startup/Demarrage.qml");

// Registering and signing in share the scene INSCRIPTION_1, so the flag that tells them apart is
// set before the load.
void enterThrough(const QString& sceneName, bool registering)
{
    VelkParameters::instance()->inscription = registering;
    scenes().load(sceneName);
}

} // namespace

void VelkUIDemarrage::start()
{
    // Connected before the check begins, so that a failure of the sign-in it starts is not missed
    // and the circle gives way to the buttons.
    connect(&VelkUser::Instance(), &VelkUser::signInFailed, this, &VelkUIDemarrage::showWaysIn);
    // Locating loads the location and sensor plugins, which would hold up the first frame.
    connect(
        root()->window(), &QQuickWindow::frameSwapped, this, [] { Gps::Instance(); },
        Qt::SingleShotConnection);
    IsUserKnown();
}

Routine VelkUIDemarrage::IsUserKnown()
{
    co_await seconds(0.2);
    VelkParameters& parameters = *VelkParameters::instance();
    // Known means only that a token is stored; whether it is still accepted shows in the sequence
    // below.
    const bool known = !VelkConnectionManager::Instance()._GetRefreshToken().isEmpty();
    parameters.ShowEventCodePopup = !known;
    if (!known) {
        showWaysIn();
        co_return;
    }
    loadingCircle.show();
    VelkUser::Instance().GetUserInfoSequence(parameters.FirstScenePreference);
}

void VelkUIDemarrage::showWaysIn()
{
    loadingCircle.hide();
    boutonsInscription.show();
    boutonsConnexion.show();
}

void VelkUIDemarrage::SinscrireButton()
{
    scenes().load(VelkParameters::IDENTIFICATION_2);
}

void VelkUIDemarrage::Inscription1Button()
{
    enterThrough(VelkParameters::INSCRIPTION_1, true);
}

void VelkUIDemarrage::ConnexionButton()
{
    enterThrough(VelkParameters::INSCRIPTION_1, false);
}

void VelkUIDemarrage::DemoButton()
{
    enterThrough(VelkParameters::IDENTIFICATION_DEMO, false);
}

} // namespace velk
