#pragma once

#include <QColor>
#include <QImage>

namespace velk::assets {

class Canvas;

/// A stage under spotlights, brightest where the viewer holds the trophy.
QImage stage(const QColor& shade, const QColor& light);

struct Landscape {
    QList<QColor> sky;
    QColor land;
    /// Height of the summits, as a share of the picture's.
    float relief = 0.2f;
    bool sea = false;
    bool firs = false;
    bool stars = false;
    quint32 seed = 1;
};

QImage landscape(QSize size, const Landscape& scene);
/// Ranges of hills that recede from `land`, at the bottom, into `haze`, at the horizon.
void drawRanges(Canvas& canvas, const Landscape& scene, const QColor& haze, float horizon);

struct Sitter {
    QColor wall, shirt, skin, hair;
    bool longHair = false;
};

QImage portrait(const Sitter& sitter);

} // namespace velk::assets
