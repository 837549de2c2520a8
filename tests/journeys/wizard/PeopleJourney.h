#pragma once

#include "journeys/wizard/WizardJourney.h"

namespace velk::test {

/// Also reaches sections that have no tile on the hub, and in the private flow. Going back leads to the hub.
struct PeopleJourney : WizardJourney {
    static constexpr auto hub = "TrialCreate";

    void startNewEvent()
    {
        edit(demo::draftEvent);
        wizard().clearCurrentTrial();
        wizard().creation = true;
    }
    void editPrivateEvent()
    {
        edit(demo::draftEvent);
        wizard().findOwnEvents(true);
        idle();
        wizard().SetCurrentTrial(wizard().UserOwnTrials.first());
        wizard().FromCreatePrivateTrial = true;
    }
    void openSection(const QString& scene)
    {
        wizard().PreviousScenes << hub;
        open(scene);
        idle();
    }
    QJsonValue stored(const QString& path) { return server.data(demo::organiser.email, "GET", path); }
};

} // namespace velk::test
