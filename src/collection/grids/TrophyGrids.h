#pragma once

#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"
#include "trophy/state/Velkcup.h"

namespace velk {

/// A plain grid of trophy pictures. No screen leads to the two kinds below; they open by their scene names.
class TrophyGridScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

protected:
    /// Its texts are made as they are shown, so that they follow a change of language.
    struct Tile {
        QString name;
        std::function<QString()> caption;
        std::function<QString()> price;
        VelkcupPtr trophy; ///< None for the add tile.
    };

    virtual QList<Tile> tiles() const = 0;
    static Tile addTile();
    /// The step log: each line starts with the grid's prefix, and counts no more than the list's size.
    virtual QString logPrefix() const = 0;
    virtual QString countText() const = 0;
    /// The steps logged once the user's events are in.
    virtual QStringList readySteps() const = 0;
    void logStep(const QString& step) const;
    void start() override;

private:
    Routine createImages();

    RowModel<Tile> m_tiles{
        {"name", &Tile::name},
        {"caption", [](const Tile& tile) { return tile.caption ? tile.caption() : QString(); }},
        {"price", [](const Tile& tile) { return tile.price ? tile.price() : QString(); }},
        {"picture", [](const Tile& tile) { return tile.trophy ? tile.trophy->listPicture() : QImage(); }},
        {"waiting", [](const Tile& tile) { return tile.trophy && !tile.trophy->spriteloaded; }},
    };
    ui::List scrollContent{this, "scrollContent"};
};

/// The distinct trophies that the user has collected, with their label and price.
class VelkUICatalogue : public TrophyGridScreen {
    QList<Tile> tiles() const override;
    QString logPrefix() const override { return "VelkUICatalogue createImages/ "; }
    QString countText() const override;
    QStringList readySteps() const override { return {"START 3.5... ", "START 4... "}; }
};

/// The user's own trophies, with their event's name.
class VelkUICollection : public TrophyGridScreen {
    QList<Tile> tiles() const override;
    QString logPrefix() const override { return "VelkUICollection create/ "; }
    QString countText() const override;
    QStringList readySteps() const override { return {"START 4... "}; }
};

} // namespace velk
