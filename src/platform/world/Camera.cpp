/*
 * Treats the picture as a plane that grows with its distance from the camera, so that pointAt and
 * viewPointOf undo each other for points beyond the near plane.
 */
#include "platform/world/Camera.h"

#include <QtMath>

namespace velk::world {

Camera::Camera(const QString& name) : Node(name)
{
    setLocalPosition({0, 0.1f, 0});
}

void Camera::setFieldOfView(float degrees)
{
    if (std::exchange(m_fieldOfView, degrees) != degrees)
        Q_EMIT changed();
}

QVector3D Camera::pointAt(QPointF viewPoint, float depth) const
{
    // The picture's height one unit ahead, about 1.155 at 60 degrees. `depth` counts along the
    // forward axis, not along the ray.
    const float height = 2 * std::tan(qDegreesToRadians(m_fieldOfView) / 2);
    const QVector3D ahead((viewPoint.x() - 0.5) * height * m_aspect, (viewPoint.y() - 0.5) * height, 1);
    return position() + rotation().rotatedVector(ahead * depth);
}

Ray Camera::rayThrough(QPointF viewPoint) const
{
    const QVector3D origin = position();
    return {origin, (pointAt(viewPoint, 1) - origin).normalized()};
}

std::optional<QPointF> Camera::viewPointOf(QVector3D point) const
{
    const QVector3D ahead = rotation().conjugated().rotatedVector(point - position());
    // This has to come before the division by z, which fails at 0 and mirrors points behind the
    // camera.
    if (ahead.z() < nearPlane)
        return std::nullopt;
    const float height = 2 * std::tan(qDegreesToRadians(m_fieldOfView) / 2) * ahead.z();
    return QPointF(ahead.x() / (height * m_aspect) + 0.5, ahead.y() / height + 0.5);
}

} // namespace velk::world
