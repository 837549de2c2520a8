/*
 * Walks a user through joining an event by an invitation or an event code, against a back end that
 * can be told to fail. The first two tests start with enterAs(), which waits until the invitations
 * have been asked for; the third signs in by hand. A fault set without Standin::always is spent by
 * one matching request, so each failing attempt sets its own. State carries over from step to step
 * within a test, so the taps cannot be reordered.
 */
#include "journeys/collection/CollectionJourney.h"

namespace velk::test {
namespace {

struct Invitation : CollectionJourney {
    int veilAlpha(const QString& popup)
    {
        return item(popup + "/PanelOpacite")->property("color").value<QColor>().alpha();
    }
};

TEST_F(Invitation, OneIsDeclinedAndTheNextAcceptedThroughTheForm)
{
    enterAs(demo::invited);
    expectText("TxtNomEvent", demo::teamEvent.name);
    picture("invitation");
    tap("Decline");
    expectText("TxtNomEvent", demo::openEvent.name);
    tap("Accept");
    expectText("bibfield", "12");
    choose("genderfield", 1);
    type("birthdayfield", "14071990");
    tap("ButtonConfirmer");
    expectText("NumeroParticipant", "12");
    expectScenes({"TrophyList"});
    picture("invitation-accepted");
    tap("PanelEnregistrementReussi/Close");
    expectRequest("GET", "/results/new", 2);

    tap("ImageCarrousel");
    expectRequest("GET", "/users/me/invitations", 3);
    idle();
    EXPECT_FALSE(shown("BlocInvitation"));
}

TEST_F(Invitation, WithoutAFormSucceedsOnlyOnceTheBackEndHasAgreed)
{
    const QString event = demo::privateEvent.id;
    const QJsonObject guest{
        {"email", demo::newcomer.email}, {"first_name", "Théo"}, {"last_name", "Garnier"}};
    // The organiser enters the guest and launches the event before the guest signs in, since the
    // collection asks for invitations as it opens.
    server.data(demo::organiser.email, "POST", "/trials/preusers/preregister/json/" + event,
                QJsonObject{{"users", QJsonArray{guest}}});
    server.data(demo::organiser.email, "POST", "/trials/launch/" + event, QJsonObject{{"launch", true}});
    enterAs(demo::newcomer);

    // The event's id in the path keeps the fault off the request for /users/me/invitations.
    server.fault("POST", event + "/users/me", "refuse");
    EXPECT_GT(veilAlpha("BlocInvitation"), 0) << "the list dims itself under the invitation";
    tap("Accept");
    EXPECT_GT(veilAlpha("JoinFailure"), 0) << "and under the failure";
    tap("JoinFailure/Close");
    EXPECT_FALSE(shown("PanelEnregistrementReussi"));

    // The carrousel stays in full view under each of its popups.
    tap("ImageCarrousel");
    EXPECT_EQ(veilAlpha("BlocInvitation"), 0);
    server.fault("POST", event + "/users/me", "refuse");
    tap("Accept");
    EXPECT_EQ(veilAlpha("JoinFailure"), 0);
    picture("carrousel-join-failure");
    tap("JoinFailure/Close");
    open("Carrousel");
    // A refusal ended in JoinFailure; a dropped request leads to ButtonRetry instead, and the
    // retry goes through because the fault is spent.
    server.fault("POST", event + "/users/me", "drop");
    tap("Accept");
    tap("ButtonRetry");
    expectText("TxtEnregistrementReussi", "Votre participation a bien été enregistrée.");
    EXPECT_EQ(veilAlpha("PanelEnregistrementReussi"), 0);
    picture("carrousel-joined");
}

TEST_F(Invitation, TheEventCodeIsAskedOnceAfterASignInByHand)
{
    launch();
    tap("ConnexionButton");
    type("REmail", demo::newcomer.email);
    type("RPassword", demo::password);
    tap("ButtonNext");
    type("inputCode", demo::codeOfTwoEvents);
    tap("BlocCodeEvent/Confirm");
    expectShown("panelCodeIncorrect");
    picture("event-code");
    type("inputCode", demo::openEvent.code);
    tap("BlocCodeEvent/Confirm");
    expectScenes({"TrophyList", "UserRegistration2"});
    tap("ButtonAnnuler");

    tap("ImageCarrousel");
    expectRequest("GET", "/users/me/invitations", 2);
    idle();
    // Leaving the form unfinished does not bring the code popup back.
    EXPECT_FALSE(shown("BlocCodeEvent"));
}

} // namespace
} // namespace velk::test
