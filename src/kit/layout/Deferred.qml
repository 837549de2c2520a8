import QtQuick

// Hidden until shown, and made only then, so that what a scene may never show costs its start nothing.
// What it holds is shown with it, and gives it its size. A `source` file is also compiled only then, with
// the types it uses.
Item {
    id: deferred

    property Component sourceComponent
    property url source
    // Given to what is made from `source`.
    property var properties: ({})
    property Item item: null
    // Made beside it rather than inside, as a popup must be, which stacks itself over its shown siblings.
    property bool beside: false

    // Shows it again, also when what it holds has hidden itself, as a popup does on closing.
    function open() {
        visible = true;
        if (item)
            item.visible = true;
    }

    visible: false
    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0
    onVisibleChanged: {
        if (!visible || item)
            return;
        const host = beside ? deferred.parent : deferred;
        item = sourceComponent ? sourceComponent.createObject(host)
                               : Qt.createComponent(source).createObject(host, properties);
        item.visible = true;
    }
}
