#pragma once

#include "platform/view3d/OffscreenView.h"
#include "support/Support.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace velk::view3d {

/// A shown window made by QML, in which off-screen views draw unseen.
class Easel {
public:
    Easel()
    {
        engine.addImportPath(":/qt/qml");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow { width: 100; height: 100; visible: true; Item {} }", {});
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
    }

    QQuickItem& item() const { return *window->contentItem()->childItems().value(0); }

    /// What `view` draws, once it has.
    static QImage drawn(OffscreenView& view, const world::World& world, const world::Camera& camera)
    {
        const Promise<QImage> image = test::settled(view.render(world, camera));
        return image.settled() ? image.value() : QImage();
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace velk::view3d
