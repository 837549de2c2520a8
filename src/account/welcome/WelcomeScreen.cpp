/*
 * Greets the user by first name and leads on to the scene in FirstScenePreference. Two of the
 * three variants extend start with texts of their own and have to call WelcomeScreen::start, which
 * sets the greeting; the third adds nothing to the base class but its own QML.
 */
#include "account/welcome/WelcomeScreen.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"

namespace velk {

void WelcomeScreen::start()
{
    // A function is passed, so the name is read each time the text is composed.
    txtBonjour.compose([] { return translate("WelcomeHello", VelkUser::Instance().prenom); });
}

void WelcomeScreen::entrezButton()
{
    scenes().load(VelkParameters::instance()->FirstScenePreference);
}

namespace {

/// After a participant's code: names the organiser who offers the trophy.
class VELKUIAccueil : public WelcomeScreen {
    void start() override
    {
        WelcomeScreen::start();
        const QString& organiser = VelkUser::Instance().preinscriptionOrganizerName;
        txtSponsor.setText(organiser);
        // Only the flag is captured, so the choice is fixed here: a name of 0 or 1 characters
        // gives an empty text, one of 2 or more gives WelcomeOffers.
        estRavi.compose(
            [offered = organiser.size() >= 2] { return offered ? translate("WelcomeOffers") : ""; });
    }

    ui::Label txtSponsor{this, "txtSponsor"};
    ui::Label estRavi{this, "estRavi"};
};

/// After a registration by an event's code: names the event.
class VelkUIAccueil2 : public WelcomeScreen {
    void start() override
    {
        WelcomeScreen::start();
        const auto& preferences = service<Preferences>();
        EventName.setText(preferences.text(VelkParameters::TrialEventName));
        // Anything but the text false, an empty one included, counts as newly registered.
        txtIntro.compose(translation(
            preferences.text(VelkParameters::NewUser) == "false" ? "WelcomeBack" : "WelcomeRegistered"));
    }

    ui::Label EventName{this, "EventName"};
    ui::Label txtIntro{this, "txtIntro"};
};

class VelkUIAccueilGorv : public WelcomeScreen {};

const SceneRegistration<VELKUIAccueil> participant(VelkParameters::ACCUEIL, "account/welcome/Accueil.qml");
const SceneRegistration<VelkUIAccueil2> registered("Accueil2", "account/welcome/Accueil2.qml");
const SceneRegistration<VelkUIAccueilGorv> gorvane("AccueilGorv", "account/welcome/AccueilGorv.qml");

} // namespace
} // namespace velk
