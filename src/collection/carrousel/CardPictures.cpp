/*
 * Keeps converted card pictures, keyed by the cache key of their source image. prepare fills the
 * store ahead of a turn, and picture reads from it, converting on the spot when nothing is ready.
 */
#include "collection/carrousel/CardPictures.h"

#include "trophy/stage/Decoration.h"

namespace velk {

QImage CardPictures::picture(const Velkcup& trophy)
{
    const QImage source = sourceOf(trophy);
    const auto ready = m_ready.constFind(source.cacheKey());
    return ready != m_ready.cend() ? *ready : converted(source);
}

bool CardPictures::prepare(const QList<VelkcupPtr>& trophies)
{
    QHash<qint64, QImage> kept;
    for (const VelkcupPtr& trophy : trophies) {
        const qint64 key = sourceOf(*trophy).cacheKey();
        if (const auto ready = m_ready.constFind(key); ready != m_ready.cend())
            kept.insert(key, *ready);
    }
    // Pictures not asked for this time are dropped here, before a new one is converted.
    m_ready = kept;
    for (const VelkcupPtr& trophy : trophies) {
        const QImage source = sourceOf(*trophy);
        if (!m_ready.contains(source.cacheKey())) {
            m_ready.insert(source.cacheKey(), converted(source));
            // One conversion per call; the caller comes back until the answer is false.
            return true;
        }
    }
    return false;
}

QImage CardPictures::sourceOf(const Velkcup& trophy) const
{
    // The trophy's own picture wins over the special one, and the blank stands in when both are
    // null.
    for (const QImage& picture : {trophy.carrouselPicture(), specialPicture(trophy.Name)}) {
        if (!picture.isNull())
            return picture;
    }
    return m_blank;
}

QImage CardPictures::converted(const QImage& source)
{
    return source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace velk
