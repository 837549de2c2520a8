// The 3-D module: all that links Quick 3D. It finds the world's code in the program, which exports it.

#include "platform/device/Log.h"
#include "platform/view3d/Quick3d.h"
#include "platform/view3d/Stage.h"

#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace velk::view3d {
namespace {

class StageMirror final : public Mirror {
public:
    StageMirror(QQmlEngine& engine, QQuickItem& parent, bool behind) : m_stage(engine, parent, behind) {}

    void mirror(const world::World& world, const world::Camera& camera) override
    {
        m_stage.mirror(world, camera);
    }
    void mirror(const std::vector<world::Node*>& roots, world::Lighting lighting,
                const world::Camera& camera) override
    {
        m_stage.mirror(roots, lighting, camera);
    }
    void awaitFrameEnd() const override { m_stage.awaitFrameEnd(); }
    void setShown(bool shown) const override { m_stage.setShown(shown); }
    void setMagnification(qreal magnification) override { m_stage.setMagnification(magnification); }
    void setFrame(const QRect& frame) override { m_stage.setFrame(frame); }
    bool isWornOut() const override { return m_stage.isWornOut(); }

private:
    Stage m_stage;
};

/// Draws on a hidden item of the window, which the window's render thread draws with the window's own context
/// when asked for a grab. Tried: a context of its own, drawn on this thread, crashed llvmpipe about once in a
/// hundred videos, whose texture uploads on the render thread read the other context's state as it changed.
class CanvasPainter final : public Painter {
public:
    CanvasPainter(QQuickItem& beside, QSize pixels, const QColor& background, QQmlEngine& engine)
        : m_pixels(pixels),
          m_canvas(Resources(engine).create(
              "OffscreenCanvas", {{"parent", QVariant::fromValue(&beside)}, {"color", background}})),
          m_stage(engine, canvas())
    {
    }

    void render(const world::World& world, const world::Camera& camera, Drawn drawn) override
    {
        QQuickItem& canvas = this->canvas();
        // The view draws at its size times the window's ratio.
        const QQuickWindow* window = canvas.window();
        canvas.setSize(QSizeF(m_pixels) / (window ? window->effectiveDevicePixelRatio() : 1));
        m_stage.mirror(world, camera);
        // Kept until the next, so that it is not destroyed from within its own signal.
        m_grab = canvas.grabToImage(m_pixels);
        if (!m_grab) {
            drawn({});
            return;
        }
        QObject::connect(m_grab.get(), &QQuickItemGrabResult::ready, &canvas,
                         [result = m_grab.get(), drawn = std::move(drawn)] { drawn(result->image()); });
    }

private:
    QQuickItem& canvas() const { return *qobject_cast<QQuickItem*>(m_canvas.get()); }

    QSize m_pixels;
    std::unique_ptr<QObject> m_canvas;
    /// The render thread may be drawing it: it goes after the stage, which waits for the frame's end.
    QSharedPointer<QQuickItemGrabResult> m_grab;
    Stage m_stage;
};

} // namespace
} // namespace velk::view3d

extern "C" Q_DECL_EXPORT velk::view3d::Mirror* velkOpenStage(QQmlEngine& engine, QQuickItem& parent,
                                                             bool behind)
{
    return new velk::view3d::StageMirror(engine, parent, behind);
}

extern "C" Q_DECL_EXPORT velk::view3d::Painter* velkOpenPainter(QQuickItem& beside, QSize pixels,
                                                                const QColor& background)
{
    QQmlEngine* engine = qmlEngine(&beside);
    if (!engine) {
        velk::log::error("OffscreenView | the item is not made by QML");
        return nullptr;
    }
    return new velk::view3d::CanvasPainter(beside, pixels, background, *engine);
}
