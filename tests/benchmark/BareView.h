#pragma once

#include "benchmark/BareWindow.h"
#include "platform/view3d/Resources.h"
#include "platform/world/Camera.h"

namespace velk::bench {

/// The meshes and base pictures of `model`, seen through a copy of `camera` in a plain Quick 3-D view of
/// `size` with a light, stock materials and four-sample antialiasing, turning about the upright as the viewer
/// turns a trophy, in front of those of `still`, unlit and standing still.
class BareView {
public:
    BareView(const std::vector<world::Node*>& model, const std::vector<world::Node*>& still,
             const world::Camera& camera, QSize size);
    ~BareView();

    QQuickWindow& window() const { return m_window.window(); }
    void setAntialiased(bool antialiased) const;

private:
    void mirror(const world::Node& node, QQuick3DObject& parent, bool lit);

    BareWindow m_window;
    view3d::Resources m_resources;
    QQmlComponent m_model;
    std::vector<view3d::Resources::Shared> m_held;
    std::vector<std::unique_ptr<QObject>> m_objects;
};

} // namespace velk::bench
