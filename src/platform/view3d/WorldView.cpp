#include "platform/view3d/WorldView.h"

#include "platform/service/Service.h"
#include "platform/view3d/Stage.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>

namespace velk::view3d {
namespace {

/// Returns once the render thread, if there is one, has finished the frame that it is drawing.
void awaitFrameEnd(QQuickWindow& window)
{
    // A window that is not drawing deletes a job without running it.
    struct Marker : QRunnable {
        explicit Marker(QSemaphore& passed) : releaser(passed) {}
        void run() override {}
        QSemaphoreReleaser releaser;
    };
    QSemaphore passed;
    window.scheduleRenderJob(new Marker(passed), QQuickWindow::NoStage);
    passed.acquire();
}

} // namespace

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&m_camera, &world::Node::changed, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    setWorld(service<world::World>());
}

WorldView::~WorldView()
{
    WorldView::releaseResources();
}

void WorldView::releaseResources()
{
    // Qt 6.4 frees a View3D's nodes on this thread, even while the render thread is walking them.
    if (m_stage && window())
        awaitFrameEnd(*window());
}

void WorldView::setWorld(world::World& world)
{
    if (m_world)
        m_world->disconnect(this);
    m_world = &world;
    connect(&world, &world::World::changed, this, &QQuickItem::polish);
    polish();
}

void WorldView::updatePolish()
{
    if (!m_world || !isVisible())
        return;
    if (!m_stage || m_stage->isWornOut())
        m_stage = std::make_unique<Stage>(*qmlEngine(this), *this);
    m_stage->mirror(*m_world, m_camera);
}

void WorldView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!newGeometry.isEmpty())
        m_camera.setAspect(newGeometry.width() / newGeometry.height());
}

} // namespace velk::view3d
