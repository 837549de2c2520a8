/*
 * Drives the event wizard from the choice of an offer to a placed order, against a test server
 * whose replies can be failed or held. openOffers brings a signed-in organiser to the offers, and
 * the tests go on from there through quote, billing and order. They check both the screen and the
 * requests that reached the server, so a post that was repeated or left out shows up in the
 * counts. A fault or a hold has to be set before the tap that causes the request.
 */
#include "journeys/wizard/WizardJourney.h"
#include "platform/scene/Scenes.h"
#include "trophy/state/TrialHelper.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

constexpr auto orders = "/users/me/order";

struct Order : WizardJourney {
    void openOffers()
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap("MenuCreate");
        tap("PublicEvent");
        tap("CreateTrialButton");
        expectScenes({"TrialList_NEW", "TrialCreateOffres"});
        expectText("PanelCustom", "Médaille Customisée - 390 €");
    }
};

TEST_F(Order, ACustomOfferWithAPromotionLeadsToTheHubAndIsPostedOnce)
{
    openOffers();
    tap("PanelCustom");
    tap("PanelGravure");
    picture("offers");
    tap("Continue");
    type("nbParticipants", "0");
    tap("Continue");
    expectShown("incorrectNbre");
    type("nbParticipants", "2600");
    expectText("tarifTotal", "1050,00 €");
    type("promoCode", demo::promotionCode);
    expectText("tarifRemise", "- 169,00 €");
    picture("quote");
    tap("Continue");
    tap("Continue");
    expectShown("incorrectName");
    picture("billing");
    fillAddress();
    // Going back and forth must not empty the billing form: the city is still there on return.
    tap("Back");
    tap("Continue");
    expectText("city", "Nantes");
    tap("Continue");
    // The deposit is 30 % of the reduced total: 1050,00 - 169,00 = 881,00, and 881,00 x 0.30 =
    // 264,30.
    expectText("tarifAcompte", "264,30 €");
    tap("BoutonOK");
    expectShown("incorrectGeneralConditions");
    picture("order");
    tap("cgVente");

    // An order that was refused says so and can be sent again; a lost one has the overlay.
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("POST", orders, mode);
        tap("BoutonOK");
        if (cause == QString("lost"))
            break;
        expectCause("NotOrdered", cause);
        picture(QString("order-not-placed-") + mode);
        tap("NotOrdered/Close");
    }
    wait("NoConnexion");
    // One post for each fault of the loop, the lost one included: nothing is sent again without a
    // tap.
    EXPECT_EQ(server.requests("POST", orders).size(), 3);
    expectHidden("NotOrdered");
    scenes().unload("NoConnexion");
    server.hold("POST", orders);
    // The spot is worked out before the first tap, so the second lands there whatever covers the
    // button by then. As the reply is held, the second tap falls while the order is under way and
    // must not add a post: 3 + 1 = 4.
    const QPoint button = item("BoutonOK")->mapToScene({20, 20}).toPoint();
    tap("BoutonOK");
    tapAt(button);
    const QJsonValue sent = expectRequest("POST", orders, 4).json();
    server.clearFaults();
    tap("panelCommandeValidee/Continue");
    expectScenes({"TrialCreate"});
    EXPECT_EQ(server.requests("POST", orders).size(), 4);
    EXPECT_EQ(sent["promo_code"], demo::promotionCode);
    EXPECT_EQ(sent["items"][1]["quantity"], 2600);
    EXPECT_TRUE(TrialHelper::IsCustomMedalAllowed(wizard().currentTrial->app_services));
}

TEST_F(Order, AnOutdatedOrOldPromotionIsNotApplied)
{
    openOffers();
    tap("Continue");
    server.hold("GET", demo::promotionCode);
    type("promoCode", demo::promotionCode);
    expectRequest("GET", demo::promotionCode);
    // The extra key makes it another code while the answer for the first is still held. That late
    // answer must not count, so the price stays at 190,00 €. Removing the key restores the code
    // and its 10 %: 190,00 - 19,00 = 171,00 €.
    typeKeys("0");
    server.clearFaults();
    idle();
    expectText("tarifTotal", "190,00 €");

    press(Qt::Key_Backspace);
    expectText("tarifTotal", "171,00 €");

    // A code the back end refused gives no discount and no word; one that was not checked says so.
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("GET", demo::promotionCode, mode, Standin::always);
        type("promoCode", demo::promotionCode);
        expectRequest("GET", demo::promotionCode);
        idle();
        expectText("tarifTotal", "190,00 €");
        if (mode == QString("refuse"))
            expectHidden("promotionUnchecked");
        else
            expectCause("promotionUnchecked", cause);
        picture(QString("quote-promotion-unchecked-") + mode);
        server.clearFaults();
    }
    type("promoCode", demo::promotionCode);
    expectText("tarifTotal", "171,00 €");
    expectHidden("promotionUnchecked");
    // Leaving the quote drops the promotion, so the full price is back on return.
    tap("Back");
    tap("Continue");
    expectText("tarifTotal", "190,00 €");
}

TEST_F(Order, APdfQuoteRequestIsMailedAndRemovesTheEvent)
{
    openOffers();
    tap("Continue");
    tap("Continue");
    placeTheOrder();
    tap("Choix3");
    picture("order-placed");
    tap("panelCommandeValidee/Continue");
    tap("PanelDemandSended/Close");
    expectScenes({"TrialCreateAccueil"});
    // The id is the last section of the deletion's path; the mail must name the same event, which
    // can no longer be read afterwards.
    const QString eventId = expectRequest("DELETE", "/trials/delete/").path.section('/', -1);
    ASSERT_EQ(server.outbox().size(), 1);
    EXPECT_EQ(server.outbox()[0].subject, "DEMANDE DE DEVIS PDF Marchand Hélène");
    EXPECT_TRUE(server.outbox()[0].body.contains("id=" + eventId + "\r\nbusiness_name =Club des Quais\r\n"));
    EXPECT_EQ(server.call(demo::organiser.email, "GET", "/trials/usertrials/" + eventId)["is_success"],
              false);
}

TEST_F(Order, TheExampleMedalReturnsToTheOffers)
{
    openOffers();
    tap("VoirCreation");
    tap("panelCreation/Confirm");
    wait("TrophyPreview");
    tap("PanelPreviewReturn");
    expectScenes({"TrialCreateAccueil", "TrialCreateOffres"});
}

} // namespace
} // namespace velk::test
