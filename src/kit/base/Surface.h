#pragma once

#include <QColor>
#include <QQuickItem>

namespace velk {

/// Attached to any item, the colours of the surface that it stands on. `Surface.dark: true` makes an item
/// and all inside it a dark stage, `false` light paper; everything else takes after its parent.
class Surface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Surface is an attached property")
    QML_ATTACHED(velk::Surface)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor ground READ ground NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor line READ line NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY changed)
    Q_PROPERTY(QColor alert READ alert NOTIFY changed)
    Q_PROPERTY(QColor wash READ wash NOTIFY changed)

public:
    explicit Surface(QObject* owner);
    static Surface* qmlAttachedProperties(QObject* owner) { return new Surface(owner); }

    bool dark() const;
    void setDark(bool dark);

    QColor ground() const { return colour("Ground"); }
    QColor card() const { return colour("Card"); }
    QColor line() const { return colour("Line"); }
    QColor text() const { return colour("Text"); }
    QColor muted() const { return colour("Muted"); }
    /// The accent, in a shade that is readable as text.
    QColor highlight() const { return colour("Highlight"); }
    QColor alert() const { return colour("Alert"); }
    /// A veil for what is pressed, and for quiet fills.
    QColor wash() const { return colour("Wash"); }

Q_SIGNALS:
    void changed();

private:
    static Surface* of(const QQuickItem* item);
    static void announce(const QQuickItem* item);
    QColor colour(const char* role) const;

    const QQuickItem* m_item;
    std::optional<bool> m_dark;
};

} // namespace velk
