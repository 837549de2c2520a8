/*
 * Writes files below the output folder and lays out the contact sheet. A failed write ends the
 * program, so callers have no result to check.
 */
#include "Output.h"

#include "art/Canvas.h"
#include "model/Bundles.h"

#include <QDir>
#include <QSaveFile>

namespace velk::assets {

void Output::write(const QString& path, const QByteArray& bytes) const
{
    // QSaveFile replaces the target only in commit(), so a failed write leaves an older file
    // intact.
    QSaveFile file(m_folder + "/" + path);
    if (!QDir().mkpath(QFileInfo(file.fileName()).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
}

void Output::servePicture(const QString& id, const QImage& image, const char* format) const
{
    const QString pattern = qstrcmp(format, "PNG") == 0 ? "server/png/%1.png" : "server/jpeg/%1.jpg";
    write(pattern.arg(id), encoded(image, format));
}

QImage Output::contactSheet() const
{
    constexpr int width = 2000, rowHeight = 420, gap = 12;
    QList<QRect> places;
    QPoint next(gap, gap);
    for (const QImage& image : m_shown) {
        // Upright pictures get the full 420, so 600 by 1000 becomes 252 by 420. Others get (420 -
        // 12) / 2 = 204. A change of height starts a new row.
        const int height = image.height() > image.width() ? rowHeight : (rowHeight - gap) / 2;
        const QSize size = image.size().scaled(width, height, Qt::KeepAspectRatio);
        if (!places.isEmpty() && (next.x() + size.width() > width || size.height() != places.last().height()))
            next = {gap, places.last().bottom() + gap};
        places.append({next, size});
        next.rx() += size.width() + gap;
    }

    // Relies on at least one shown picture, since last() needs an entry.
    Canvas canvas({width, places.last().bottom() + gap});
    canvas.cover(QColor(0x30343e));
    for (int i = 0; i < places.size(); ++i)
        canvas.drawImage(places[i], m_shown[i].scaled(places[i].size(), {}, Qt::SmoothTransformation));
    return canvas.opaquePicture();
}

} // namespace velk::assets
