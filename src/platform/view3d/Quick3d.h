#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"

#include <QRect>

#include <functional>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QQmlEngine)
QT_FORWARD_DECLARE_CLASS(QQuickItem)

namespace velk::view3d {

/// A Quick 3D scene that fills an item and mirrors a world: see `Stage`.
class Mirror {
public:
    virtual ~Mirror() = default;
    virtual void mirror(const world::World& world, const world::Camera& camera) = 0;
    virtual void mirror(const std::vector<world::Node*>& roots, world::Lighting lighting,
                        const world::Camera& camera) = 0;
    virtual void awaitFrameEnd() const = 0;
    virtual void setShown(bool shown) const = 0;
    virtual void setMagnification(qreal magnification) = 0;
    virtual void setFrame(const QRect& frame) = 0;
    virtual bool isWornOut() const = 0;
};

/// Draws a world into images on a window's render thread: see `OffscreenView`.
class Painter {
public:
    using Drawn = std::function<void(const QImage&)>;

    virtual ~Painter() = default;
    /// `drawn` is called on this thread, unless the painter is destroyed first.
    virtual void render(const world::World& world, const world::Camera& camera, Drawn drawn) = 0;
};

/// What the 3-D module makes. It is a module of its own, loaded when the first 3-D view opens, because Quick
/// 3D and its libraries would otherwise be loaded, and searched for every symbol, at each start. Each gives
/// null when the module cannot be loaded.
std::unique_ptr<Mirror> openStage(QQmlEngine& engine, QQuickItem& parent, bool behind = false);
std::unique_ptr<Painter> openPainter(QQuickItem& beside, QSize pixels, const QColor& background);

/// The module's entries, `velkOpenStage` and `velkOpenPainter`.
using OpenStage = Mirror* (*)(QQmlEngine& engine, QQuickItem& parent, bool behind);
using OpenPainter = Painter* (*)(QQuickItem& beside, QSize pixels, const QColor& background);

} // namespace velk::view3d
