#pragma once

#include "trophy/state/VelkEvent.h"

namespace velk {

/// One tile of a list or a grid of trophies. Without a result, it is the tile that invites to earn one more.
struct ImageTrophy {
    ImageTrophy() = default;
    ImageTrophy(VelkEventPtr result, VelkcupPtr trophy);

    bool isAddTile() const { return !Result; }
    /// The object name that the tap handler reads.
    QString name() const;
    QString title() const;
    QString detail() const;
    QImage picture() const { return trophy ? trophy->listPicture() : QImage(); }
    bool loading() const { return trophy && !trophy->spriteloaded; }

    /// An empty id stands for all categories; the add tile is in every one.
    bool isInCategory(const QString& categoryId) const;
    /// `key` comes from `searchKey`.
    bool matches(const QString& key) const;

    VelkEventPtr Result;
    VelkcupPtr trophy;
};

} // namespace velk
