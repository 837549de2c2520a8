#include "collection/grids/TrophyGrids.h"

#include "collection/grids/VelkCatalogue.h"
#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICatalogue> catalogueScene("Catalogue", "collection/grids/CatalogueGrid.qml");
const SceneRegistration<VelkUICollection> collectionScene("Collection", "collection/grids/TrophyGrid.qml");

QString priceText(float price)
{
    if (price < 0) // The back end gave none.
        return {};
    QLocale locale(I18n::GetLocale());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return price == 0 ? translate("GridFree") : locale.toString(price, 'f', 2) + " €";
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
    co_await until([&user] { return !user.EventList.isEmpty(); });
    m_tiles.reset(tiles());
    connect(&user, &VelkUser::pictureLoaded, this, [this] { m_tiles.refresh(); });
}

TrophyGridScreen::Tile TrophyGridScreen::addTile()
{
    return {VelkClickImageTrophy::addTileName, translate("GridNewTrophy")};
}

QList<TrophyGridScreen::Tile> VelkUICatalogue::tiles() const
{
    QList<Tile> tiles;
    for (const VelkcupPtr& trophy : VelkCatalogue::Instance().CatalogueList())
        tiles.append({"IC," + QString::number(trophy->Id), trophy->Label, priceText(trophy->Price), trophy});
    if (VelkUser::Instance().authorUser)
        tiles.append(addTile());
    return tiles;
}

QList<TrophyGridScreen::Tile> VelkUICollection::tiles() const
{
    const VelkUser& user = VelkUser::Instance();
    QList<Tile> tiles;
    for (const VelkEventPtr& event : user.EventList) {
        if (!event->userEvent)
            continue;
        for (const VelkcupPtr& trophy : std::as_const(event->TrophyList))
            tiles.append(
                {VelkClickImageTrophy::tileName(event->number, trophy->Id), event->eventName, {}, trophy});
    }
    if (user.proUser)
        tiles.append(addTile());
    return tiles;
}

} // namespace velk
