#pragma once

#include "platform/async/Promise.h"

#include <QImage>

QT_FORWARD_DECLARE_CLASS(QImageReader)

namespace velk {

constexpr int defaultMaxPictureSide = 4096;

/// Decodes a PNG or JPEG from outside, upright and shrunk so that no side exceeds `maxSide`.
/// Anything else, a broken picture or an absurdly large one gives a null image.
QImage decodePicture(const QByteArray& bytes, int maxSide = defaultMaxPictureSide);
/// The picture that a download brings, decoded off the main thread, so that frames keep coming; fails as
/// the download does.
Promise<QImage> decodePictureAside(const Promise<QByteArray>& download, int maxSide = defaultMaxPictureSide);
QImage decodePictureFile(const QString& path, int maxSide = defaultMaxPictureSide);
/// What `reader`, set on a file or a buffer, reads; except PNGs, which `readPng` decodes alike whatever their
/// kind (Qt 6.4 decodes 16-bit ones wrong when they have a transparent colour). Null when damaged.
QImage readPicture(QImageReader& reader);

} // namespace velk
