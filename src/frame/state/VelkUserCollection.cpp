/*
 * Keeps the list of events: numbers, adds, removes, sorts and finds them, and frees the 3-D
 * objects of their trophies. An event is known by its number or its result id, since sorting
 * changes its position. Changes to the list are announced with eventsChanged(), except in
 * addEvent(), whose caller sorts afterwards and so sends the signal.
 */
#include "backend/call/DownloadGate.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/world/World.h"

namespace velk {

int VelkUser::unusedEventNumber()
{
    // The number never falls below the list's size and is not reused after a removal: with 5
    // events and a next number of 3 it gives 5, then 6. Only deleteEventList() starts again at 0.
    m_nextEventNumber = std::max(m_nextEventNumber, int(EventList.size()));
    return m_nextEventNumber++;
}

VelkEventPtr VelkUser::addEvent(const VelkUserResultsData& result)
{
    const VelkEventPtr event = VelkEvent::FromDataEventReader(result, unusedEventNumber());
    event->userEvent = true;
    event->FromDataEventResultReader(result);
    EventList << event;
    return event;
}

void VelkUser::removeEvent(const QString& userResultId)
{
    const VelkEventPtr event = eventOfResult(userResultId);
    if (!event)
        return;
    // The collection loads and counts pictures for the first trophy alone, while any trophy of the
    // event may hold 3-D objects.
    if (const VelkcupPtr trophy = event->firstTrophy())
        m_pictures.forget(trophy);
    for (const VelkcupPtr& trophy : std::as_const(event->TrophyList))
        trophy->release3DObjects();
    EventList.removeOne(event);
    // Otherwise LoadImagesLatestTrophy() could still present the deleted result.
    if (LatestTrophy == event)
        LatestTrophy.reset();
    Q_EMIT eventsChanged();
}

void VelkUser::sortEvents()
{
    // Events of the same date keep their relative order.
    std::ranges::stable_sort(EventList, std::greater(), &VelkEvent::date);
    Q_EMIT eventsChanged();
}

VelkEventPtr VelkUser::eventWithNumber(int number) const
{
    const auto event = std::ranges::find(EventList, number, &VelkEvent::number);
    return event == EventList.end() ? nullptr : *event;
}

VelkEventPtr VelkUser::eventOfResult(const QString& userResultId) const
{
    const auto event = std::ranges::find(EventList, userResultId, &VelkEvent::userResultId);
    return event == EventList.end() ? nullptr : *event;
}

bool VelkUser::isCollectionComplete() const
{
    // An empty collection is complete once the results are read, as 0 equals 0 in both tests.
    return GetUserResultsDone && nbImageTrophyLoaded == nbTrophyToBeLoaded &&
           nbImageTrophyCarrouselLoaded == nbTrophyToBeLoaded;
}

void VelkUser::forEachTrophy(const std::function<void(Velkcup&)>& action) const
{
    // The action must not add or remove events, as it runs while the list is being walked.
    for (const VelkEventPtr& event : EventList) {
        for (const VelkcupPtr& trophy : std::as_const(event->TrophyList))
            action(*trophy);
    }
}

void VelkUser::deleteEventList()
{
    log::info(QString("VelkUser deleteEventList / %1 events").arg(EventList.size()));
    forEachTrophy(&Velkcup::release3DObjects);
    EventList.clear();
    m_nextEventNumber = 0;
    Q_EMIT eventsChanged();
}

void VelkUser::DesactiveAll3DTrophys()
{
    forEachTrophy(&Velkcup::hide3DObjects);
}

void VelkUser::destroy3DObjects()
{
    forEachTrophy([](Velkcup& trophy) {
        // An object on show is spared; backgrounds and faces go in either case.
        if (trophy.Obj && !trophy.Obj->isShown())
            trophy.releaseObject();
        trophy.releaseBackground();
        trophy.releaseFaces();
    });
}

void VelkUser::OnLowMemory()
{
    log::warning("LOW MEMORY ACTIVATED");
    destroy3DObjects();
}

int VelkUser::setImageSpriteIfAlreadyLoaded(Velkcup& trophy, bool test)
{
    return m_pictures.share(PictureKind::List, trophy, test);
}

int VelkUser::setCarrouselSpriteIfAlreadyLoaded(Velkcup& trophy, bool test)
{
    return m_pictures.share(PictureKind::Carrousel, trophy, test);
}

bool VelkUser::prevDownloadFinished()
{
    return service<DownloadGate>().isFree();
}

std::unique_ptr<world::Node> VelkUser::InstantiateObject(const world::Node& model)
{
    return service<world::World>().instantiate(model);
}

} // namespace velk
