/*
 * Forwards each request to one painter, opened in the constructor and kept, and turns the
 * painter's callback into a promise.
 */
#include "platform/view3d/OffscreenView.h"

#include "platform/view3d/Quick3d.h"

namespace velk::view3d {

OffscreenView::OffscreenView(QQuickItem& beside, QSize pixels, const QColor& background)
    : m_painter(openPainter(beside, pixels, background))
{
}

OffscreenView::~OffscreenView() = default;

Promise<QImage> OffscreenView::render(const world::World& world, const world::Camera& camera)
{
    // openPainter may have given null: the promise then comes back already resolved, with a null
    // image.
    if (!m_painter)
        return Promise<QImage>::resolved({});
    const Promise<QImage> drawn;
    m_painter->render(world, camera, [drawn](const QImage& image) { drawn.resolve(image); });
    return drawn;
}

} // namespace velk::view3d
