/*
 * Turns an earned trophy, or the invitation to earn one, into the texts of a tile, and decides
 * whether the tile passes the category and search filters.
 */
#include "collection/list/ImageTrophy.h"

#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"

namespace velk {

ImageTrophy::ImageTrophy(VelkEventPtr result, VelkcupPtr trophy)
    : Result(std::move(result)), trophy(std::move(trophy))
{
}

QString ImageTrophy::name() const
{
    // The add tile has no `Result` to read, so it is ruled out first; any other tile needs its
    // `trophy` as well.
    return isAddTile() ? VelkClickImageTrophy::addTileName
                       : VelkClickImageTrophy::tileName(Result->number, trophy->Id);
}

QString ImageTrophy::title() const
{
    return isAddTile() ? translate("NewTrophy?") : Result->eventName;
}

QString ImageTrophy::detail() const
{
    return isAddTile() ? translate("ParticipateInATrial") : Result->epreuve;
}

bool ImageTrophy::isInCategory(const QString& categoryId) const
{
    return categoryId.isEmpty() || isAddTile() || Result->isInCategory(categoryId);
}

bool ImageTrophy::matches(const QString& key) const
{
    // One matching text is enough; the add tile is searched by its translated texts.
    return key.isEmpty() || searchKey(title()).contains(key) || searchKey(detail()).contains(key);
}

} // namespace velk
