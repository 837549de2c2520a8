/*
 * Sets a sticker into a named child of a medal's picture, flattens the result and caches it under
 * both images' cache keys and the place.
 */
#include "trophy/state/MedalPicture.h"

#include "platform/service/Service.h"

#include <QCache>

namespace velk {
namespace {

constexpr qsizetype keptBytes = 48 << 20;

struct ComposedMedals {
    QCache<QString, QImage> images{keptBytes};
};

} // namespace

QImage medalPicture(const QImage& plain, const PicturePtr& medal, const QImage& sticker, const QString& place)
{
    if (!medal || medal->image.isNull() || sticker.isNull() || !medal->child(place))
        return plain;
    auto& images = service<ComposedMedals>().images;
    const QString key = QString("%1 %2 %3").arg(medal->image.cacheKey()).arg(sticker.cacheKey()).arg(place);
    if (const QImage* known = images.object(key))
        return *known;
    bundle::Picture withSticker = medal->withImage(place, sticker);
    // A sticker set in a place of its own stands in for the medal's usual seat.
    if (bundle::Picture* seat = withSticker.child(u"pastille"); seat && place != u"pastille")
        seat->shown = false;
    const QImage composed = withSticker.flattened();
    // The cache owns this copy and deletes it at once if it exceeds `keptBytes`, so the caller
    // gets `composed` and not the cached pointer.
    images.insert(key, new QImage(composed), composed.sizeInBytes());
    return composed;
}

} // namespace velk
