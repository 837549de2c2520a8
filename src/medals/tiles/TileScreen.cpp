/*
 * Keeps the grid of picture tiles and the read state for screens that supply the records. A new
 * tab or search key empties the grid and asks the subclass, through placeKnownTiles(), to offer
 * its records again. Between rebuilds, pictures that arrive are appended by place().
 */
#include "medals/tiles/TileScreen.h"

#include "frame/core/TextSearch.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {

void TileScreen::start()
{
    scrollViewObject.setModel(&m_tiles);
}

void TileScreen::showTab(bool standard)
{
    m_standardTab = standard;
    m_read.start();
    rebuildTiles();
}

void TileScreen::showMatching(const QString& key)
{
    m_searchKey = key;
    rebuildTiles();
}

bool TileScreen::matchesSearch(const QString& name) const
{
    // Only the name is converted here, so the stored key must already be in the form that
    // searchKey() gives.
    return m_searchKey.isEmpty() || searchKey(name).contains(m_searchKey);
}

void TileScreen::watch(PagedLoader& loader)
{
    // A loader reports its failure before it stops running, so the stop must not turn a failed
    // read into a success.
    connect(&loader, &PagedLoader::runningChanged, this, [this, &loader] {
        if (loader.running())
            m_read.start();
        else if (!m_read.failed())
            m_read.succeed();
        Q_EMIT stateChanged();
    });
    connect(&loader, &PagedLoader::failed, this, [this, &loader](const Failure& error) {
        readFailed(error, "Start", [&loader] { loader.resume(); });
    });
}

void TileScreen::readFailed(const Failure& error, const QString& operation, ListRead::Again repeat)
{
    m_read.fail(error, std::move(repeat), {.origin = this, .operation = operation, .popup = &m_notRead});
}

void TileScreen::place(const PictureTile& tile)
{
    // A tile without a picture is not noted as placed, so it can be offered again once the picture
    // is there.
    if (tile.picture.isNull() || m_placed.contains(tile.id))
        return;
    m_placed << tile.id;
    m_tiles.append(tile);
}

void TileScreen::rebuildTiles()
{
    // Cleared together with the tiles, or place() would turn away everything that was on the grid
    // before.
    m_placed.clear();
    m_tiles.reset();
    placeKnownTiles();
    scrollViewObject.scrollToTop();
    Q_EMIT stateChanged();
}

} // namespace velk
