#include "platform/view3d/OffscreenView.h"

#include "platform/device/Log.h"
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

class OffscreenView::Renderer {
public:
    Renderer(QSize pixels, const QColor& background)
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

    ~Renderer()
    {
        // The members free what they hold on the graphics card.
        if (m_context.isValid())
            m_context.makeCurrent(&m_surface);
    }

    QImage render(const world::World& world, const world::Camera& camera)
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

OffscreenView::OffscreenView(QSize pixels, const QColor& background)
    : m_renderer(std::make_unique<Renderer>(pixels, background))
{
}

OffscreenView::~OffscreenView() = default;

QImage OffscreenView::render(const world::World& world, const world::Camera& camera)
{
    return m_renderer->render(world, camera);
}

} // namespace velk::view3d
