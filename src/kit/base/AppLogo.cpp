/*
 * Rasterises the embedded SVG logo directly at the asked size, keeping its proportions.
 */
#include "kit/base/AppLogo.h"

#include <QImageReader>

namespace velk {

QImage appLogo(int longestSide)
{
    QImageReader reader(":/qt/qml/velkcup/kit/base/logo.svg");
    reader.setScaledSize(reader.size().scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace velk
