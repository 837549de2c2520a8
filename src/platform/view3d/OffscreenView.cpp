#include "platform/view3d/OffscreenView.h"

#include "platform/view3d/Quick3d.h"

namespace velk::view3d {

OffscreenView::OffscreenView(QSize pixels, const QColor& background)
    : m_painter(openPainter(pixels, background))
{
}

OffscreenView::~OffscreenView() = default;

QImage OffscreenView::render(const world::World& world, const world::Camera& camera)
{
    return m_painter ? m_painter->render(world, camera) : QImage();
}

} // namespace velk::view3d
