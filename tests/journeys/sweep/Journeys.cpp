/*
 * Walks the app's main paths by taps and typing, each as a script that starts from a launch of its
 * own and waits along the way for signs that its operations succeeded. The sweep runs a script
 * once clean, then again with one operation failing, and compares the two by action number, so a
 * script must take the same steps in the same order each time. Event rows are reached by a name
 * built from the event's id, and openOwnEvents is the start shared by the organiser's paths
 * through existing events.
 */
#include "journeys/collection/CollectionJourney.h"
#include "journeys/sweep/Sweep.h"

// The main paths that the sweep replays. A step that must follow an operation's success waits for what only
// that success shows, so that a fault ends the journey there.
namespace velk::test {
namespace {

// Gives a path such as PT,<id>/ButtonModifier, where the id tells apart the like-named buttons of
// two rows.
QString rowOf(const demo::Event& event, const QString& part)
{
    return QString("PT,%1/%2").arg(event.id, part);
}

} // namespace

void Sweep::openOwnEvents()
{
    launchSignedIn(demo::organiser.email);
    tap("ImageMenu");
    tap("MenuCreate");
    tap("PublicEvent");
}

void Sweep::signIn()
{
    launch();
    tap("ConnexionButton");
    // The tap on the button also ends the typing of the address.
    type("RPassword", demo::password);
    type("REmail", demo::participant.email);
    tap("ButtonNext");
    wait("TrophyList");
}

void Sweep::signUp()
{
    launch();
    tap("Inscription1Button");
    type("REmail", "zoe@example.org");
    type("RPassword", demo::password);
    tap("ButtonNext");
    type("RName", "Lin");
    type("RSurname", "Zoé");
    tap("ButtonRejoignez");
    wait("TrophyList");
}

void Sweep::collection()
{
    launchSignedIn(demo::participant.email);
    waitUntil("the collection", [] { return CollectionJourney::user().EventList.size() > 2; });
    tap(CollectionJourney::tile(CollectionJourney::result(1)));
    wait("Trophy");
    tap("PanelRetour");
    tap("PanelFiltreCategories");
    tap("CreateCategory");
    tap("Personnalisée");
    tap("Vert");
    type("Name", "Montagne");
    tap("BoutonOK");
    wait("CategoriesAddMedalExist");
    tap(CollectionJourney::tile(CollectionJourney::result(2)));
    tap("BoutonOK");
    // The filter's label takes the new category's name, which stands for both the creation and the
    // choice of medals.
    waitUntil("the filter on the new category",
              [this] { return text("TextFiltreCategories") == "Montagne ▼"; });
}

void Sweep::award()
{
    launchSignedIn(demo::winner.email);
    wait("Remise");
    tap("Continue");
    wait("Trophy");
    tap("PanelRetour");
    wait("TrophyList");
}

void Sweep::profile()
{
    launchSignedIn(demo::participant.email);
    tap("ImageMenu");
    tap("MenuProfile");
    tap("showInfosPerso");
    type("RSurname", "Cam");
    tap("CanvasInfoPerso/Confirm");
    waitUntil("the new name", [this] { return text("prenomNom") == "Cam Laurent"; });
    tap("showMdp");
    type("RPassword", demo::password);
    type("RNewPassword", "Finish2025");
    tap("CanvasMdp/Confirm");
    // The panel's closing is the sign taken for a changed password.
    expectHidden("CanvasMdp");
}

void Sweep::joinByCode()
{
    launchSignedIn(demo::newcomer.email);
    tap("ImageMenu");
    tap("MenuTrials");
    tap("tutoEvent");
    type("codeHaut", demo::openEvent.code);
    tap(rowOf(demo::openEvent, "ButtonJeParticipe"));
    choose("genderfield", 1);
    type("birthdayfield", "01021990");
    type("bibfield", "314");
    tap("ButtonConfirmer");
    tap("PanelEnregistrementReussi/Close");
    waitUntil("the registration",
              [this] { return text(rowOf(demo::openEvent, "ButtonJeParticipe")) == "Je participe déjà"; });
}

void Sweep::order()
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    open("TrialCreateAccueil");
    add("TrialCreateOffres");
    tap("Continue");
    tap("Continue");
    placeTheOrder();
    tap("panelCommandeValidee/Continue");
    expectScenes({"TrialCreate"});
}

void Sweep::wizardSave()
{
    openOwnEvents();
    tap(rowOf(demo::draftEvent, "ButtonModifier"));
    tap("PanelDesignation");
    type("eventName", "Corrida de Noël");
    tap("BoutonOK");
    expectScenes({"TrialCreate"});
    tap("PanelSponsor");
    type("sponsorName", "Maison Ravel");
    tap("BoutonOK");
    waitUntil("the sponsor", [this] { return text("txtSponsor") == "Maison Ravel"; });
}

void Sweep::results()
{
    const QString winner =
        "PU," + server.data(demo::runner.email, "GET", "/users/me")["id"].toString() + "/InputFieldScore1";
    openOwnEvents();
    tap(rowOf(demo::raceDay, "PanelResultats"));
    tap("noDemand");
    tap("Panel3Choix/Close");
    tap("FiltreDossard");
    type(winner, "0035\n0070\n003612\n");
    tap("ButtonValider");
    tap("PanelDistributionReussie/Confirm");
    tap("PanelDistributionDone/Close");
    // Cutting at the first slash turns PU,<id>/InputFieldScore1 back into the row's own name,
    // under which the sign of a distributed medal is looked for.
    expectShown(winner.section('/', 0, 0) + "/Medailledistribuee");
}

/// The tabs of two trials whose opening reads and waits: an unpaid one's results, an event's trophies.
void Sweep::trialTabs()
{
    openOwnEvents();
    tap(rowOf(demo::unpaidEvent, "PanelResultats"));
    expectShown("PanelNoPayment");
    tap("PanelMedailles");
    expectShown("TrophyCount");
    // Back to the list, so that the second event is opened from the same place.
    tap("imageRetour");
    tap(rowOf(demo::multiRaceEvent, "PanelMedailles"));
    expectShown("TrophyCount");
}

} // namespace velk::test
