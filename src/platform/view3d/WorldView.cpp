#include "platform/view3d/WorldView.h"

#include "platform/service/Service.h"
#include "platform/view3d/Quick3d.h"

#include <QLineF>
#include <QQuickWindow>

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
    for (const auto& stage : {&m_stage, &m_back}) {
        if (*stage)
            (*stage)->awaitFrameEnd();
    }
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
    // The backdrop's stage is replaced with the other. Tried: replacing the other alone, memory grew by
    // 60 MB over 200 swipes.
    if (!m_stage || m_stage->isWornOut() || (m_back && m_back->isWornOut())) {
        m_back.reset();
        m_stage = openStage(*qmlEngine(this), *this);
        if (!m_stage)
            return;
    }
    world::Node* backdrop = m_world->backdrop();
    if (backdrop && !backdrop->isShownInHierarchy())
        backdrop = nullptr;
    std::vector<world::Node*> others = m_world->roots();
    std::erase(others, backdrop);
    m_stage->mirror(others, m_world->lighting(), m_camera);
    m_stage->setMagnification(magnification());
    mirrorBackdrop(backdrop);
}

qreal WorldView::magnification() const
{
    return QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length();
}

void WorldView::mirrorBackdrop(world::Node* backdrop)
{
    // Kept while there is none, so that the next one costs no new scene.
    if (backdrop && !m_back)
        m_back = openStage(*qmlEngine(this), *this, true);
    if (m_back) {
        m_back->mirror(backdrop ? std::vector{backdrop} : std::vector<world::Node*>{}, m_world->lighting(),
                       m_camera);
        m_back->setShown(backdrop);
        m_back->setMagnification(magnification());
    }
    const bool covered = backdrop != nullptr;
    if (std::exchange(m_covered, covered) != covered)
        Q_EMIT coveredChanged();
}

void WorldView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The items above scale with the window, which the item's own geometry need not follow.
    if (change == ItemSceneChange) {
        disconnect(m_windowWidth);
        disconnect(m_windowHeight);
        if (value.window) {
            m_windowWidth = connect(value.window, &QWindow::widthChanged, this, &QQuickItem::polish);
            m_windowHeight = connect(value.window, &QWindow::heightChanged, this, &QQuickItem::polish);
        }
    }
}

void WorldView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!newGeometry.isEmpty())
        m_camera.setAspect(newGeometry.width() / newGeometry.height());
}

} // namespace velk::view3d
