#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"

namespace velk::view3d {

/// Draws a world into images, without a window. Keep one for a whole video: its first frame is the slow one.
class OffscreenView {
public:
    explicit OffscreenView(QSize pixels, const QColor& background = Qt::black);
    ~OffscreenView();

    /// The world as it is now, with the aspect of this view whatever the camera's. Null without OpenGL.
    QImage render(const world::World& world, const world::Camera& camera);

private:
    class Renderer;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace velk::view3d
