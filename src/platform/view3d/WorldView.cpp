#include "platform/view3d/WorldView.h"

#include "platform/service/Service.h"
#include "platform/view3d/Quick3d.h"

#include <QLineF>
#include <QQuickWindow>

#include <numbers>

namespace velk::view3d {
namespace {

/// What the node and its shown descendants draw, in the node's own frame.
world::Box shownBounds(const world::Node& node)
{
    world::Box box;
    if (!node.isShown() || node.transform().isFlat())
        return box;
    for (const world::Surface& surface : node.surfaces())
        box.include(surface.mesh->bounds());
    if (node.text())
        box.include(
            world::Box::around({}, {float(node.text()->box.width()), float(node.text()->box.height()), 0}));
    for (const auto& child : node.childNodes()) {
        if (const world::Box inner = shownBounds(*child); !inner.isEmpty())
            box.include(child->transform().map(inner));
    }
    return box;
}

/// The corners of a prism that holds `root` however it turns about `axis` where it stands: an octagon about
/// the axis, its first side facing along `side`.
std::vector<QVector3D> turningHull(const world::Node& root, QVector3D axis, QVector3D side)
{
    const world::Box box = shownBounds(root);
    if (box.isEmpty())
        return {};
    const QVector3D centre = root.position();
    float radius = 0;
    float low = world::infinity;
    float high = -world::infinity;
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D offset =
            root.toWorld(QVector3D((corner & 1 ? box.max : box.min).x(), (corner & 2 ? box.max : box.min).y(),
                                   (corner & 4 ? box.max : box.min).z())) -
            centre;
        const float along = QVector3D::dotProduct(offset, axis);
        radius = std::max(radius, (offset - along * axis).length());
        low = std::min(low, along);
        high = std::max(high, along);
    }
    constexpr float eighth = std::numbers::pi_v<float> / 4;
    // The octagon's corners lie further out than the circle that it holds.
    const float reach = radius / std::cos(eighth / 2);
    const QVector3D depth = QVector3D::crossProduct(axis, side);
    std::vector<QVector3D> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const float angle = eighth * (corner + 0.5f);
        const QVector3D out = reach * (std::cos(angle) * side + std::sin(angle) * depth);
        corners.push_back(centre + low * axis + out);
        corners.push_back(centre + high * axis + out);
    }
    return corners;
}

} // namespace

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
    m_stage->setMagnification(magnification());
    m_stage->setFrame(frameFor(others));
    m_stage->mirror(others, m_world->lighting(), m_camera);
    mirrorBackdrop(backdrop);
}

QRect WorldView::frameFor(const std::vector<world::Node*>& roots)
{
    const QRect whole(QPoint(), (size() * magnification()).toSize());
    QRectF drawn;
    for (const world::Node* root : roots) {
        if (!root->isShownInHierarchy())
            continue;
        for (const QVector3D corner : turningHull(*root, m_camera.up(), m_camera.right())) {
            const std::optional<QPointF> seen = m_camera.viewPointOf(corner);
            if (!seen)
                return m_frame = whole;
            const QPointF pixel(seen->x() * whole.width(), (1 - seen->y()) * whole.height());
            drawn |= QRectF(pixel, QSizeF(0.001, 0.001));
        }
    }
    // A pixel more on each side for the edges' smoothing.
    const QRect needed = drawn.isNull() ? QRect() : drawn.toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
    if (needed.isEmpty())
        return m_frame = QRect(0, 0, 1, 1);
    const auto area = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
    if (!m_frame.contains(needed) || area(needed) * 2 < area(m_frame) || !whole.contains(m_frame)) {
        // With room to grow, so that a zoom does not change it at every step.
        const int margin = whole.height() / 32;
        m_frame = needed.adjusted(-margin, -margin, margin, margin) & whole;
        // Its left and bottom edges on the corners of the blocks that the rasteriser walks from the view's
        // bottom left, so that it rounds every edge as the whole would: else edges differ by a sample.
        constexpr int block = 16;
        const int bottom = (whole.bottom() - m_frame.bottom()) / block * block;
        m_frame.setCoords(m_frame.left() / block * block, m_frame.top(), m_frame.right(),
                          whole.bottom() - bottom);
    }
    return m_frame;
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
        m_back->setMagnification(magnification());
        m_back->mirror(backdrop ? std::vector{backdrop} : std::vector<world::Node*>{}, m_world->lighting(),
                       m_camera);
        m_back->setShown(backdrop);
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
    polish();
}

} // namespace velk::view3d
