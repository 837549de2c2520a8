#pragma once

#include "art/Canvas.h"

namespace velk::assets {

QImage sticker(Icon icon, const QColor& color);
QImage stickerNormalMap();
QImage stickerMetallicMap();
QImage categoryTile(Icon icon, const QColor& color);

/// Fills the enamel of a trophy with an emblem in its upper part.
QImage emblem(Icon icon, const QColor& color);
/// What a photo plate shows until it is given a portrait.
QImage silhouette();

struct Stripe {
    QColor color;
    int width;
};

/// Woven cloth; the stripes go from either edge to the middle.
QImage ribbonCloth(const QList<Stripe>& stripes);

struct Brand {
    QString name;
    QString slogan;
    Icon icon;
    QColor color;
    QColor accent;
    Face face = Face::Heavy;
};

QImage banner(const Brand& brand);
QImage logo(const Brand& brand);

} // namespace velk::assets
