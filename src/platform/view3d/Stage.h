#pragma once

#include "platform/view3d/Resources.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

#include <QPointer>

QT_FORWARD_DECLARE_CLASS(QQuickItem)
QT_FORWARD_DECLARE_CLASS(QQuickWindow)

namespace velk::view3d {

/// A Quick 3D scene that fills an item and mirrors a world. A node gets its double when first shown, and
/// loses it when destroyed.
class Stage {
public:
    /// A stage that is `behind` stays under the others of its parent item. Its picture is laid on the window
    /// smoothly when the parent item is smooth.
    Stage(QQmlEngine& engine, QQuickItem& parent, bool behind = false);
    ~Stage();

    void mirror(const world::World& world, const world::Camera& camera);
    /// Shows those of the world's roots alone.
    void mirror(const std::vector<world::Node*>& roots, world::Lighting lighting,
                const world::Camera& camera);

    /// Lets go of every double, as if the world were empty.
    void clear();

    /// Returns once the render thread, if there is one, has finished the frame that it is drawing. Qt 6.4
    /// frees a view's nodes on this thread, even while the render thread is walking them; so does it once
    /// the view has left its window, which may still be drawing it.
    void awaitFrameEnd() const;
    void setShown(bool shown) const;
    /// Draws at `magnification` times the parent item's size, for a parent that the items above it enlarge.
    void setMagnification(qreal magnification);
    /// Draws only `frame`, in the window's pixels from the top left of the full picture, which is the same
    /// there as if the whole were drawn. A null one is the whole.
    void setFrame(const QRect& frame) { m_frame = frame; }

    /// Quick 3D 6.4 keeps some 13 kB for each surface it ever drew, until a window's last view is destroyed.
    /// True once that adds up to enough to be worth a new stage.
    bool isWornOut() const;

private:
    /// What a surface's look depends on beside the node itself.
    struct Setting {
        world::Lighting lighting;
        bool mirrored = false;

        bool operator==(const Setting&) const = default;
    };

    struct Part;
    struct Double;
    using Doubles = std::map<const world::Node*, std::unique_ptr<Double>>;

    static size_t countParts(const Doubles& doubles);

    /// Lays the view on its frame and has the lens draw that part of the camera's picture.
    void frame(const world::Camera& camera) const;

    void mirror(world::Node& node, Doubles& siblings, QQuick3DObject& parent, Setting setting);
    std::vector<Part> partsOf(const world::Node& node, QQuick3DObject& parent, Setting setting);
    Part partOf(const world::Surface& surface, QQuick3DObject& parent, Setting setting);

    Resources m_resources;
    std::unique_ptr<QObject> m_view;
    /// The last window that the view was in.
    QPointer<QQuickWindow> m_window;
    QQuick3DObject* m_scene;
    Doubles m_roots;
    size_t m_partsMade = 0;
    qreal m_magnification = 1;
    QRect m_frame;
};

} // namespace velk::view3d
