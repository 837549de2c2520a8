#pragma once

#include <QImage>

namespace velk {

constexpr int defaultMaxPictureSide = 4096;

/// Decodes a PNG or JPEG from outside, upright and shrunk so that no side exceeds `maxSide`.
/// Anything else, a broken picture or an absurdly large one gives a null image.
QImage decodePicture(const QByteArray& bytes, int maxSide = defaultMaxPictureSide);
QImage decodePictureFile(const QString& path, int maxSide = defaultMaxPictureSide);

} // namespace velk
