import QtQuick

// Hidden until the controller shows it, and made only then, so that what a scene may never show costs its
// start nothing. What it holds is shown with it, and gives it its size.
Item {
    id: deferred

    property Component sourceComponent
    property Item item: null

    visible: false
    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0
    onVisibleChanged: {
        if (!visible || item)
            return;
        item = sourceComponent.createObject(deferred);
        item.visible = true;
    }
}
