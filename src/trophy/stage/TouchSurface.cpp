/*
 * Turns Qt mouse, touch and wheel events into gesture signals in canvas pixels. A lone finger, or
 * the mouse, goes through followFinger(), which needs a press before it reports moves or a
 * release. m_finger and m_pair are never both set, so a gesture has either one finger or two.
 */
#include "trophy/stage/TouchSurface.h"

#include <QQuickWindow>

#include <algorithm>

namespace velk {

TouchSurface::TouchSurface(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void TouchSurface::mousePressEvent(QMouseEvent* event)
{
    followFinger(event->point(0));
}

void TouchSurface::mouseMoveEvent(QMouseEvent* event)
{
    followFinger(event->point(0));
}

void TouchSurface::mouseReleaseEvent(QMouseEvent* event)
{
    followFinger(event->point(0));
    Q_EMIT lifted();
}

void TouchSurface::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        // A cancelled touch is forgotten without `ended`.
        m_finger.reset();
        m_pair.reset();
    } else if (event->pointCount() == 1) {
        m_pair.reset();
        followFinger(event->point(0));
    } else {
        // Forgetting the lone finger silences it for good: when the other one lifts, it reports
        // nothing until a new press.
        m_finger.reset();
        const QVector2D now = toCanvas(event->point(1).position()) - toCanvas(event->point(0).position());
        const std::optional<QVector2D> before = std::exchange(m_pair, now);
        // The first event with two fingers only stores their vector. With three or more the vector
        // is kept up to date, but nothing is sent.
        if (before && event->pointCount() == 2 && event->isUpdateEvent())
            Q_EMIT twoFingersMoved(*before, now);
    }
    if (event->isEndEvent())
        Q_EMIT lifted();
}

void TouchSurface::wheelEvent(QWheelEvent* event)
{
    constexpr float spreadPerNotch = 36;
    constexpr float degreesPerNotch = 5;
    // Some systems turn the wheel sideways while Shift is down.
    const float notches = (event->angleDelta().x() + event->angleDelta().y()) / 120.0f;
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        Q_EMIT wheelTwisted(notches * degreesPerNotch);
    else if (notches != 0)
        Q_EMIT wheelPinched(notches * spreadPerNotch);
}

float TouchSurface::pixelsPerPoint(const QQuickItem* item)
{
    constexpr float atFullSize = 3;
    const QQuickWindow* window = item ? item->window() : nullptr;
    if (!window || window->width() <= 0 || window->height() <= 0)
        return atFullSize;
    // A window of 207 x 736 halves the width, so a point counts 6 pixels; larger windows stay at
    // 3.
    return atFullSize / std::min({1.0F, window->width() / 414.0F, window->height() / 736.0F});
}

QVector2D TouchSurface::toCanvas(QPointF point) const
{
    // Qt Quick measures y downwards from the top, hence the flip.
    return QVector2D(point.x(), height() - point.y()) * pixelsPerPoint(this);
}

void TouchSurface::followFinger(const QEventPoint& finger)
{
    const QVector2D position = toCanvas(finger.position());
    if (finger.state() == QEventPoint::Pressed) {
        m_finger = position;
        Q_EMIT began(position);
    } else if (m_finger && finger.state() == QEventPoint::Released) {
        m_finger.reset();
        Q_EMIT ended(position);
    } else if (m_finger && position != *m_finger) {
        // The exchange makes this position the start of the next travel, so the steps add up
        // without gaps.
        Q_EMIT moved(position - *std::exchange(m_finger, position));
    }
}

} // namespace velk
