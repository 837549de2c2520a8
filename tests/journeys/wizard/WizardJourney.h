#pragma once

#include "journeys/support/Journey.h"

#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {

/// Starts on the hub of one of the organiser's events.
struct WizardJourney : Journey {
    void edit(const demo::Event& event)
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        const Promise<bool> search = wizard().findOwnEvents(false);
        waitUntil("the own events", [&] { return search.settled(); });
        const auto& events = wizard().UserOwnTrials;
        wizard().SetCurrentTrial(*std::ranges::find(events, QString(event.id), &VelkTrialsData::id));
        wizard().DisplayOwnTrials = false;
        open("TrialCreate");
        idle();
    }
    void saveTo(const QString& scene = "TrialCreate")
    {
        tap("BoutonOK");
        expectScenes({scene});
    }
    QJsonValue lastUpdate() { return expectRequest("PATCH", "/trials/update/").json(); }
};

} // namespace velk::test
