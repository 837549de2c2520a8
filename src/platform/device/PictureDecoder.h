#pragma once

#include "platform/async/Promise.h"

#include <QImage>

namespace velk {

constexpr int defaultMaxPictureSide = 4096;

/// Decodes a PNG or JPEG from outside, upright and shrunk so that no side exceeds `maxSide`, in memory that
/// follows the picture kept rather than the one declared. Anything else, a broken picture or one that cannot
/// be read within that memory gives a null image, and `refusal` says why.
QImage decodePicture(const QByteArray& bytes, int maxSide = defaultMaxPictureSide,
                     QString* refusal = nullptr);
/// The picture that a download brings, decoded off the main thread, so that frames keep coming; fails as
/// the download does.
Promise<QImage> decodePictureAside(const Promise<QByteArray>& download, int maxSide = defaultMaxPictureSide);
QImage decodePictureFile(const QString& path, int maxSide = defaultMaxPictureSide);

/// As decodePicture, but as it is stored, whatever turn its file asks for: a texture maps as stored.
QImage decodeStoredPicture(const QByteArray& bytes, int maxSide, QString* refusal);
/// The size that a PNG or JPEG declares, read from its header alone; empty when it is neither or is damaged.
QSize pictureSize(const QByteArray& bytes);

} // namespace velk
