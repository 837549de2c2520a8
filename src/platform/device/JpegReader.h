#pragma once

#include <QImage>

namespace velk {

/// Decodes a JPEG so that no side exceeds `maxSide`. One that fits is read by Qt as it is; a larger one is
/// scaled down as its blocks are decoded and shrunk as its rows come, so that memory follows the picture
/// kept. `upright` turns it as the file says. Null when damaged, or when it cannot be read within that
/// memory (a progressive picture holds all its blocks at once); `refusal` then says why.
QImage readJpeg(const QByteArray& bytes, int maxSide, bool upright, QString* refusal = nullptr);

} // namespace velk
