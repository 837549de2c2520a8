#pragma once

#include <QImage>

namespace velk {

/// Decodes a PNG of any kind at 8 bits a sample, the same way for every kind, interlaced or not: a deeper
/// sample is rounded to the nearest 8-bit value, a transparent colour becomes alpha, and gamma and colour
/// chunks are left aside at every depth, as pictures that come without them are. Gives RGB32, or ARGB32 for
/// a kind with transparency, shrunk as its rows come so that no side exceeds `maxSide`. Null when damaged,
/// or when it cannot be read within the memory of the picture kept; `refusal` then says why.
QImage readPng(const QByteArray& bytes, int maxSide, QString* refusal = nullptr);

/// The size that the header gives, read without any other chunk; empty when damaged.
QSize pngSize(const QByteArray& bytes);

} // namespace velk
