#pragma once

#include "model/Model.h"

namespace velk::assets {

/// The bytes of a picture file, "PNG" or "JPEG".
QByteArray encoded(const QImage& image, const char* format);

// The bytes of a bundle that holds one object.
QByteArray trophyBundle(const QString& name, const Model& model);
QByteArray backgroundBundle(const QString& name, const QImage& image);
/// Each of `places` names a hidden, empty child that covers `area`, in the picture's pixels.
QByteArray pictureBundle(const QString& name, const QImage& image, const QStringList& places = {},
                         const QRectF& area = {});

/// A text over a picture, which the app fills with the translation of `key`. Sizes are the picture's pixels.
struct Caption {
    QString key;
    QRectF area;
    int size;
    QColor color;
    bool bold = false;
};

QByteArray captionedBundle(const QString& name, const QImage& image, const QList<Caption>& captions);

} // namespace velk::assets
