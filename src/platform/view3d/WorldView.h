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

public:
    explicit WorldView(QQuickItem* parent = nullptr);
    ~WorldView() override;

    world::Camera& camera() { return m_camera; }

    /// Shows `world` in place of `service<World>()`.
    void setWorld(world::World& world);

protected:
    void updatePolish() override;
    void releaseResources() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    world::Camera m_camera;
    QPointer<world::World> m_world;
    std::unique_ptr<Mirror> m_stage;
};

} // namespace velk::view3d
