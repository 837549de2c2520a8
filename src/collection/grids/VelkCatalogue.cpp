/*
 * Collects the trophies of the user's events on request, keeps them until sign-out, and lists only
 * the first of those that share an `Id`.
 */
#include "collection/grids/VelkCatalogue.h"

#include "frame/state/VelkUser.h"

#include <QSet>

namespace velk {

void VelkCatalogue::VelkAwake()
{
    connect(&VelkUser::Instance(), &VelkUser::signedOut, this, [this] { m_trophies.clear(); });
}

const QList<VelkcupPtr>& VelkCatalogue::CatalogueList()
{
    // An empty list does not count as collected, so a call made before the events arrive leaves
    // the work to the next one.
    if (!m_trophies.isEmpty())
        return m_trophies;
    QSet<int> listed;
    for (const VelkEventPtr& event : std::as_const(VelkUser::Instance().EventList)) {
        for (const VelkcupPtr& trophy : std::as_const(event->TrophyList)) {
            if (!listed.contains(trophy->Id))
                m_trophies << trophy;
            listed << trophy->Id;
        }
    }
    return m_trophies;
}

} // namespace velk
