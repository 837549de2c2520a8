#include "journeys/wizard/PeopleJourney.h"

namespace velk::test {
namespace {

struct Recap : PeopleJourney {
    /// A read that the recap makes, and where it says that the read failed.
    struct Read {
        QString path;
        QString opener; ///< What opens the recap.
        QString line;
        QString picture; ///< Named this and the fault.
        QString under;   ///< The scene that the recap closes back to.
    };
    /// Opens the recap once for each of the faults of `read`, each time with its line saying the text given.
    void expectUnread(const Read& read, std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        for (const auto& [mode, text] : texts) {
            SCOPED_TRACE(mode);
            server.fault("GET", read.path, mode, Standin::always);
            tap(read.opener);
            expectText(read.line, text);
            picture(read.picture + mode);
            server.clearFaults();
            tap("Back");
            expectScenes({read.under});
        }
    }
};

TEST_F(Recap, MendingAnItemCountsOneFewerAndSavesToTheRightRecord)
{
    edit(demo::twoRaceDraft);
    wizard().currentTrial->sponsor = {};
    // Organisers that could not be read are not called none.
    expectUnread({.path = "/trials/usertrials",
                  .opener = "PanelConsultation",
                  .line = "PanelOrganizers/Text",
                  .picture = "recap-organisers-not-read-",
                  .under = "TrialCreate"},
                 {{"refuse", "Les organisateurs n'ont pas pu être lus."},
                  {"500", "Les organisateurs n'ont pas pu être lus."},
                  {"drop", "Les organisateurs n'ont pas pu être lus : pas de connexion."}});
    tap("PanelConsultation");
    expectText("2/Titre", "3/ ÉPREUVE : Distance olympique");
    expectText("Sponsor/Titre", "4/ SPONSOR");
    expectText("PanelErrors", "2 champs obligatoires ne sont pas renseignés");
    picture("recap");
    const int warnings = wizard().RecapWarningsCount;

    tap("2/PanelInvitesCount");
    expectText("ChildrenDropdown", "Distance olympique");
    tap("Panel2Choix/Close");
    saveTo("TrialCreateRecap");
    expectShown("PanelErrors");
    expectShown("2/PanelNoTrophy/Obligatoire");
    drag({200, 600}, {200, 80});
    picture("recap-trial");
    tap("PanelSponsorName");
    type("sponsorName", "Maison Ravel");
    saveTo("TrialCreateRecap");
    expectText("PanelSponsorName/Text", "Maison Ravel");
    expectTextContains("PanelWarnings", QString::number(warnings - 1) + " champs");
}

TEST_F(Recap, APrivateEventNeedsAKnownSenderAndPreviewsItsMedals)
{
    editPrivateEvent();
    wizard().currentTrial->control_email = "nobody@example.org";
    open("TrialCreatePrivateEvent");
    // Only the back end's answer calls the address unknown.
    expectUnread({.path = "/users/search",
                  .opener = "PanelRecap",
                  .line = "PanelSenderEmail/Text",
                  .picture = "recap-sender-not-checked-",
                  .under = "TrialCreatePrivateEvent"},
                 {{"500", "L'adresse d'envoi n'a pas pu être vérifiée."},
                  {"drop", "L'adresse d'envoi n'a pas pu être vérifiée : pas de connexion."}});
    tap("PanelRecap");
    expectText("PanelErrors", "1 champ obligatoire n'est pas renseigné");
    expectText("PanelSenderEmail/Text", "Adresse mail inconnue");
    expectText("PanelInvitesCount/Text", "Vous avez renseigné 3 invités");
    expectHidden("PanelIncompleteTrophy");
    const QString medal = stored(QString("/trials/trophies/") + demo::privateEvent.id)[3]["id"].toString();
    expectShown(medal);
    idle();
    drag({200, 600}, {200, 80});
    drag({200, 600}, {200, 80});
    picture("recap-private");
    tap(medal);
    tap("PanelPreviewReturn");
    tap("Back");
    expectScenes({"TrialCreatePrivateEvent"});
}

// A look-up that held itself once kept its reply and the recap's read alive past the app's end; the address
// checks report it.
TEST_F(Recap, LeavingWhileTheSenderIsLookedUpHoldsNothingBack)
{
    editPrivateEvent();
    wizard().currentTrial->control_email = "nobody@example.org";
    open("TrialCreatePrivateEvent");
    server.fault("GET", "/users/search/", "drop");
    tap("PanelRecap");
    waitUntil("the look-up", [&] { return !server.requests("GET", "/users/search/").isEmpty(); });
}

} // namespace
} // namespace velk::test
