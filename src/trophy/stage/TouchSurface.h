#pragma once

#include <QQuickItem>
#include <QVector2D>

namespace velk {

/// Reports the fingers that no control took, in pixels of the canvas with y up: 1242 x 2208 at the least. The
/// mouse is a finger, the wheel a pinch, and Shift with the wheel a twist.
class TouchSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Canvas pixels to a point of `item`'s scene: 3, but more in a window under 414 x 736, which lays the
    /// scenes out at its own size, so that a gesture asks the same share of the screen as on a larger phone.
    static float pixelsPerPoint(const QQuickItem* item);

    explicit TouchSurface(QQuickItem* parent = nullptr);

Q_SIGNALS:
    // One finger. It never ends once a second one has joined it.
    void began(QVector2D position);
    void moved(QVector2D travel);
    void ended(QVector2D position);

    /// Two fingers moved; each vector runs from the first finger to the second.
    void twoFingersMoved(QVector2D before, QVector2D now);
    /// A finger was lifted, alone or not.
    void lifted();

    void wheelPinched(float spread);
    void wheelTwisted(float degrees);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QVector2D toCanvas(QPointF point) const;
    void followFinger(const QEventPoint& finger);

    /// Where the lone finger is, or the vector between the two.
    std::optional<QVector2D> m_finger;
    std::optional<QVector2D> m_pair;
};

} // namespace velk
