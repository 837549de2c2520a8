/*
 * Runs the main menu: opens the other scenes, marks the item of the current one, and handles the
 * typed code. Some of the Goto methods set shared state first, ahead of the load that brings up
 * the scene. A participant's code signs in; other text is looked up as an event's code, which
 * leads through the registration form to the confirmation popup. The profile picture and name are
 * refreshed when the user state reports a change.
 */
#include "frame/menu/VelkUIMenu.h"

#include "account/state/Codes.h"
#include "account/state/RegistrationForm.h"
#include "account/state/SignIn.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/bundle/Bundles.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIMenu> scene(VelkParameters::MENU, "frame/menu/MainMenu.qml");

constexpr auto codePopupName = "BlocCodeEvent";

// The first part found in the name wins, and no match selects nothing. The test is case-sensitive,
// so "Apropos" does not contain "Propos" and needs its own entry. The code popup is no scene but
// goes through the same table.
QString itemOfScene(const QString& sceneName)
{
    static const std::pair<const char*, const char*> items[]{
        {"TrophyList", "MenuTrophies"}, {"Carrousel", "MenuTrophies"}, {"Categories", "MenuCategories"},
        {"Profil", "MenuProfile"},      {"Propos", "MenuAbout"},       {"Apropos", "MenuAbout"},
        {"TrialList", "MenuTrials"},    {codePopupName, "MenuCode"},   {"MedalRecover", "MenuRecover"}};
    // The trial list also serves the user's own events, and then lights no item.
    if (sceneName.contains("TrialList") && VelkTrialCreateManager::Instance().FromDisplayOwnEvents)
        return {};
    for (const auto& [part, item] : items) {
        if (sceneName.contains(part))
            return item;
    }
    return {};
}

} // namespace

void VelkUIMenu::start()
{
    VelkUser& user = VelkUser::Instance();
    user.IsMenuActive = true;
    PanelMenuInscription.setShown(VelkParameters::DeskMenu);
    PanelMenuCheckInscription.setShown(VelkParameters::DeskMenu);
    _SelectMenuItem(scenes().active());
    // The profile can arrive after the menu opens, so it is shown once now and again on each
    // change.
    showProfile();
    connect(&user, &VelkUser::profileChanged, this, &VelkUIMenu::showProfile);
    connect(&user, &VelkUser::signInFailed, this, [this] { m_codePrompt.showIncorrect(); });
}

void VelkUIMenu::stop()
{
    VelkUser::Instance().IsMenuActive = false;
}

void VelkUIMenu::showProfile()
{
    const VelkUser& user = VelkUser::Instance();
    // Picture and name each wait for their own flag; until then the scene keeps what it shows.
    if (user.spriteProfilLoaded)
        ProfilImage.setImage(user.spriteProfil);
    if (user.Userloaded)
        PrenomNom.setText(user.prenom + " " + user.nom);
}

void VelkUIMenu::_SelectMenuItem(const QString& sceneName)
{
    m_selectedItem = itemOfScene(sceneName);
    Q_EMIT selectionChanged();
}

void VelkUIMenu::_ToggleCodeHighlight(bool highlight)
{
    _SelectMenuItem(highlight ? codePopupName : scenes().active());
}

void VelkUIMenu::GotoCollectionScene()
{
    log::info("VelkUIMenu GotoCollectionScene");
    VelkUser::Instance().DesactiveAll3DTrophys();
    // The stored preference is itself the name of the scene to load.
    scenes().load(service<Preferences>().text(VelkParameters::TrophyCollectionMode));
}

void VelkUIMenu::GotoCategoriesScene()
{
    log::info("VelkUIMenu GotoCategoriesScene");
    scenes().load("Categories");
}

void VelkUIMenu::GotoProfilScene()
{
    log::info("VelkUIMenu GotoProfilScene");
    scenes().load(VelkParameters::PROFILE);
}

void VelkUIMenu::GotoTrialsScene()
{
    log::info("VelkUIMenu GotoTrialListScene");
    VelkUser::Instance().DesactiveAll3DTrophys();
    auto& wizard = VelkTrialCreateManager::Instance();
    // The wizard's flags outlast a scene, so one left by an earlier visit would carry over;
    // FromDisplayOwnEvents would also leave the menu without a marked item here.
    wizard.FromCreatePublicTrial = false;
    wizard.FromDisplayOwnEvents = false;
    scenes().load(VelkParameters::TRIAL_LIST);
}

void VelkUIMenu::GotoTrialCreateAccueilScene()
{
    log::info("VelkUIMenu GotoTrialCreateAccueilScene");
    scenes().load(VelkParameters::TRIAL_CREATE_ACCUEIL);
}

void VelkUIMenu::GotoCatalogueScene()
{
    log::info("VelkUIMenu GotoCatalogueScene");
    auto& trials = VelkTrialsManager::Instance();
    // GoToOfferTrophyScene loads the same catalogue scene, so the state set here, before the load,
    // is what sets this visit apart. Dropping CurrentTrial keeps an earlier trial out of it.
    trials.CatalogueCalledFromMenu = true;
    trials.CatalogueActionOnClickTrophy = 1;
    trials.CurrentTrial.reset();
    trials.OnlyShowFreeTrophies = false;
    VelkUser::Instance().DesactiveAll3DTrophys();
    scenes().load(VelkParameters::TRIAL_CATALOG);
}

void VelkUIMenu::GoToOfferTrophyScene()
{
    VelkUser::Instance().OfferingTrophy = true;
    scenes().load(VelkParameters::TRIAL_CATALOG);
}

void VelkUIMenu::GoToTrophyRecoverScene()
{
    scenes().load(VelkParameters::MEDAL_RECOVER);
}

void VelkUIMenu::GotoInscriptionScene()
{
    log::info("VelkUIMenu GotoInscriptionScene");
    scenes().load("GorvaneInscription");
}

void VelkUIMenu::GotoCheckInscriptionScene()
{
    log::info("VelkUIMenu GotoCheckInscriptionScene");
    scenes().load("GorvaneCheckInscription");
}

void VelkUIMenu::GotoAproposScene()
{
    log::info("VelkUIMenu GotoAproposScene");
    scenes().load("Apropos");
}

void VelkUIMenu::GotoSettingsScene()
{
    // Added over the current scene, not loaded in its place; confirming a language there unloads
    // this menu.
    scenes().add(VelkParameters::LANGUAGE_SELECT);
}

void VelkUIMenu::GotoIdentificationScene()
{
    VelkUser::Instance().resetUser();
    scenes().load(VelkParameters::DEMARRAGE);
}

void VelkUIMenu::clickAPropos()
{
    log::info("VelkUIMenu A propos / cptClick=" + QString::number(++cptClicks));
    // Only the click that brings the counter to 7 goes on: the sixth returns here, and so does the
    // eighth.
    if (cptClicks != 7)
        return;
    if (ViderCache())
        log::info("VelkUIMenu A propos / ClearCache Done");
    AproposTxt.setText("ClearCache Done");
}

bool VelkUIMenu::ViderCache()
{
    log::info("VelkUIMenu ClearCache");
    return service<bundle::Bundles>().clear();
}

void VelkUIMenu::OnClickCode()
{
    _ToggleCodeHighlight(true);
    m_codePrompt.show();
}

void VelkUIMenu::HideBlocCodeEvent()
{
    m_codePrompt.hide();
    _ToggleCodeHighlight(false);
}

void VelkUIMenu::RegisterWithCode()
{
    // Guards the sign-in branch, as LoginWithCode does not test for a request under way; findEvent
    // tests again itself.
    if (m_codePrompt.busy())
        return;
    if (const auto code = ParticipantCode::read(m_codePrompt.code()))
        LoginWithCode(code->phone, code->codeA);
    else
        m_codePrompt.findEvent([this](const VelkTrialsData& trial) { formatSceneRegistration(trial); });
}

void VelkUIMenu::LoginWithCode(const QString& phone, const QString& codeA)
{
    // Reset before the request starts, so that it cannot wipe what the reply brings.
    VelkUser::Instance().resetUser();
    m_codePrompt.showBusy();
    signInAfter(VelkConnectionAPIClient::Instance().LoginWithCode(phone, codeA), VelkParameters::ACCUEIL)
        .then(this, {}, [this](const Failure& error) {
            // A refused sign-in is a wrong code; one that got no answer checked nothing.
            m_codePrompt.showIncorrect(failureCause(error) == "lost" ? "lost" : "");
        });
}

void VelkUIMenu::formatSceneRegistration(const VelkTrialsData& trial)
{
    const auto done = [this](const RegistrationOutcome& outcome) { registrationMeCallBack(outcome); };
    openRegistrationForm(this, registrationFor(trial, RegistrationMode::MeRegistration, done));
}

void VelkUIMenu::registrationMeCallBack(const RegistrationOutcome& outcome)
{
    // findEvent closed the popup without HideBlocCodeEvent, so the code item is still marked until
    // now.
    _ToggleCodeHighlight(false);
    if (outcome.success)
        m_registrationDone.show(outcome.participant.bib_number);
    closeFormOrShowResult(outcome);
}

void VelkUIMenu::HideSuccessfulRegistrationPopup()
{
    m_registrationDone.hide();
    // Closing the confirmation closes the menu's own scene too.
    unloadScene();
}

} // namespace velk
