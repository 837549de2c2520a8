#pragma once

#include "platform/world/Text.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace velk::bundle {

/// A 2-D object: an image or a text, with others laid over it. A cheap value: copy it, edit it, flatten it.
struct Picture {
    QString name;
    QImage image;             ///< Null for an empty place or a text.
    QSizeF size;              ///< In units shared by the whole tree.
    QPointF offset;           ///< Of its centre from its parent's, y up.
    QColor color = Qt::white; ///< Multiplies `image`.
    bool shown = true;
    std::optional<world::Text> text;
    std::vector<Picture> children;

    /// The direct child of that name, shown or not.
    const Picture* child(QStringView childName) const;
    Picture* child(QStringView childName);

    /// A copy whose child of that name, if any, shows `childImage` untinted; a null image empties it.
    Picture withImage(QStringView childName, const QImage& childImage) const;
    /// A copy in which each text says what `valueOf` answers for its name.
    Picture withTexts(const std::function<QString(const QString& name)>& valueOf) const;

    /// The picture and its shown descendants as one image; by default, with the pixels of its own image.
    QImage flattened(QSize pixels = {}) const;
};

} // namespace velk::bundle
