#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"

namespace velk::view3d {

class Painter;

/// Draws a world into images, without a window. Keep one for a whole video: its first frame is the slow one.
class OffscreenView {
public:
    explicit OffscreenView(QSize pixels, const QColor& background = Qt::black);
    ~OffscreenView();

    /// The world as it is now, with the aspect of this view whatever the camera's. Null without OpenGL or
    /// the 3-D module.
    QImage render(const world::World& world, const world::Camera& camera);

private:
    std::unique_ptr<Painter> m_painter;
};

} // namespace velk::view3d
