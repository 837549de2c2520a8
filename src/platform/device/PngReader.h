#pragma once

#include <QImage>

namespace velk {

/// Decodes a PNG of any kind at 8 bits a sample, the same way for every kind, interlaced or not: a deeper
/// sample is rounded to the nearest 8-bit value, a transparent colour becomes alpha, and gamma and colour
/// chunks are left aside at every depth, as pictures that come without them are. Gives RGB32, or ARGB32 for
/// a kind with transparency; null when damaged or when it has more than `maxPixels` pixels.
QImage readPng(const QByteArray& bytes, qint64 maxPixels);

} // namespace velk
