#pragma once

#include "journeys/support/Journey.h"

#include "frame/state/VelkUser.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {

/// Starts on the hub of one of the organiser's events, reached from the collection as the organiser would.
struct WizardJourney : Journey {
    void edit(const demo::Event& event)
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap("MenuCreate");
        tap("PublicEvent");
        tap(QString("PT,%1/ButtonModifier").arg(event.id));
        expectScenes({"TrialCreate"});
        idle();
    }
    void saveTo(const QString& scene = "TrialCreate")
    {
        tap("BoutonOK");
        expectScenes({scene});
    }
    /// The club's address on the order's form.
    void fillAddress()
    {
        type("businessname", "Club des Quais");
        type("num", "3b");
        type("street1", "quai Ernest");
        type("zipcode", "44000");
        type("city", "Nantes");
        type("country", "France");
    }
    /// From the billing form: the address, the terms of sale, and the order.
    void placeTheOrder()
    {
        fillAddress();
        tap("Continue");
        tap("cgVente");
        tap("BoutonOK");
    }
    QJsonValue lastUpdate() { return expectRequest("PATCH", "/trials/update/").json(); }
    /// The id of the trophy with that name, once it is in the list.
    QString idOf(const QString& name,
                 QList<std::shared_ptr<Trophy>> VelkUser::*list = &VelkUser::CatalogTrophies)
    {
        const auto& trophies = VelkUser::Instance().*list;
        const auto find = [&] { return std::ranges::find(trophies, name, &Trophy::catalog_name); };
        waitUntil(name, [&] { return find() != trophies.end(); });
        return (*find())->id;
    }
};

} // namespace velk::test
