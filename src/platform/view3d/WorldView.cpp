#include "platform/view3d/WorldView.h"

#include "platform/service/Service.h"
#include "platform/view3d/Quick3d.h"

namespace velk::view3d {

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&m_camera, &world::Node::changed, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    setWorld(service<world::World>());
}

WorldView::~WorldView() = default;

void WorldView::releaseResources()
{
    // The stage's view frees its nodes as it leaves the window, right after this.
    if (m_stage)
        m_stage->awaitFrameEnd();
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
        m_stage = openStage(*qmlEngine(this), *this);
    if (m_stage)
        m_stage->mirror(*m_world, m_camera);
}

void WorldView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!newGeometry.isEmpty())
        m_camera.setAspect(newGeometry.width() / newGeometry.height());
}

} // namespace velk::view3d
