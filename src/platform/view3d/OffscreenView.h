#pragma once

#include "platform/async/Promise.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

QT_FORWARD_DECLARE_CLASS(QQuickItem)

namespace velk::view3d {

class Painter;

/// Draws a world into images of its own size, unseen, in the window of an item made by QML: the window's
/// render thread draws them as part of its next frame, so that no other thread draws beside it. The window
/// lends it a canvas of its own, which it gives back when destroyed. Keep one for a whole video: its first
/// frame is the slow one.
class OffscreenView {
public:
    OffscreenView(QQuickItem& beside, QSize pixels, const QColor& background = Qt::black);
    ~OffscreenView();

    /// The world as it is now, with the aspect of this view whatever the camera's. The world may change once
    /// this returns, but the next picture is asked for only once this one has come. Null without the 3-D
    /// module, or while the window is hidden.
    Promise<QImage> render(const world::World& world, const world::Camera& camera);

private:
    std::unique_ptr<Painter> m_painter;
};

} // namespace velk::view3d
