/*
 * Fills two grids with trophy tiles once the user's events have arrived. `start` hands the model
 * to the list and launches `createImages`, which waits, asks the subclass for its tiles and puts
 * them in as a whole; from then on a loaded picture only refreshes the rows. The catalogue draws
 * on `VelkCatalogue`, the collection on the user's `EventList`, and both end with an add tile for
 * some users.
 */
#include "collection/grids/TrophyGrids.h"

#include "collection/grids/VelkCatalogue.h"
#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICatalogue> catalogueScene("Catalogue", "collection/grids/CatalogueGrid.qml");
const SceneRegistration<VelkUICollection> collectionScene("Collection", "collection/grids/TrophyGrid.qml");

// A price of -1 gives no text, 0 the translated word for free, and 2.5 goes through `amount`.
QString priceText(float price)
{
    if (price < 0) // The back end gave none.
        return {};
    return price == 0 ? translate("GridFree") : amount(price);
}

} // namespace

void TrophyGridScreen::start()
{
    scrollContent.setModel(&m_tiles);
    createImages();
}

Routine TrophyGridScreen::createImages()
{
    const VelkUser& user = VelkUser::Instance();
    logStep("START 1... ");
    logStep("START 2... ");
    logStep("START 3... " + countText());
    // Nothing is shown, the add tile included, until at least one event is in.
    co_await until([&user] { return !user.EventList.isEmpty(); });
    for (const QString& step : readySteps())
        logStep(step + countText());
    m_tiles.reset(tiles());
    // The tiles point to the trophies, so a refresh is enough to read a new picture and
    // `spriteloaded`.
    connect(&user, &VelkUser::pictureLoaded, this, [this] { m_tiles.refresh(); });
    logStep("END ... ");
}

void TrophyGridScreen::logStep(const QString& step) const
{
    log::info(logPrefix() + step);
}

TrophyGridScreen::Tile TrophyGridScreen::addTile()
{
    return {VelkClickImageTrophy::addTileName, translation("GridNewTrophy")};
}

QList<TrophyGridScreen::Tile> VelkUICatalogue::tiles() const
{
    QList<Tile> tiles;
    for (const VelkcupPtr& trophy : VelkCatalogue::Instance().CatalogueList()) {
        logStep("Begin Boucle... ");
        // An `Id` of 12 gives the name `IC,12`, without an event number, since one entry stands
        // for that trophy across all events.
        tiles.append({"IC," + QString::number(trophy->Id), [trophy] { return trophy->Label; },
                      [price = trophy->Price] { return priceText(price); }, trophy});
    }
    if (VelkUser::Instance().authorUser)
        tiles.append(addTile());
    return tiles;
}

QList<TrophyGridScreen::Tile> VelkUICollection::tiles() const
{
    const VelkUser& user = VelkUser::Instance();
    QList<Tile> tiles;
    for (const VelkEventPtr& event : user.EventList) {
        const QString trophies = "TrophyList.Count=" + QString::number(event->TrophyList.size());
        log::info("VelkUICollectionM create/ START 4.5... " + trophies);
        logStep("START 4.7... " + trophies);
        logStep("START 5... ");
        if (!event->userEvent)
            continue;
        // An event with two trophies gives two tiles with the same caption, told apart by the
        // trophy's id in their names.
        for (const VelkcupPtr& trophy : std::as_const(event->TrophyList))
            tiles.append({VelkClickImageTrophy::tileName(event->number, trophy->Id),
                          [event] { return event->eventName; },
                          {},
                          trophy});
    }
    if (user.proUser)
        tiles.append(addTile());
    return tiles;
}

QString VelkUICatalogue::countText() const
{
    return "CatalogueList.Count=" + QString::number(VelkCatalogue::Instance().CatalogueList().size());
}

QString VelkUICollection::countText() const
{
    return "EventList.Count=" + QString::number(VelkUser::Instance().EventList.size());
}

} // namespace velk
