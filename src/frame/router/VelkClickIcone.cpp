/*
 * Turns a tap on a header icon into an action, by looking its object name up in one table of
 * routes. Each route holds a closure built by small helpers: some call a controller found by its
 * name, some load, add or unload scenes, and some choose between going back and the menu. State
 * such as the private flow is read when the tap comes, not when the table is built.
 */
#include "frame/router/VelkClickIcone.h"

#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "frame/router/RouterTargets.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

using Names = VelkParameters;
using Action = std::function<void()>;

constexpr auto viewerName = "VelkUITrophyManager";
constexpr auto listName = "VelkUITrophyListManager";

// One row of the table: a tap on any of the names runs the action.
struct Route {
    QStringList names;
    Action action;
};

/// Calls an operation of the controller named `manager`, when there is one.
template <class Target>
Action call(const char* manager, void (Target::*operation)())
{
    // The controller is looked up at each tap, so a route can outlive the screens it serves, and a
    // tap without the controller does nothing. The closure keeps the pointer `manager`, not a copy
    // of its text, which must therefore last as long as the table.
    return [=] {
        if (auto* target = scenes().find<Target>(manager))
            (target->*operation)();
    };
}

Action logged(const QString& event, Action action)
{
    return [=] {
        log::info("VelkClickIcone -Pointer " + event);
        action();
    };
}

// Drops the tap, without keeping it for later, when there is no viewer or its trophy is still
// loading. As it wraps `logged`, a dropped tap writes no line for the action either.
Action onceTrophyIsLoaded(Action action)
{
    return [action] {
        if (const auto* viewer = scenes().find<TrophyViewerScreen>(viewerName);
            viewer && !viewer->isLoading())
            action();
    };
}

void toggleMenu()
{
    if (scenes().isLoaded(Names::MENU))
        scenes().unload(Names::MENU);
    else
        scenes().add(Names::MENU);
}

Action backOrMenu(const char* manager, bool (*leadsBack)())
{
    // With no controller of that name the back branch does nothing; it does not open the menu
    // instead.
    return [=] { leadsBack() ? call(manager, &BackTarget::goBack)() : toggleMenu(); };
}

bool inPrivateFlow()
{
    return VelkTrialCreateManager::Instance().FromCreatePrivateTrial;
}

/// The three icons of an organiser's screen: they lead back in the private flow, and to the menu otherwise.
Route organiserIcons(const QString& screen, const char* manager, bool (*leadsBack)() = inPrivateFlow)
{
    // For "Catalogue" the names are PanelMenuCatalogue, ImageMenuCatalogue and ImageBackCatalogue,
    // so the objects in QML must keep to this pattern.
    return {{"PanelMenu" + screen, "ImageMenu" + screen, "ImageBack" + screen},
            backOrMenu(manager, leadsBack)};
}

// Serves both directions: the carousel icons pass CARROUSEL with TutoCar, the list icon
// TROPHY_LIST with TutoList.
Action switchView(const char* scene, const char* tutorial)
{
    return [=] {
        VelkUser::Instance().DesactiveAll3DTrophys();
        VelkUITuto::TutoDone(tutorial);
        scenes().load(scene);
    };
}

void leaveViewer()
{
    VelkUser::Instance().DesactiveAll3DTrophys();
    VelkUser::Instance().destroy3DObjects();
    // The stored value of this preference is itself the name of the scene to load.
    scenes().load(service<Preferences>().text(Names::TrophyCollectionMode));
}

void leaveHologram()
{
    // Without this check a tap with no hologram loaded would still make the viewer restore itself.
    if (!scenes().isLoaded(Names::HOLOGRAM))
        return;
    call(viewerName, &TrophyViewerScreen::restoreAfterHologram)();
    scenes().unload(Names::HOLOGRAM);
}

void leavePreview()
{
    const QString previous = service<Preferences>().text(Names::PREVIOUS_SCENE, Names::TRIAL_USER_MEDALS);
    if (previous == Names::TRIAL_CREATE_OFFER) {
        // The offer goes on top of the creation home, so the home is loaded first and the offer
        // added after it; any other previous scene is loaded by itself.
        scenes().load(Names::TRIAL_CREATE_ACCUEIL);
        scenes().add(previous);
    } else {
        scenes().load(previous);
    }
}

QList<Route> collectionRoutes()
{
    // The viewer and the preview are both examined through their ExaminableScreen base, and only
    // the controller's name tells them apart. PanelGlobalMenu just closes the menu, while the
    // three menu icons toggle it.
    return {
        {{"Icone Examiner"},
         logged("Click / Icone Examiner", call(viewerName, &ExaminableScreen::setModeExaminer))},
        {{"Icone Documents"},
         logged("Click / Icone Documents", call(viewerName, &TrophyViewerScreen::showDocuments))},
        {{"ExaminerIconPreview"},
         logged("Click / Icone Examiner",
                call("VelkUITrophyPreviewManager", &ExaminableScreen::setModeExaminer))},
        {{"Icone Hologramme"},
         onceTrophyIsLoaded(
             logged("Click / Icone Hologramme", call(viewerName, &TrophyViewerScreen::showHolo)))},
        {{"Icone Partager"},
         onceTrophyIsLoaded(
             logged("Click / Icone Partager", [] { scenes().add(Names::FACEBOOK_PUBLICATION); }))},
        {{"ImageCarrousel", "PanelHautDroitCaroussel"},
         logged("Up / Image Carrousel", switchView(Names::CARROUSEL, "TutoCar"))},
        {{"PanelHautdroitListTrophy"},
         logged("Up / Image Collection", switchView(Names::TROPHY_LIST, "TutoList"))},
        {{"PanelHautDroitPoubelle"}, call(listName, &DeleteModeScreen::onClickDustbin)},
        {{"PanelHautDroitPoubelleCroix"}, call(listName, &DeleteModeScreen::onClickCross)},
        {{"ImageTrophyHologram", "PanelHautdroitTrophyHologram"},
         logged("Up / Image Hologram", [] { scenes().add(Names::HOLOGRAM); })},
        {{"ImageRetourHologram", "PanelRetourHologram", "HologramExaminerRond"},
         logged("Up / Image Retour", leaveHologram)},
        {{"ImageRetour", "PanelRetour"}, logged("Up / Image Retour", leaveViewer)},
        {{"ImagePreviewReturn", "PanelPreviewReturn"}, logged("Up / Image Retour", leavePreview)},
        {{"ImageMenu", "ImageMenuIPhone10", "PanelHautGaucheMenu"}, toggleMenu},
        {{"PanelGlobalMenu"}, [] { scenes().unload(Names::MENU); }},
    };
}

QList<Route> organiserRoutes()
{
    // The trial list leads back when DisplayOwnTrials is set, whatever the private flow says, and
    // the catalogue when either the private flow or OfferingTrophy holds. The names on the address
    // screen do not follow the pattern of organiserIcons, so its row is spelled out.
    return {
        {{"PanelReturnCreatePrivateEvent", "ImageReturnCreatePrivateEvent"},
         call(Names::CREATE_PRIVATE_EVENT_MANAGER, &BackTarget::goBack)},
        {{"PanelReturnPrivateOrganiser", "ImageReturnPrivateOrganiser", "PanelReturnPrivateInviter",
          "ImageReturnPrivateInviter", "PanelReturnPrivateRemise", "ImageReturnPrivateRemise"},
         [] { scenes().load(Names::TRIAL_CREATE_PRIVATE); }},
        {{"PanelMenuTrialCreateAdresse", "ImageMenuPublic", "ImageMenuPrive"},
         backOrMenu(Names::CREATE_TRIAL_ADDRESS_MANAGER, inPrivateFlow)},
        organiserIcons("TrialList", Names::TRIAL_LIST_MANAGER,
                       [] { return VelkTrialCreateManager::Instance().DisplayOwnTrials; }),
        organiserIcons("Catalogue", Names::TRIAL_CATALOG_MANAGER,
                       [] { return inPrivateFlow() || VelkUser::Instance().OfferingTrophy; }),
        organiserIcons("TrialCreateEquipe", Names::CREATE_TRIAL_TEAM_MANAGER),
        organiserIcons("TrialCreateEquipeInfos", Names::CREATE_TRIAL_TEAM_INFOS_MANAGER),
        organiserIcons("TrialCreateInvites", Names::CREATE_TRIAL_INVITES_MANAGER),
        organiserIcons("TrialCreateCommunication", Names::CREATE_TRIAL_COMMUNICATION_MANAGER),
        organiserIcons("TrialCreateCreationMedals", Names::CREATE_TRIAL_MEDAL_CREATION_MANAGER),
        organiserIcons("TrialCreateAttributionMedals", Names::CREATE_TRIAL_MEDAL_ATTRIBUTION_MANAGER),
        organiserIcons("ServicePlus", Names::SERVICE_PLUS_MANAGER),
        organiserIcons("Participants", Names::TRIAL_PARTICIPANTS_MANAGER),
        organiserIcons("TrialResults", Names::TRIAL_RESULTS_MANAGER),
    };
}

} // namespace

void VelkClickIcone::OnPointerClick(const QString& name)
{
    log::info("VelkClickIcone -Pointer Click, name:" + name);
    // Built at the first tap and kept for the life of the program, so a row must not capture
    // anything that belongs to a screen.
    static const QList<Route> routes = collectionRoutes() + organiserRoutes();
    // The match is exact and the first row wins: ImageMenuCatalogue does not trigger the row of
    // ImageMenu, and a name repeated further down would not be reached. A name without a row is
    // logged and otherwise ignored.
    const auto route =
        std::ranges::find_if(routes, [&](const Route& row) { return row.names.contains(name); });
    if (route != routes.end())
        route->action();
}

} // namespace velk
