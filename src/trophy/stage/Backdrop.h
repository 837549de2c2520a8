#pragma once

#include "platform/world/Node.h"

#include <QPointer>

#include <functional>

namespace velk {

/// What stands behind the trophy: a 3-D background, which is its trophy's, or a photo. One at a time.
class Backdrop {
public:
    /// `changed` is called whenever what stands behind changes.
    explicit Backdrop(std::function<void()> changed);

    void show(world::Node& background);
    /// The photo covers a view of that aspect without being stretched.
    void show(const QImage& photo, float viewAspect);
    void clear();
    /// While it is veiled, nothing of it shows, not even a background that comes in meanwhile.
    void setVeiled(bool veiled);
    /// Something stands behind, a photo or a 3-D background, over which texts need a shade.
    bool showsAny() const { return BackGround && !m_veiled; }

private:
    void showOnly(world::Node* node);

    QPointer<world::Node> BackGround; ///< What is on show, which may be the quad.
    world::Node BackgroundQuad{"BackgroundQuad"};
    bool m_veiled = false;
    std::function<void()> m_changed;
};

} // namespace velk
