/*
 * Signs the organiser in, makes one of their events current in the wizard's shared manager and
 * opens a section on it. edit has to come before openSection, because the sections work on the
 * current trial.
 */
#pragma once

#include "journeys/support/Journey.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {

/// Opens sections of the wizard as the organiser. Going back from one leads to the collection.
struct PeopleJourney : Journey {
    static constexpr auto home = "TrophyList";

    void signIn()
    {
        launchSignedIn(demo::organiser.email);
        wait(home);
    }
    void edit(const demo::Event& event, bool privateFlow = false)
    {
        signIn();
        wizard().findOwnEvents(privateFlow);
        idle();
        const auto& own = wizard().UserOwnTrials;
        const auto found = std::ranges::find(own, QString(event.id), &VelkTrialsData::id);
        // ASSERT_NE leaves the method on failure, before the end iterator is read; this is why
        // edit returns void.
        ASSERT_NE(found, own.end());
        wizard().SetCurrentTrial(*found);
        wizard().FromCreatePrivateTrial = privateFlow;
        idle();
    }
    void openSection(const QString& scene)
    {
        wizard().NavigateForward(home, scene);
        wait(scene);
        idle();
    }
    void confirmAndLeave()
    {
        tap("BoutonOK");
        expectScenes({home});
    }
    // Reads from the server as the organiser, so a test can compare what was saved with what is
    // shown.
    QJsonValue stored(const QString& path) { return server.data(demo::organiser.email, "GET", path); }
};

} // namespace velk::test
