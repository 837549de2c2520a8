/*
 * Counts the pixels of an image that pass a colour test, as a number or as a share of its area.
 */
#pragma once

#include <QImage>

namespace velk::test {

inline int pixelsLike(const QImage& image, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y));
    }
    return count;
}

inline double shareLike(const QImage& image, bool (*test)(QRgb))
{
    return double(pixelsLike(image, test)) / (image.width() * image.height());
}

// Grey fails: at 100 per channel, 100 is not above 240.
inline bool isMagenta(QRgb pixel)
{
    return qRed(pixel) > 2 * qGreen(pixel) + 40 && qBlue(pixel) > 2 * qGreen(pixel) + 40;
}

inline bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + qBlue(pixel) + 40;
}

} // namespace velk::test
