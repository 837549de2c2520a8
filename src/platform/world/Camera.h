#pragma once

#include "platform/world/Node.h"

namespace velk::world {

/// A perspective camera that looks along its forward axis. It starts at (0, 0.1, 0).
/// View points run from (0, 0) at the bottom left of its picture to (1, 1) at the top right.
class Camera final : public Node {
public:
    static constexpr float nearPlane = 0.01f;
    static constexpr float farPlane = 100;

    explicit Camera(const QString& name = {});

    /// Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees);

    /// Width over height; the view that owns the camera keeps it up to date.
    float aspect() const { return m_aspect; }
    void setAspect(float aspect) { m_aspect = aspect; }

    /// The point of the world seen at `viewPoint`, `depth` units ahead.
    QVector3D pointAt(QPointF viewPoint, float depth) const;
    Ray rayThrough(QPointF viewPoint) const;
    /// Where `point` is seen; none when it is not ahead of the near plane.
    std::optional<QPointF> viewPointOf(QVector3D point) const;

private:
    float m_fieldOfView = 60;
    float m_aspect = 9.0f / 16;
};

} // namespace velk::world
