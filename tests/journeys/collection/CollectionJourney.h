#pragma once

#include "journeys/support/Journey.h"

#include "collection/list/VelkClickImageTrophy.h"
#include "frame/state/VelkUser.h"

namespace velk::test {

struct CollectionJourney : Journey {
    /// Up to the end of the checks that run when the collection opens.
    void enterAs(const demo::Account& account)
    {
        launchSignedIn(account.email);
        expectRequest("GET", "/users/me/invitations");
        idle();
    }
    static VelkUser& user() { return VelkUser::Instance(); }
    static VelkEventPtr result(int position) { return user().EventList.value(position); }
    static QString tile(const VelkEventPtr& event)
    {
        return VelkClickImageTrophy::tileName(event->number, event->firstTrophy()->Id);
    }
    static QString categoryId(const QString& name)
    {
        const auto found = std::ranges::find(user().UserCategories, name, &VelkUserCategoryInfo::name);
        return found == user().UserCategories.end() ? QString() : found->id;
    }
    int rowCount(const QString& view = "scrollViewObject") { return item(view)->property("count").toInt(); }
    /// A list made again after a reply shows the old rows until it is whole.
    void expectRows(int count)
    {
        waitUntil(QString("%1 rows").arg(count), [&] { return rowCount() == count; });
    }
    /// Waits for the panel to have slid in.
    void openFilter()
    {
        tap("PanelFiltreCategories");
        waitUntil("the panel", [this] { return item("PanelCategories")->property("hiddenPart") == 0; });
    }
};

} // namespace velk::test
