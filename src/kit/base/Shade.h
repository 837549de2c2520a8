#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace velk {

/// Lies under texts drawn over a picture or a backdrop, so that they stay readable whatever is behind:
/// a plate of the ground that sets `ink` off best (the stage's under light text, paper under dark text),
/// just dense enough that text of `ink` reaches `ratio` against it even over white or black. Its edges
/// fade out over `feather`; the plate is whole inside them. Behind whatever extends it past an edge of the
/// screen, it fades out of sight.
class Shade : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor ink MEMBER m_ink NOTIFY changed)
    Q_PROPERTY(qreal ratio MEMBER m_ratio NOTIFY changed)
    Q_PROPERTY(qreal feather MEMBER m_feather NOTIFY changed)
    Q_PROPERTY(QColor colour READ colour NOTIFY changed)

public:
    explicit Shade(QQuickItem* parent = nullptr);

    /// The plate's colour, with its opacity.
    QColor colour() const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor m_ink;
    qreal m_ratio = 4.5;
    qreal m_feather = 32;
};

} // namespace velk
