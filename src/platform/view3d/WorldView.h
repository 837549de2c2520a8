#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"

#include <QPointer>
#include <QQuickItem>

namespace velk::view3d {

class Mirror;

/// Shows a world through a camera of its own, over whatever lies behind the item. It takes no input, and
/// draws again only after a change. Several views may show one world.
class WorldView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The world's backdrop is on show, and covers whatever lies behind the item.
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    explicit WorldView(QQuickItem* parent = nullptr);
    ~WorldView() override;

    world::Camera& camera() { return m_camera; }

    /// Shows `world` in place of `service<World>()`.
    void setWorld(world::World& world);
    bool isCovered() const { return m_covered; }

Q_SIGNALS:
    void coveredChanged();

protected:
    void updatePolish() override;
    void releaseResources() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void mirrorBackdrop(world::Node* backdrop);
    /// Where the stage draws `roots`, in the window's pixels from the item's top left. It holds them however
    /// they turn about the camera's up axis, and changes only when they outgrow it or shrink well within it,
    /// so that a turning trophy keeps one frame.
    QRect frameFor(const std::vector<world::Node*>& roots);
    /// The window's pixels along one of the item's, less the screen's own ratio.
    qreal magnification() const;

    world::Camera m_camera;
    QPointer<world::World> m_world;
    std::unique_ptr<Mirror> m_stage;
    /// The backdrop's.
    std::unique_ptr<Mirror> m_back;
    QRect m_frame;
    bool m_covered = false;
    QMetaObject::Connection m_windowWidth;
    QMetaObject::Connection m_windowHeight;
};

} // namespace velk::view3d
