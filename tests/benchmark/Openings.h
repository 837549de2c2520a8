#pragma once

#include "benchmark/BareWindow.h"
#include "benchmark/Measures.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"
#include "platform/view3d/WorldView.h"

#include <QQmlComponent>

namespace velk::bench {

/// From the asking for a scene to the first frame that shows it.
inline double openingOf(QQuickWindow& window, const QString& scene)
{
    return millisecondsOf([&] {
        QEventLoop loop;
        QObject::connect(&scenes(), &Scenes::changed, &loop, [&] {
            if (!scenes().changesPending())
                loop.quit();
        });
        scenes().load(scene);
        loop.exec();
        awaitDrawn(window);
    });
}

/// A scene with a 3-D view, or one that has led at once to another.
inline bool isLeftOut(const QString& scene)
{
    const auto isView = [](const QQuickItem* item) { return qobject_cast<const view3d::WorldView*>(item); };
    for (const QQuickItem* root : scenes().rootsFromTop()) {
        if (!findItems(root, isView, Look::Everywhere).isEmpty())
            return true;
    }
    return scenes().active() != scene;
}

/// The same for a page of six lines and a button, in a bare window that is already drawn.
inline double bareOpening()
{
    const BareWindow bare(R"(
        import QtQuick
        Window {
            width: 414; height: 736; color: "white"
            property Component page: Component {
                Rectangle {
                    anchors.fill: parent
                    Column {
                        anchors.centerIn: parent
                        spacing: 12
                        Repeater { model: 6; Text { text: "Ligne " + index; font.pixelSize: 18 } }
                        Rectangle {
                            width: 200; height: 48; radius: 24; color: "steelblue"
                            Text { anchors.centerIn: parent; text: "OK"; color: "white" }
                        }
                    }
                }
            }
        })");
    awaitDrawn(bare.window());
    auto* page = bare.window().property("page").value<QQmlComponent*>();
    std::unique_ptr<QObject> shown;
    return millisecondsOf([&] {
        shown.reset(page->createWithInitialProperties(
            {{"parent", QVariant::fromValue(bare.window().contentItem())}}));
        awaitDrawn(bare.window());
    });
}

} // namespace velk::bench
