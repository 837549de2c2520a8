#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// A lone tap square for a scene that wants no other control: it binds its square's opacity to `squareAlpha`,
/// and hides its button once `HideSquare` is set.
class HologramManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool HideSquare MEMBER HideSquare NOTIFY changed)
    Q_PROPERTY(qreal squareAlpha READ squareAlpha NOTIFY changed)

public:
    explicit HologramManager(QObject* parent = nullptr);

    /// Holds the viewer's trophy still.
    Q_INVOKABLE void start();
    Q_INVOKABLE void TapToHide();
    qreal squareAlpha() const { return m_fade.currentValue().toReal(); }

Q_SIGNALS:
    void changed();

private:
    bool HideSquare = false;
    QVariantAnimation m_fade;
};

} // namespace velk
