#pragma once

#include "platform/world/Node.h"

#include <QPointer>

namespace velk::world {

/// One bit for each layer.
using LayerMask = quint32;

constexpr LayerMask maskOf(Layer layer)
{
    return LayerMask(1) << static_cast<int>(layer);
}

inline constexpr LayerMask defaultRayLayers = ~maskOf(Layer::IgnoreRaycast);

enum class Lighting { Studio, Warm };

struct Hit {
    Node* node = nullptr;
    float distance = 0;
};

/// The root nodes that are on stage, none of which it owns. `service<World>()` is the one that views show
/// unless given another; it outlives scenes.
class World : public QObject {
    Q_OBJECT

public:
    /// Puts a root on stage for as long as it lives.
    void add(Node& root);
    /// A clone of `model`, on stage.
    [[nodiscard]] std::unique_ptr<Node> instantiate(const Node& model);
    const std::vector<Node*>& roots() const { return m_roots; }

    Lighting lighting() const { return m_lighting; }
    void setLighting(Lighting lighting);

    /// The root that stands still behind all the others and covers the view, or none. Views draw it apart,
    /// so that it is drawn again only when it or their camera moves.
    Node* backdrop() const { return m_backdrop; }
    void setBackdrop(Node* root);

    /// The nearest collider of a shown node in `layers`, however far.
    std::optional<Hit> cast(const Ray& ray, LayerMask layers = defaultRayLayers) const;

Q_SIGNALS:
    void changed();

private:
    std::vector<Node*> m_roots;
    Lighting m_lighting = Lighting::Studio;
    QPointer<Node> m_backdrop;
};

} // namespace velk::world
