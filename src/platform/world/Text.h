#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QPainter)

namespace velk::world {

/// A plain text that wraps and shrinks to stay inside a box.
struct Text {
    QString value;
    QSizeF box{1, 1};
    qreal size = 0.8; ///< The largest em, in the units of `box`.
    QColor color = Qt::black;
    Qt::AlignmentFlag align = Qt::AlignHCenter;
    bool serif = false;
    bool bold = false;

    /// Paints the box around the painter's origin, in the painter's units.
    void paint(QPainter& painter) const;

    bool operator==(const Text&) const = default;
};

} // namespace velk::world
