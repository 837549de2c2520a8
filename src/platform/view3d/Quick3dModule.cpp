// The 3-D module: all that links Quick 3D. It finds the world's code in the program, which exports it.

#include "platform/device/Log.h"
#include "platform/view3d/Quick3d.h"
#include "platform/view3d/Stage.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuick3D>
#include <QQuickGraphicsDevice>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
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

class OffscreenPainter final : public Painter {
public:
    OffscreenPainter(QSize pixels, const QColor& background)
    {
        if (!start()) {
            log::error("OffscreenView | OpenGL is not available");
            return;
        }
        m_target.emplace(pixels);
        m_window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(m_target->texture(), pixels));
        m_window.setColor(background);
        m_window.resize(pixels);
        m_window.contentItem()->setSize(pixels);
        m_stage.emplace(m_engine, *m_window.contentItem());
    }

    ~OffscreenPainter() override
    {
        // The members free what they hold on the graphics card.
        if (m_context.isValid())
            m_context.makeCurrent(&m_surface);
    }

    QImage render(const world::World& world, const world::Camera& camera) override
    {
        if (!m_stage)
            return {};
        m_stage->mirror(world, camera);
        m_control.polishItems();
        m_control.beginFrame();
        m_control.sync();
        m_control.render();
        m_control.endFrame();
        m_context.makeCurrent(&m_surface);
        return m_target->toImage();
    }

private:
    bool start()
    {
        m_context.setFormat(QQuick3D::idealSurfaceFormat());
        if (!m_context.create())
            return false;
        m_surface.setFormat(m_context.format());
        m_surface.create();
        m_window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&m_context));
        return m_context.makeCurrent(&m_surface) && m_control.initialize();
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::optional<QOpenGLFramebufferObject> m_target;
    QQmlEngine m_engine;
    QQuickRenderControl m_control;
    QQuickWindow m_window{&m_control};
    std::optional<Stage> m_stage;
};

} // namespace
} // namespace velk::view3d

extern "C" Q_DECL_EXPORT velk::view3d::Mirror* velkOpenStage(QQmlEngine& engine, QQuickItem& parent,
                                                             bool behind)
{
    return new velk::view3d::StageMirror(engine, parent, behind);
}

extern "C" Q_DECL_EXPORT velk::view3d::Painter* velkOpenPainter(QSize pixels, const QColor& background)
{
    return new velk::view3d::OffscreenPainter(pixels, background);
}
