/*
 * Serves the buttons of two scenes that share one class: a button loads another scene, switches
 * the menu on or off, or hands a web address to the browser.
 */
#include "account/about/VelkUIAPropos.h"

#include "frame/core/VelkParameters.h"
#include "platform/device/Browser.h"
#include "platform/service/Service.h"

namespace velk {
namespace {

constexpr auto aboutScene = "Apropos";
constexpr auto privacyScene = "AProposRGPD";

const SceneRegistration<VelkUIAPropos> about(aboutScene, "account/about/Apropos.qml");
const SceneRegistration<VelkUIAPropos> privacy(privacyScene, "account/about/AProposRGPD.qml");

} // namespace

void VelkUIAPropos::ClickMenu()
{
    if (scenes().isLoaded(VelkParameters::MENU))
        scenes().unload(VelkParameters::MENU);
    else
        scenes().add(VelkParameters::MENU);
}

void VelkUIAPropos::gotoVelkcupSite()
{
    service<Browser>().open(VelkParameters::instance()->webUrl);
}

void VelkUIAPropos::gotoVelkcupTerms()
{
    // Resolving the absolute path "/terms" keeps the scheme and host of webUrl and replaces its
    // whole path, so a base path of /fr/home becomes /terms.
    service<Browser>().open(QUrl(VelkParameters::instance()->webUrl).resolved(QUrl("/terms")).toString());
}

void VelkUIAPropos::gotoRGPD()
{
    scenes().load(privacyScene);
}

void VelkUIAPropos::gotoOrganizerSpace()
{
    scenes().load(VelkParameters::TRIAL_CREATE_ACCUEIL);
}

void VelkUIAPropos::gotoAbout()
{
    scenes().load(aboutScene);
}

} // namespace velk
