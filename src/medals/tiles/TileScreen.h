#pragma once

#include "frame/core/I18n.h"
#include "frame/reading/ListRead.h"
#include "medals/tiles/PagedLoader.h"
#include "platform/scene/RowModel.h"
#include "trials/common/SearchableScreen.h"

namespace velk {

struct PictureTile {
    QString id;
    QString caption;
    QImage picture;
    bool free = false; ///< Said on the tile.
};

/// A grid of pictures that fills as they come in (TilePage.qml). Two tabs and a search may narrow it.
class TileScreen : public SearchableScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool standardTab READ standardTab NOTIFY stateChanged)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    using SearchableScreen::SearchableScreen;

    Q_INVOKABLE void onClickStandard() { showTab(true); }
    Q_INVOKABLE void onClickPerso() { showTab(false); }

    /// More tiles may come to the tab on show.
    virtual bool loading() const = 0;
    bool standardTab() const { return m_standardTab; }
    /// The tiles of the tab on show.
    ListRead* read() { return &m_read; }

Q_SIGNALS:
    void stateChanged();

protected:
    void start() override;
    void showMatching(const QString& key) override;
    virtual void showTab(bool standard);
    /// Offers every known record to `place`.
    virtual void placeKnownTiles() = 0;

    /// Follows the state of `loader`, and offers to resume it after a lost connection.
    void watch(PagedLoader& loader);
    /// Reports a failed read and says so (a lost connection has the overlay instead).
    void readFailed(const Failure& error, const QString& operation, ListRead::Again repeat);
    /// Appends a tile, unless it has no picture or is there already.
    void place(const PictureTile& tile);
    void rebuildTiles();
    bool matchesSearch(const QString& name) const;
    int tileCount() const { return m_tiles.rowCount(); }

private:
    RowModel<PictureTile> m_tiles{{"recordId", &PictureTile::id},
                                  {"caption", &PictureTile::caption},
                                  {"picture", &PictureTile::picture},
                                  {"price", [](const PictureTile& tile) {
                                       return tile.free ? translate("GridFree").toUpper() : QString();
                                   }}};
    QSet<QString> m_placed;
    QString m_searchKey;
    bool m_standardTab = true;
    ListRead m_read{this};
    ui::Object m_notRead{this, "NotRead"};
};

} // namespace velk
