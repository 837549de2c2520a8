import QtQuick

// A list whose rows read the controller, as the collection's do.
Item {
    id: page

    required property QtObject controller

    ListView {
        width: 100
        height: 100
        model: 20
        delegate: Item {
            required property int index

            width: 100
            height: page.controller.objectName === "" ? 10 : 12
            Component.onCompleted: page.controller.objectName = "Row " + index
        }
    }
}
