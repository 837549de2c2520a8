#include "platform/device/PictureEncoder.h"

#include <QBuffer>
#include <QPainter>

namespace velk {
namespace {

QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
{
    QBuffer file;
    picture.save(&file, format, quality);
    return file.data();
}

} // namespace

QByteArray asJpeg(const QImage& picture)
{
    // JPEG has no transparency, and a logo's clear ground would turn black.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    return encoded(opaque, "JPEG", 75);
}

QByteArray asPng(const QImage& picture)
{
    return encoded(picture, "PNG");
}

} // namespace velk
