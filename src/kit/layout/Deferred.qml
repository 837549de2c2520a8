import QtQuick

// Hidden until the controller shows it, and made only then, so that what a scene may never show costs its
// start nothing. What it holds is shown with it, and gives it its size. A `source` file is also compiled only
// then, with the types it uses.
Item {
    id: deferred

    property Component sourceComponent
    property url source
    // Given to what is made from `source`.
    property var properties: ({})
    property Item item: null

    visible: false
    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0
    onVisibleChanged: {
        if (!visible || item)
            return;
        item = sourceComponent ? sourceComponent.createObject(deferred)
                               : Qt.createComponent(source).createObject(deferred, properties);
        item.visible = true;
    }
}
