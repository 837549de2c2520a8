#pragma once

#include <QImage>

namespace velk {

/// At quality 75.
QByteArray asJpeg(const QImage& picture);
QByteArray asPng(const QImage& picture);

} // namespace velk
